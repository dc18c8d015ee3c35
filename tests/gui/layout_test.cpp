#include "fenstertest.h"

#include <QLineEdit>
#include <QRegion>
#include <QTest>
#include <string>
#include <vector>

namespace {

enum class Art { panel, bild, beschriftung, rechtsbuendig, eingabe };

struct Komponente {
    const char* name;
    Art art;
    const char* eltern;
    QRect ort;
    bool sichtbar;
};

// The designed layout: parent, place, size and visibility at start.
const std::vector<Komponente> layout = {
    {"imgBackground", Art::bild, "dieGUI", {0, 0, 361, 511}, true},
    {"lblReihen", Art::rechtsbuendig, "dieGUI", {339, 264, 6, 13}, true},
    {"lblScore", Art::rechtsbuendig, "dieGUI", {339, 314, 6, 13}, true},
    {"lblLevel", Art::rechtsbuendig, "dieGUI", {339, 214, 6, 13}, true},
    {"pnlPause", Art::panel, "dieGUI", {30, 170, 190, 150}, false},
    {"imgPause", Art::bild, "pnlPause", {0, 0, 190, 150}, true},
    {"pnlPauseBeenden", Art::panel, "pnlPause", {0, 100, 190, 34}, true},
    {"imgPauseBeenden", Art::bild, "pnlPauseBeenden", {0, 0, 190, 34}, true},
    {"pnlPauseWeiter", Art::panel, "pnlPause", {0, 60, 190, 34}, true},
    {"imgPauseWeiter", Art::bild, "pnlPauseWeiter", {0, 0, 190, 34}, true},
    {"pnlMenu", Art::panel, "dieGUI", {0, 0, 361, 511}, true},
    {"imgMenu", Art::bild, "pnlMenu", {0, 105, 361, 379}, true},
    {"Label1", Art::beschriftung, "pnlMenu", {112, 488, 142, 19}, true},
    {"Label2", Art::beschriftung, "pnlMenu", {112, 568, 129, 19}, true},
    {"Label3", Art::beschriftung, "pnlMenu", {112, 592, 132, 16}, true},
    {"Label4", Art::beschriftung, "pnlMenu", {112, 608, 89, 16}, true},
    {"Label5", Art::beschriftung, "pnlMenu", {112, 640, 64, 19}, true},
    {"Label6", Art::beschriftung, "pnlMenu", {112, 664, 89, 16}, true},
    {"imgEntwickler", Art::bild, "pnlMenu", {0, 484, 361, 27}, true},
    {"imgLogo", Art::bild, "pnlMenu", {0, 0, 361, 105}, true},
    {"pnlSpielstarten", Art::panel, "pnlMenu", {60, 150, 230, 34}, true},
    {"imgSpielstarten", Art::bild, "pnlSpielstarten", {0, 0, 230, 34}, true},
    {"pnlHighscores", Art::panel, "pnlMenu", {60, 200, 230, 34}, true},
    {"imgHighscores", Art::bild, "pnlHighscores", {0, 0, 230, 34}, true},
    {"pnlCredits", Art::panel, "pnlMenu", {60, 250, 230, 34}, true},
    {"imgCredits", Art::bild, "pnlCredits", {0, 0, 230, 34}, true},
    {"pnlBeenden", Art::panel, "pnlMenu", {60, 300, 230, 34}, true},
    {"imgBeenden", Art::bild, "pnlBeenden", {0, 0, 230, 34}, true},
    {"pnlGameover", Art::panel, "dieGUI", {30, 176, 300, 100}, false},
    {"imgGameover", Art::bild, "pnlGameover", {0, 0, 300, 100}, true},
    {"pnlHighscore", Art::panel, "dieGUI", {30, 176, 300, 150}, false},
    {"imgHighscore", Art::bild, "pnlHighscore", {0, 0, 300, 150}, true},
    {"edtName", Art::eingabe, "pnlHighscore", {88, 86, 129, 21}, true},
    {"pnlHighscoreSpeichern", Art::panel, "pnlHighscore", {185, 113, 115, 23}, true},
    {"imgHighscoreSpeichern", Art::bild, "pnlHighscoreSpeichern", {0, 0, 115, 23}, true},
    {"pnlHilfe", Art::panel, "dieGUI", {0, 0, 361, 511}, false},
    {"imgHilfe", Art::bild, "pnlHilfe", {0, 0, 361, 511}, true},
    {"pnlZurueck", Art::panel, "dieGUI", {0, 455, 100, 24}, false},
    {"imgZurueck", Art::bild, "pnlZurueck", {0, 0, 100, 25}, true},
    {"pnlHilfeButton", Art::panel, "dieGUI", {344, 0, 17, 21}, false},
    {"imgHilfeButton", Art::bild, "pnlHilfeButton", {0, 0, 17, 21}, true},
};

struct Schriftsatz {
    const char* name;
    QString text;
    const char* familie;
    int pixel;
    bool fett;
    QColor farbe;
};

} // namespace

