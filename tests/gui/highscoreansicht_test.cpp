#include "spielrunde.h"
#include "tabellenzeile.h"

#include <QAccessible>
#include <QAccessibleEditableTextInterface>
#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace {

// A table file of one entry.
QByteArray zeile(int punkte, const std::string& name) {
    return QByteArray::fromStdString(tabellendatei({{punkte, name}}));
}

std::vector<std::pair<QString, QString>> listenTexte(const TdieGUI& f) {
    std::vector<std::pair<QString, QString>> texte;
    for (const auto& [name, punkte] : f.lblHighscoreListe) {
        texte.emplace_back(name->text(), punkte->text());
    }
    return texte;
}

std::vector<bool> gezeigteZeilen(const TdieGUI& f) {
    std::vector<bool> gezeigt;
    for (const auto& [name, punkte] : f.lblHighscoreListe) {
        EXPECT_EQ(name->isHidden(), punkte->isHidden());
        gezeigt.push_back(!name->isHidden());
    }
    return gezeigt;
}

// The table as the list would show it, freshly loaded.
std::vector<std::pair<int, std::string>> tabelle(Steuerung& steuerung) {
    steuerung.highscoresLaden();
    std::vector<std::pair<int, std::string>> eintraege;
    for (int platz = 0; steuerung.highscorePunkte(platz) >= 0; ++platz) {
        eintraege.emplace_back(steuerung.highscorePunkte(platz), steuerung.highscoreName(platz));
    }
    return eintraege;
}

} // namespace

