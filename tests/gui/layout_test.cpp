#include "fenstertest.h"
#include "qtplan.h"

#include <QLineEdit>
#include <QRegion>
#include <QTest>
#include <string>
#include <vector>

namespace {

namespace plan = fensterplan;

enum class Art { panel, bild, beschriftung, rechtsbuendig, eingabe };

struct Komponente {
    const fensterplan::Bauteil& bauteil;
    Art art;
    bool sichtbar;
};

// Every designed component, its kind and its visibility at start; its parent and place are the
// plan's.
const std::vector<Komponente> layout = {
    {plan::imgBackground, Art::bild, true},
    {plan::lblReihen, Art::rechtsbuendig, true},
    {plan::lblScore, Art::rechtsbuendig, true},
    {plan::lblLevel, Art::rechtsbuendig, true},
    {plan::pnlPause, Art::panel, false},
    {plan::imgPause, Art::bild, true},
    {plan::pnlPauseBeenden, Art::panel, true},
    {plan::imgPauseBeenden, Art::bild, true},
    {plan::pnlPauseWeiter, Art::panel, true},
    {plan::imgPauseWeiter, Art::bild, true},
    {plan::pnlMenu, Art::panel, true},
    {plan::imgMenu, Art::bild, true},
    {plan::Label1, Art::beschriftung, true},
    {plan::Label2, Art::beschriftung, true},
    {plan::Label3, Art::beschriftung, true},
    {plan::Label4, Art::beschriftung, true},
    {plan::Label5, Art::beschriftung, true},
    {plan::Label6, Art::beschriftung, true},
    {plan::imgEntwickler, Art::bild, true},
    {plan::imgLogo, Art::bild, true},
    {plan::pnlSpielstarten, Art::panel, true},
    {plan::imgSpielstarten, Art::bild, true},
    {plan::pnlHighscores, Art::panel, true},
    {plan::imgHighscores, Art::bild, true},
    {plan::pnlCredits, Art::panel, true},
    {plan::imgCredits, Art::bild, true},
    {plan::pnlBeenden, Art::panel, true},
    {plan::imgBeenden, Art::bild, true},
    {plan::pnlGameover, Art::panel, false},
    {plan::imgGameover, Art::bild, true},
    {plan::pnlHighscore, Art::panel, false},
    {plan::imgHighscore, Art::bild, true},
    {plan::edtName, Art::eingabe, true},
    {plan::pnlHighscoreSpeichern, Art::panel, true},
    {plan::imgHighscoreSpeichern, Art::bild, true},
    {plan::pnlHilfe, Art::panel, false},
    {plan::imgHilfe, Art::bild, true},
    {plan::pnlZurueck, Art::panel, false},
    {plan::imgZurueck, Art::bild, true},
    {plan::pnlHilfeButton, Art::panel, false},
    {plan::imgHilfeButton, Art::bild, true},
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
        const char* name = soll.bauteil.name;
        const QRect ort = zuQt(soll.bauteil.ort);
        const auto* komponente = fenster.findChild<QWidget*>(name);
        ASSERT_NE(komponente, nullptr) << name;
        EXPECT_EQ(komponente->parentWidget()->objectName(),
                  soll.bauteil.eltern ? soll.bauteil.eltern->name : "dieGUI")
            << name;
        EXPECT_EQ(!komponente->isHidden(), soll.sichtbar) << name;
        switch (soll.art) {
        case Art::beschriftung:
            // A label's size follows its text in the font at hand.
            EXPECT_EQ(komponente->pos(), ort.topLeft()) << name;
            break;
        case Art::rechtsbuendig:
            EXPECT_EQ(komponente->geometry().right(), ort.right()) << name;
            EXPECT_EQ(komponente->y(), ort.y()) << name;
            break;
        case Art::bild:
            EXPECT_EQ(komponente->geometry(), ort) << name;
            EXPECT_EQ(static_cast<const Bild*>(komponente)->bild().size(), ort.size())
                << name << ": the stored picture has the size of its control";
            break;
        case Art::panel:
        case Art::eingabe:
            EXPECT_EQ(komponente->geometry(), ort) << name;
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
        const auto* panel = fenster.findChild<QWidget*>(soll.bauteil.name);
        ASSERT_NE(panel, nullptr) << soll.bauteil.name;
        QRegion bedeckt;
        for (const Bild* bild : panel->findChildren<Bild*>(Qt::FindDirectChildrenOnly)) {
            bedeckt += QRect(bild->pos(), bild->bild().size()) & bild->geometry();
        }
        EXPECT_TRUE((QRegion(panel->rect()) - bedeckt).isEmpty()) << soll.bauteil.name;
        EXPECT_TRUE(panel->testAttribute(Qt::WA_OpaquePaintEvent)) << soll.bauteil.name;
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
    EXPECT_EQ(fenster.size(), zuQt(plan::fenstergroesse));
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_EQ(fenster.pos(), zuQt(plan::fensterort));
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
    struct Uhr {
        QTimer* timer;
        int intervall;
        bool aktiv;
    };
    for (const Uhr& soll : {Uhr{fenster.Timer1, 1000, true}, Uhr{fenster.tmrCredits, 30, false},
                            Uhr{fenster.tmrGameover, 2000, false}}) {
        EXPECT_EQ(soll.timer->interval(), soll.intervall) << soll.timer->objectName().toStdString();
        EXPECT_EQ(soll.timer->isActive(), soll.aktiv) << soll.timer->objectName().toStdString();
    }
    EXPECT_EQ(fenster.modell().steuerung().zustand(), Spielzustand::keinSpiel);
    EXPECT_FALSE(fenster.modell().hilfePausiert());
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

// The highscore list's labels: hidden, empty, Arial 16 px bold, in the plan's two columns.
TEST_F(FensterTest, TheHighscoreLabelsWaitHiddenInTwoColumns) {
    for (int platz = 0; platz < 10; ++platz) {
        const Beschriftung* name = fenster.lblHighscoreListe[platz][0];
        const Beschriftung* punkte = fenster.lblHighscoreListe[platz][1];
        const int oben = plan::listeOben + plan::listeZeilenabstand * platz;
        EXPECT_EQ(name->pos(), QPoint(plan::namensSpalte, oben)) << platz;
        EXPECT_EQ(punkte->pos(), QPoint(plan::punkteSpalte, oben)) << platz;
        for (const Beschriftung* beschriftung : {name, punkte}) {
            EXPECT_TRUE(beschriftung->isHidden()) << platz;
            EXPECT_TRUE(beschriftung->text().isEmpty()) << platz;
            EXPECT_EQ(beschriftung->font().families().value(0), "Arial") << platz;
            EXPECT_EQ(beschriftung->font().pixelSize(), 16) << platz;
            EXPECT_TRUE(beschriftung->font().bold()) << platz;
        }
    }
}