TEST_F(FensterTest, EveryDesignedComponentHasItsParentPlaceSizeAndVisibility) {
    for (const Komponente& soll : layout) {
        const auto* komponente = fenster.findChild<QWidget*>(soll.name);
        ASSERT_NE(komponente, nullptr) << soll.name;
        EXPECT_EQ(komponente->parentWidget()->objectName(), soll.eltern) << soll.name;
        EXPECT_EQ(!komponente->isHidden(), soll.sichtbar) << soll.name;
        switch (soll.art) {
        case Art::beschriftung:
            // A label's size follows its text in the font at hand.
            EXPECT_EQ(komponente->pos(), soll.ort.topLeft()) << soll.name;
            break;
        case Art::rechtsbuendig:
            EXPECT_EQ(komponente->geometry().right(), soll.ort.right()) << soll.name;
            EXPECT_EQ(komponente->y(), soll.ort.y()) << soll.name;
            break;
        case Art::bild:
            EXPECT_EQ(komponente->geometry(), soll.ort) << soll.name;
            EXPECT_EQ(static_cast<const Bild*>(komponente)->bild().size(), soll.ort.size())
                << soll.name << ": the stored picture has the size of its control";
            break;
        case Art::panel:
        case Art::eingabe:
            EXPECT_EQ(komponente->geometry(), soll.ort) << soll.name;
            break;
        }
    }
}

// A panel is marked opaque so that nothing beneath it is painted; that holds only while its
// pictures cover every pixel of it.
TEST_F(FensterTest, EveryPanelIsWhollyCoveredByItsPictures) {
    for (const Komponente& soll : layout) {
        if (soll.art != Art::panel) {
            continue;
        }
        const auto* panel = fenster.findChild<QWidget*>(soll.name);
        ASSERT_NE(panel, nullptr) << soll.name;
        QRegion bedeckt;
        for (const Bild* bild : panel->findChildren<Bild*>(Qt::FindDirectChildrenOnly)) {
            bedeckt += QRect(bild->pos(), bild->bild().size()) & bild->geometry();
        }
        EXPECT_TRUE((QRegion(panel->rect()) - bedeckt).isEmpty()) << soll.name;
        EXPECT_TRUE(panel->testAttribute(Qt::WA_OpaquePaintEvent)) << soll.name;
    }
}

TEST_F(FensterTest, TextsFontsAndColoursFollowTheLayout) {
    const QColor fensterText = fenster.palette().color(QPalette::WindowText);
    const QString grafiker = fenster.Label6->text();
    const std::vector<Schriftsatz> faelle = {
        {"lblLevel", "1", "MS Sans Serif", 11, false, Qt::white},
        {"lblReihen", "0", "MS Sans Serif", 11, false, Qt::white},
        {"lblScore", "0", "MS Sans Serif", 11, false, Qt::white},
        {"Label1", "FALBRIK CREDITS", "Arial", 16, true, Qt::black},
        {"Label2", "Programmierung", "Arial", 16, true, fensterText},
        {"Label3", fenster.Label3->text(), "MS Sans Serif", 13, true, fensterText},
        {"Label4", grafiker, "MS Sans Serif", 13, true, fensterText},
        {"Label5", "Grafiken", "Arial", 16, true, fensterText},
        {"Label6", grafiker, "MS Sans Serif", 13, true, fensterText},
    };
    for (const Schriftsatz& soll : faelle) {
        const auto* beschriftung = fenster.findChild<QLabel*>(soll.name);
        ASSERT_NE(beschriftung, nullptr) << soll.name;
        EXPECT_EQ(beschriftung->text(), soll.text) << soll.name;
        EXPECT_FALSE(beschriftung->text().isEmpty()) << soll.name;
        const QFont schrift = beschriftung->font();
        EXPECT_EQ(schrift.families().value(0), soll.familie) << soll.name;
        EXPECT_TRUE(schrift.families().contains("Liberation Sans")) << soll.name;
        EXPECT_EQ(schrift.pixelSize(), soll.pixel) << soll.name;
        EXPECT_EQ(schrift.bold(), soll.fett) << soll.name;
        EXPECT_EQ(beschriftung->palette().color(QPalette::WindowText), soll.farbe) << soll.name;
        EXPECT_FALSE(beschriftung->autoFillBackground()) << soll.name;
    }
    EXPECT_NE(fenster.Label3->text(), grafiker);

    EXPECT_EQ(fenster.edtName->maxLength(), 20);
    EXPECT_EQ(fenster.edtName->text(), "");
    EXPECT_EQ(fenster.edtName->font().pixelSize(), 11);
    EXPECT_EQ(fenster.edtName->palette().color(QPalette::Text), QColor(Qt::white));
    EXPECT_EQ(fenster.pnlHilfeButton->toolTip(), "Hilfe");
    EXPECT_EQ(fenster.imgHilfeButton->toolTip(), "Hilfe");
}