// Rows follow the file's order; a row whose score reads negative stays hidden while the rows
// below it show their own places, and a line that is no entry is dropped without a word.
// Names are 8-bit bytes shown as Latin-1, and every score ends at the same right edge.
TEST(Highscoreliste, ShowsTheFreshlyLoadedTableAndIsEmptiedByTheBackButton) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    runde.ordner.schreibe(Spielrunde::highscoreDatei, zeile(10000, "Anna") + zeile(-5, "Bob") +
                                                          "abc;Carl;1;\r\n" + zeile(5, "\xC4rger") +
                                                          zeile(120, "\x80 \xFF"));
    runde.zurListe();

    EXPECT_EQ(gezeigteZeilen(f), (std::vector<bool>{true, false, true, true, false, false, false,
                                                    false, false, false}));
    const auto texte = listenTexte(f);
    EXPECT_EQ(texte[0], (std::pair<QString, QString>{"Anna", "10000"}));
    EXPECT_EQ(texte[1], (std::pair<QString, QString>{}));
    EXPECT_EQ(texte[2], (std::pair<QString, QString>{QString::fromUtf8("Ärger"), "5"}));
    EXPECT_EQ(texte[3],
              (std::pair<QString, QString>{QString(QChar(0x80)) + " " + QChar(0xFF), "120"}));
    const int blank = QFontMetrics(f.lblHighscoreListe[0][1]->font()).horizontalAdvance(' ');
    for (const int platz : {0, 2, 3}) {
        EXPECT_EQ(f.lblHighscoreListe[platz][0]->x(), 40) << platz;
        EXPECT_EQ(f.lblHighscoreListe[platz][1]->geometry().right() + 1, 300 + blank) << platz;
    }
    EXPECT_LT(f.lblHighscoreListe[0][1]->x(), f.lblHighscoreListe[2][1]->x());

    runde.klicke(f.imgZurueck);
    EXPECT_EQ(gezeigteZeilen(f), std::vector<bool>(10, false));
    EXPECT_EQ(listenTexte(f), (std::vector<std::pair<QString, QString>>(10)));

    runde.ordner.schreibe(Spielrunde::highscoreDatei, zeile(7, "Zoe"));
    runde.zurListe();
    EXPECT_EQ(gezeigteZeilen(f), (std::vector<bool>{true, false, false, false, false, false, false,
                                                    false, false, false}));
    auto erwartet = std::vector<std::pair<QString, QString>>(10);
    erwartet[0] = {"Zoe", "7"};
    EXPECT_EQ(listenTexte(f), erwartet);
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// A name too wide for its row is cut short of its score, whose pixels stay as they are beside a
// short name; the whole name stays in the table and is the label's tooltip and accessible name.
TEST(Highscoreliste, ALongNameStopsShortOfItsScore) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    const std::string breit(20, 'W');
    const std::vector<int> punkte = {1234567, 5000, 7};
    const auto punktePixel = [&] {
        std::vector<QImage> pixel;
        for (std::size_t platz = 0; platz < punkte.size(); ++platz) {
            pixel.push_back(f.grab(f.lblHighscoreListe[platz][1]->geometry()).toImage());
        }
        return pixel;
    };
    runde.schreibeTabelle({{punkte[0], "Jo"}, {punkte[1], "Jo"}, {punkte[2], "Jo"}});
    runde.zurListe();
    const std::vector<QImage> nebenKurzemNamen = punktePixel();
    EXPECT_EQ(f.lblHighscoreListe[0][0]->text(), "Jo");
    EXPECT_TRUE(f.lblHighscoreListe[0][0]->toolTip().isEmpty());
    runde.klicke(f.imgZurueck);

    runde.schreibeTabelle({{punkte[0], breit}, {punkte[1], breit}, {punkte[2], breit}, {3, "Jo"}});
    runde.zurListe();
    for (std::size_t platz = 0; platz < punkte.size(); ++platz) {
        const Beschriftung* name = f.lblHighscoreListe[platz][0];
        const Beschriftung* wert = f.lblHighscoreListe[platz][1];
        EXPECT_EQ(wert->text(), QString::number(punkte[platz])) << platz;
        EXPECT_LT(name->geometry().right(), wert->x()) << platz;
        EXPECT_TRUE(name->text().endsWith(QChar(0x2026))) << name->text().toStdString();
        EXPECT_EQ(name->toolTip().toStdString(), breit) << platz;
        EXPECT_EQ(name->accessibleName().toStdString(), breit) << platz;
    }
    EXPECT_EQ(punktePixel(), nebenKurzemNamen);
    EXPECT_EQ(f.lblHighscoreListe[3][0]->text(), "Jo");
    EXPECT_TRUE(f.lblHighscoreListe[3][0]->toolTip().isEmpty());
    EXPECT_EQ(tabelle(runde.steuerung())[0].second, breit);

    runde.klicke(f.imgZurueck);
    EXPECT_TRUE(f.lblHighscoreListe[0][0]->toolTip().isEmpty());
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// With no row to show the list says so where the first row goes, in the list's font; the line
// goes with the list and never stands beside a row.
TEST(Highscoreliste, AnEmptyListSaysSo) {
    struct Fall {
        const char* name;
        std::optional<QByteArray> datei;
        bool leer;
    };
    const std::vector<Fall> faelle = {
        {"no file", std::nullopt, true},
        {"an empty file", QByteArray(), true},
        {"only a negative score", zeile(-5, "Bob"), true},
        {"one entry", zeile(7, "Zoe"), false},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        TdieGUI& f = runde.fenster;
        if (fall.datei) {
            runde.ordner.schreibe(Spielrunde::highscoreDatei, *fall.datei);
        }
        const Beschriftung* zeile = f.lblKeineEintraege;
        ASSERT_TRUE(zeile->isHidden()) << fall.name;
        runde.zurListe();
        EXPECT_EQ(zeile->isHidden(), !fall.leer) << fall.name;
        EXPECT_EQ(runde.bildschirm().liste, !fall.leer) << fall.name;
        EXPECT_EQ(zeile->text(), QString::fromUtf8("Noch keine Einträge"));
        EXPECT_EQ(zeile->pos(), f.lblHighscoreListe[0][0]->pos());
        EXPECT_EQ(zeile->font(), f.lblHighscoreListe[0][0]->font());

        runde.klicke(f.imgZurueck);
        EXPECT_TRUE(zeile->isHidden()) << fall.name;
        EXPECT_EQ(runde.bildschirm(), bildschirme::menue) << fall.name;
    }
}

// Opening the list rewrites the table and clears away the drafts a killed save left; the copies
// a player keeps beside the table are no drafts, however old.
TEST(Highscoreliste, OpeningTheListKeepsThePlayersCopiesBesideTheTable) {
    Spielrunde runde;
    runde.schreibeTabelle({{7, "Zoe"}});
    const QStringList kopien = {"highscore.fa.alt123", "highscore.fa.backup",
                                "highscore.fa.kopie1"};
    const QString alterEntwurf = ".highscore.fa.entwurf-Ab3xY9";
    for (const QString& name : kopien + QStringList{alterEntwurf}) {
        runde.ordner.schreibe("system/" + name, zeile(5, name.toStdString()));
        QFile datei("system/" + name);
        ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
        ASSERT_TRUE(datei.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                      QFileDevice::FileModificationTime));
    }

    runde.zurListe();

    ASSERT_TRUE(runde.bildschirm().liste);
    EXPECT_EQ(QDir("system")
                  .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name)
                  .join(' ')
                  .toStdString(),
              "gfx highscore.fa " + kopien.join(' ').toStdString());
    for (const QString& kopie : kopien) {
        QFile datei("system/" + kopie);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly));
        EXPECT_EQ(datei.readAll(), zeile(5, kopie.toStdString())) << kopie.toStdString();
    }
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// Digits, letters, backspace and inner blanks go in; any other character is dropped and hands
// in a name already typed. The box takes at most 20 characters; Tab never reaches the filter.
TEST(Namenseingabe, TheKeyFilterLetsNameCharactersInAndHandsInOnAnyOther) {
    struct Fall {
        const char* name;
        QString tasten;
        QString text;
        // Empty when nothing may be handed in.
        std::string eingetragen;
        bool danachSpeichern = false;
    };
    const QString zwanzig(20, 'a');
    const std::vector<Fall> faelle = {
        {"Return in an empty box", "\r", "", ""},
        {"Escape in an empty box", "\x1b", "", ""},
        {"a blank cannot begin a name", " ", "", ""},
        {"an umlaut in an empty box", QString::fromUtf8("ä"), "", ""},
        {"backspace in an empty box", "\b", "", ""},
        {"the save button with an empty box", "", "", "", true},
        {"letters, digits and inner blanks", "Jo 42", "Jo 42", ""},
        {"backspace deletes before the caret", "Jox\b", "Jo", ""},
        {"Delete, whose text is DEL, only edits", "Jo\x7f", "Jo", ""},
        {"Return hands in", "Jo\r", "Jo", "Jo"},
        {"Escape hands in", "Jo\x1b", "Jo", "Jo"},
        {"the save button hands in", "Jo", "Jo", "Jo", true},
        {"a punctuation mark hands in and is dropped", "Jo;", "Jo", "Jo"},
        {"an umlaut hands in and is dropped", QString::fromUtf8("Joß"), "Jo", "Jo"},
        {"Ctrl+V's control character hands in", "Jo\x16", "Jo", "Jo"},
        {"a trailing blank is kept", "Jo \r", "Jo ", "Jo "},
        {"the 21st letter is refused", zwanzig + "b", zwanzig, ""},
        {"Return hands in 20 letters", zwanzig + "b\r", zwanzig, zwanzig.toStdString()},
        {"Tab does not hand in", "Jo\t", "Jo", ""},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        runde.zumEintragAusDerPause();
        ASSERT_EQ(QApplication::focusWidget(), runde.fenster.edtName) << fall.name;

        runde.tippe(fall.tasten);
        if (fall.danachSpeichern) {
            runde.klicke(runde.fenster.imgHighscoreSpeichern);
        }
        EXPECT_EQ(runde.fenster.edtName->text(), fall.text) << fall.name;
        const bool eingetragen = !fall.eingetragen.empty();
        EXPECT_EQ(runde.bildschirm(), eingetragen ? bildschirme::menue : bildschirme::eintrag)
            << fall.name;
        const auto erwartet = eingetragen
                                  ? std::vector<std::pair<int, std::string>>{{0, fall.eingetragen}}
                                  : std::vector<std::pair<int, std::string>>{};
        EXPECT_EQ(tabelle(runde.steuerung()), erwartet) << fall.name;
        EXPECT_TRUE(runde.rekorder.meldungen.empty()) << fall.name;
    }
}