TEST_F(FensterTest, TheWindowIsFixedWithMinimiseButNoMaximise) {
    EXPECT_EQ(fenster.windowTitle(), "FALBRIK");
    EXPECT_EQ(fenster.size(), QSize(361, 511));
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_EQ(fenster.pos(), QPoint(253, 33));
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(FensterTest, TheIconFollowsTheFirstFrameWithEverySize) {
    const QIcon vorher = fenster.windowIcon();
    EXPECT_TRUE(vorher.availableSizes().isEmpty()) << "the icon must not delay the first frame";
    fenster.show();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fenster.windowIcon().cacheKey() != vorher.cacheKey(); }, 3000));
    EXPECT_EQ(fenster.windowIcon().availableSizes(),
              (QList<QSize>{{32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}}));
}

TEST_F(FensterTest, OnlyTheGravityTimerRunsFromTheStart) {
    struct Zeitgeber {
        QTimer* timer;
        int intervall;
        bool aktiv;
    };
    for (const Zeitgeber& soll :
         {Zeitgeber{fenster.Timer1, 1000, true}, Zeitgeber{fenster.tmrCredits, 30, false},
          Zeitgeber{fenster.tmrGameover, 2000, false}}) {
        EXPECT_EQ(soll.timer->interval(), soll.intervall) << soll.timer->objectName().toStdString();
        EXPECT_EQ(soll.timer->isActive(), soll.aktiv) << soll.timer->objectName().toStdString();
    }
    EXPECT_EQ(fenster.dieSteuerung->zustand(), Spielzustand::keinSpiel);
    EXPECT_FALSE(fenster.hilfePausiert);
    EXPECT_TRUE(rekorder.meldungen.empty());
}

// Bottom to top within each parent; "board" stands for the 208 squares of the board and the
// preview, "list" for the 20 highscore labels, each of which must lie together in one run.
TEST_F(FensterTest, ComponentsAreStackedByKindAndCreationOrder) {
    struct Stapel {
        QWidget* eltern;
        std::vector<std::string> reihenfolge;
    };
    const std::vector<Stapel> faelle = {
        {&fenster,
         {"imgBackground", "lblReihen", "lblScore", "lblLevel", "board", "pnlPause", "pnlMenu",
          "pnlGameover", "pnlHighscore", "pnlHilfe", "pnlZurueck", "pnlHilfeButton"}},
        {fenster.pnlPause, {"imgPause", "pnlPauseBeenden", "pnlPauseWeiter"}},
        {fenster.pnlMenu,
         {"imgMenu", "Label1", "Label2", "Label3", "Label4", "Label5", "Label6", "imgEntwickler",
          "imgLogo", "list", "lblKeineEintraege", "pnlSpielstarten", "pnlHighscores", "pnlCredits",
          "pnlBeenden"}},
        {fenster.pnlHighscore, {"imgHighscore", "edtName", "pnlHighscoreSpeichern"}},
    };
    const auto teilVon = [](const auto& raster, const QWidget* gesucht) {
        for (const auto& spalte : raster) {
            for (const auto* element : spalte) {
                if (element == gesucht) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const Stapel& soll : faelle) {
        std::vector<std::string> ist;
        for (const QWidget* kind :
             soll.eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            std::string name = kind->objectName().toStdString();
            if (teilVon(fenster.imgFeld, kind) || teilVon(fenster.imgVorschau, kind)) {
                name = "board";
            } else if (teilVon(fenster.lblHighscoreListe, kind)) {
                name = "list";
            }
            if (ist.empty() || ist.back() != name) {
                ist.push_back(name);
            }
        }
        EXPECT_EQ(ist, soll.reihenfolge) << soll.eltern->objectName().toStdString();
    }
}

// The highscore list's labels: hidden, empty, Arial 16 px bold, in columns at 40 and 300.
TEST_F(FensterTest, TheHighscoreLabelsWaitHiddenInTwoColumns) {
    for (int platz = 0; platz < 10; ++platz) {
        const Beschriftung* name = fenster.lblHighscoreListe[platz][0];
        const Beschriftung* punkte = fenster.lblHighscoreListe[platz][1];
        EXPECT_EQ(name->pos(), QPoint(40, 120 + 30 * platz)) << platz;
        EXPECT_EQ(punkte->pos(), QPoint(300, 120 + 30 * platz)) << platz;
        for (const Beschriftung* beschriftung : {name, punkte}) {
            EXPECT_TRUE(beschriftung->isHidden()) << platz;
            EXPECT_TRUE(beschriftung->text().isEmpty()) << platz;
            EXPECT_EQ(beschriftung->font().families().value(0), "Arial") << platz;
            EXPECT_EQ(beschriftung->font().pixelSize(), 16) << platz;
            EXPECT_TRUE(beschriftung->font().bold()) << platz;
        }
    }
}