// Text that bypasses the key filter is refused whole when the filter would drop any of it typed
// at its place, so nothing the file's lines cannot carry gets into a name, and no blank begins
// one.
TEST(Namenseingabe, PastedTextGoesInOnlyWhenEveryCharacterIsAllowed) {
    struct Fall {
        const char* name;
        QString getippt;
        QString einfuegen;
        bool angenommen;
    };
    const std::vector<Fall> faelle = {
        {"letters, digits and blanks", "A", "Jo Bo 7", true},
        {"a semicolon", "A", "Jo;7;", false},
        {"a line break", "A", "Jo\r\nBo", false},
        {"a NUL", "A", QString("Jo") + QChar(0) + "Bo", false},
        {"an umlaut", "A", QString::fromUtf8("Jörg"), false},
        {"a blank after a name", "A", " Zed", true},
        {"a blank into an empty box", "", " Zed", false},
        {"only blanks into an empty box", "", "   ", false},
        {"a name into an empty box", "", "Zed", true},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        runde.zumEintragAusDerPause();
        runde.tippe(fall.getippt);
        QGuiApplication::clipboard()->setText(fall.einfuegen);
        const QString dazu = fall.angenommen ? fall.einfuegen : QString();
        runde.druecke(Qt::Key_V, {}, Qt::ControlModifier);
        EXPECT_EQ(runde.fenster.edtName->text(), fall.getippt + dazu) << fall.name;
        runde.fenster.edtName->insert(fall.einfuegen);
        EXPECT_EQ(runde.fenster.edtName->text(), fall.getippt + dazu + dazu) << fall.name;
        EXPECT_EQ(runde.bildschirm(), bildschirme::eintrag) << fall.name;
    }
}

// A screen reader edits the box through its accessible text, which sets the text past every
// key and paste: a name the filter would not let in is refused there, and what is handed in
// joins the earlier entries in a table that stays readable.
TEST(Namenseingabe, AScreenReaderSetsOnlyANameThatCouldBeTyped) {
    Spielrunde runde;
    runde.schreibeTabelle({{50, "Anna"}, {20, "Bert"}});
    runde.zumEintragAusDerPause();
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(runde.fenster.edtName);
    ASSERT_NE(zugang, nullptr);
    QAccessibleEditableTextInterface* text = zugang->editableTextInterface();
    ASSERT_NE(text, nullptr);
    const auto ersetze = [&](const QString& name) {
        text->replaceText(0, zugang->textInterface()->characterCount(), name);
    };

    for (const QString& name : {QString::fromUtf8("Maus;99;Ü"), QString("Jo\nBo"),
                                QString("Jo") + QChar(0), QString(" Zed")}) {
        ersetze(name);
        EXPECT_EQ(runde.fenster.edtName->text(), "") << name.toStdString();
        zugang->setText(QAccessible::Value, name);
        EXPECT_EQ(runde.fenster.edtName->text(), "") << name.toStdString();
    }
    ersetze("Maus");
    text->insertText(4, ";99");
    EXPECT_EQ(runde.fenster.edtName->text(), "Maus");
    text->insertText(4, " 99");
    EXPECT_EQ(runde.fenster.edtName->text(), "Maus 99");
    EXPECT_EQ(runde.bildschirm(), bildschirme::eintrag);

    runde.klicke(runde.fenster.imgHighscoreSpeichern);
    EXPECT_EQ(runde.bildschirm(), bildschirme::menue);
    EXPECT_EQ(tabelle(runde.steuerung()), (std::vector<std::pair<int, std::string>>{
                                              {50, "Anna"}, {20, "Bert"}, {0, "Maus 99"}}));
    EXPECT_TRUE(runde.rekorder.meldungen.empty());
}

// The box keeps the name for the run, so the next game that qualifies offers it again; a game
// of 0 points enters a table of fewer than ten.
TEST(Namenseingabe, ASecondQualifyingGameOffersThePreviousName) {
    Spielrunde runde;
    TdieGUI& f = runde.fenster;
    runde.zumEintragAusDerPause();
    runde.tippe("Jo\r");
    ASSERT_EQ(tabelle(runde.steuerung()), (std::vector<std::pair<int, std::string>>{{0, "Jo"}}));

    runde.zumEintrag();
    const int punkte = runde.steuerung().spielfeld().punkte();
    ASSERT_GT(punkte, 0);
    ASSERT_EQ(runde.bildschirm(), bildschirme::eintrag);
    EXPECT_EQ(f.edtName->text(), "Jo");
    EXPECT_EQ(QApplication::focusWidget(), f.edtName);
    runde.tippe("\r");
    EXPECT_EQ(runde.bildschirm(), bildschirme::menue);
    EXPECT_EQ(tabelle(runde.steuerung()),
              (std::vector<std::pair<int, std::string>>{{punkte, "Jo"}, {0, "Jo"}}));
    EXPECT_EQ(f.edtName->text(), "Jo");
}

// A highscore file that cannot be read or written shows the error box with its exact text, and
// the screen it leaves has a way back to the main menu.
TEST(Highscorefehler, ShowTheErrorBoxAndLeaveAWayBackToTheMenu) {
    const auto ohneOrdner = [](Spielrunde&) { ASSERT_TRUE(QDir("system").removeRecursively()); };
    const auto alsOrdner = [](Spielrunde&) {
        QFile::remove(Spielrunde::highscoreDatei);
        ASSERT_TRUE(QDir().mkpath(Spielrunde::highscoreDatei));
    };
    // A table that cannot be read leaves the list without rows and without its empty line.
    const Bildschirm listeOhneTabelle{.menue = true, .zurueck = true};
    const QString nichtErstellbar = "Cannot create file system/highscore.fa.";
    const QString nichtLesbar = "Cannot open file system/highscore.fa.";

    const auto nichts = [](Spielrunde&) {};
    const auto liste = [](Spielrunde& r) { r.zurListe(); };
    const auto zurueck = [](Spielrunde& r) { r.klicke(r.fenster.imgZurueck); };
    const auto starten = [](Spielrunde& r) { r.zumSpiel(); };
    const auto spielen = [](Spielrunde& r) { r.spieleBisZumEnde(); };
    const auto fallen = [](Spielrunde& r) {
        for (int tick = 0; tick < 1000 && r.steuerung().zustand() != Spielzustand::keinSpiel;
             ++tick) {
            r.tick(r.fenster.Timer1);
        }
    };
    const auto pauseBeenden = [](Spielrunde& r) {
        r.druecke(Qt::Key_Escape, "\x1b");
        r.klicke(r.fenster.imgPauseBeenden);
    };
    const auto banner = [](Spielrunde& r) { r.klicke(r.fenster.imgGameover); };
    const auto eintrag = [](Spielrunde& r) { r.zumEintragAusDerPause(); };
    const auto eintragen = [](Spielrunde& r) { r.tippe("Jo\r"); };

    struct Fall {
        const char* name;
        std::function<void(Spielrunde&)> vorher;
        std::function<void(Spielrunde&)> datei;
        std::function<void(Spielrunde&)> tun;
        QString meldung;
        Bildschirm danach;
        // From there to the main menu.
        std::function<void(Spielrunde&)> zurMenue;
    };
    const std::vector<Fall> faelle = {
        {"list, no system folder", nichts, ohneOrdner, liste, nichtErstellbar, listeOhneTabelle,
         zurueck},
        {"list, the file is a folder", nichts, alsOrdner, liste, nichtLesbar, listeOhneTabelle,
         zurueck},
        {"game end, no system folder", starten, ohneOrdner, spielen, nichtErstellbar,
         bildschirme::gameover, banner},
        {"game end, the file is a folder", starten, alsOrdner, spielen, nichtLesbar,
         bildschirme::gameover, banner},
        {"game end by gravity, no system folder", starten, ohneOrdner, fallen, nichtErstellbar,
         bildschirme::gameover, banner},
        {"end from the pause panel", starten, ohneOrdner, pauseBeenden, nichtErstellbar,
         bildschirme::gameover, banner},
        {"handing in a name, no system folder", eintrag, ohneOrdner, eintragen, nichtErstellbar,
         bildschirme::menue, nichts},
        {"handing in a name, the file is a folder", eintrag, alsOrdner, eintragen, nichtLesbar,
         bildschirme::menue, nichts},
    };
    for (const Fall& fall : faelle) {
        Spielrunde runde;
        fall.vorher(runde);
        fall.datei(runde);
        fall.tun(runde);
        EXPECT_EQ(runde.rekorder.meldungen,
                  (std::vector<Meldung>{{Anwendung::titel, fall.meldung, QMessageBox::Critical}}))
            << fall.name;
        EXPECT_EQ(runde.bildschirm(), fall.danach) << fall.name;

        fall.zurMenue(runde);
        EXPECT_EQ(runde.bildschirm(), bildschirme::menue) << fall.name;
        EXPECT_EQ(runde.rekorder.meldungen.size(), 1u) << fall.name;
    }
}
