/*
 * Compares the window with the plan in fensterplan: places, parents, stacking, fonts and colours,
 * and also the timers and the icon. The table layout adds what it pairs with each plan entry, a
 * kind and a visibility at start, and two of the tests walk it. Widgets are mostly looked up by
 * object name, so a name in the plan must equal the objectName in the window. The helpers
 * erwarteSchrift and imFenster are shared by the tests for the labels, the name field and the
 * highscore list.
 */
#include "fenstertest.h"
#include "qtplan.h"

#include <QLineEdit>
#include <QRegion>
#include <QStringList>
#include <QTest>
#include <string>
#include <utility>
#include <vector>

namespace {

namespace plan = fensterplan;

// The kind selects the geometry check: a label is compared only at the edge it keeps, a picture
// also by the size of its stored image, panels and the input field by their rectangle alone.
enum class Art { panel, bild, beschriftung, eingabe };

struct Komponente {
    // Refers to the plan's own object. A row must not be given a temporary, which would be gone
    // before the tests run.
    const fensterplan::Bauteil& bauteil;
    Art art;
    // The component's own state, not whether it can be seen: imgPause is true although its panel
    // pnlPause starts hidden.
    bool sichtbar;
};

// Every designed component, its kind and its visibility at start; its parent and place are the
// plan's.
const std::vector<Komponente> layout = {
    {plan::imgBackground, Art::bild, true},
    {plan::lblReihen, Art::beschriftung, true},
    {plan::lblScore, Art::beschriftung, true},
    {plan::lblLevel, Art::beschriftung, true},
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

// Decides which edge of a label is compared, since the other one moves with the text's width.
bool rechtsbuendig(const plan::Bauteil& beschriftung) {
    return plan::schriftbildVon(beschriftung).ausrichtung == plan::Ausrichtung::rechts;
}

// What a component of the window shows in the plan's colour: the window's text colour is the
// window's palette's.
QColor imFenster(const QWidget& fenster, plan::Farbe farbe) {
    // The fensterText flag takes precedence, and only without it is the plan's own colour
    // converted. The palette is read from the window at hand, so the expectation follows the
    // desktop's theme.
    return farbe.fensterText ? fenster.palette().color(QPalette::WindowText) : zuQt(farbe);
}

// The font matches the plan's: every family in its order, the pixel size and the weight. Where
// the designed family is missing, Linux has its free metric twin.
void erwarteSchrift(const QFont& ist, const plan::Schrift& soll, const std::string& wer) {
    // Built as a list because the comparison must include the order: Qt tries the families from
    // first to last.
    QStringList familien;
    for (const char* familie : soll.familien) {
        familien << familie;
    }
    EXPECT_EQ(ist.families(), familien) << wer;
    EXPECT_TRUE(familien.contains("Liberation Sans")) << wer;
    EXPECT_EQ(ist.pixelSize(), soll.pixel) << wer;
    // The plan's weight is compared as a plain number, so it has to be on QFont's scale.
    EXPECT_EQ(ist.weight(), static_cast<int>(soll.gewicht)) << wer;
}

} // namespace

TEST_F(FensterTest, EveryDesignedComponentHasItsParentPlaceSizeAndVisibility) {
    for (const Komponente& soll : layout) {
        const char* name = soll.bauteil.name;
        const QRect ort = zuQt(soll.bauteil.ort);
        const auto* komponente = fenster.findChild<QWidget*>(name);
        // A missing component ends the test here, because the checks below dereference the
        // pointer.
        ASSERT_NE(komponente, nullptr) << name;
        // A component without eltern in the plan must be a direct child of the window, whose
        // object name is dieGUI.
        EXPECT_EQ(komponente->parentWidget()->objectName(),
                  soll.bauteil.eltern ? soll.bauteil.eltern->name : "dieGUI")
            << name;
        // isVisible() would also depend on the ancestors and be false for imgPause inside the
        // hidden pnlPause; isHidden() reads the component's own state.
        EXPECT_EQ(!komponente->isHidden(), soll.sichtbar) << name;
        switch (soll.art) {
        case Art::beschriftung:
            // A label's size follows its text in the font at hand, from the edge it keeps.
            if (rechtsbuendig(soll.bauteil)) {
                // QRect::right() is x + width - 1 on both sides, so the widths may differ. With a
                // planned x of 10 and width of 30 the edge is 39, and a label 12 pixels wide must
                // then start at 28.
                EXPECT_EQ(komponente->geometry().right(), ort.right()) << name;
                EXPECT_EQ(komponente->y(), ort.y()) << name;
            } else {
                EXPECT_EQ(komponente->pos(), ort.topLeft()) << name;
            }
            break;
        case Art::bild:
            EXPECT_EQ(komponente->geometry(), ort) << name;
            // The cast is unchecked, so a row marked Art::bild must name a Bild.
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
    // Collects the area each panel's pictures cover, in the panel's coordinates, and subtracts it
    // from the panel's rectangle; a single pixel left over fails.
    for (const Komponente& soll : layout) {
        if (soll.art != Art::panel) {
            continue;
        }
        const auto* panel = fenster.findChild<QWidget*>(soll.bauteil.name);
        ASSERT_NE(panel, nullptr) << soll.bauteil.name;
        QRegion bedeckt;
        // Only direct children count. The button pictures in pnlMenu sit in panels of their own,
        // so they cannot fill a gap in the menu's pictures.
        for (const Bild* bild : panel->findChildren<Bild*>(Qt::FindDirectChildrenOnly)) {
            // Counts only what is both picture and control: in a control 80 pixels wide, a picture
            // of 100 covers 80 and one of 60 covers 60.
            bedeckt += QRect(bild->pos(), bild->bild().size()) & bild->geometry();
        }
        EXPECT_TRUE((QRegion(panel->rect()) - bedeckt).isEmpty()) << soll.bauteil.name;
        EXPECT_TRUE(panel->testAttribute(Qt::WA_OpaquePaintEvent)) << soll.bauteil.name;
    }
}

// The labels' texts are the design's; their fonts, colours and alignment the plan's, which the
// page takes too, so a view with a look of its own fails here.
TEST_F(FensterTest, TextsFontsColoursAndAlignmentFollowThePlan) {
    // Label4 and Label6 must show the same text, which is read from the window instead of being
    // spelled out. For Label3 and Label6 the text comparison below holds by construction; what
    // binds them is that they are not empty and differ from each other.
    const QString grafiker = fenster.Label6->text();
    const std::vector<std::pair<const plan::Bauteil*, QString>> texte = {
        {&plan::lblReihen, "0"},
        {&plan::lblScore, "0"},
        {&plan::lblLevel, "1"},
        {&plan::Label1, "FALBRIK CREDITS"},
        {&plan::Label2, "Programmierung"},
        {&plan::Label3, fenster.Label3->text()},
        {&plan::Label4, grafiker},
        {&plan::Label5, "Grafiken"},
        {&plan::Label6, grafiker},
    };
    // Ties the table to the plan: a label added to the plan without a row here fails.
    ASSERT_EQ(texte.size(), plan::beschriftungen.size());
    for (const auto& [bauteil, text] : texte) {
        const plan::Schriftbild& soll = plan::schriftbildVon(*bauteil);
        const std::string name = bauteil->name;
        // The cast is unchecked, so the name must belong to a Beschriftung; a null result stays
        // null and is caught by the next line.
        auto* beschriftung = static_cast<Beschriftung*>(fenster.findChild<QLabel*>(bauteil->name));
        ASSERT_NE(beschriftung, nullptr) << name;
        EXPECT_EQ(beschriftung->text(), text) << name;
        EXPECT_FALSE(beschriftung->text().isEmpty()) << name;
        erwarteSchrift(beschriftung->font(), soll.schrift, name);
        EXPECT_EQ(beschriftung->palette().color(QPalette::WindowText),
                  imFenster(fenster, soll.farbe))
            << name;
        // A filled label would hide the picture beneath it.
        EXPECT_FALSE(beschriftung->autoFillBackground()) << name;

        // A longer text grows away from the edge the label keeps.
        const QRect vorher = beschriftung->geometry();
        // Tripling the text, "0" to "000", makes it wider in whatever font is installed. The width
        // is asserted first, since the edge checks would prove nothing on a label that had not
        // grown.
        beschriftung->setText(text + text + text);
        ASSERT_GT(beschriftung->width(), vorher.width()) << name;
        if (soll.ausrichtung == plan::Ausrichtung::rechts) {
            // A label reaching from x 90 to 99 that grows to 30 pixels must now start at 70.
            EXPECT_EQ(beschriftung->geometry().right(), vorher.right()) << name;
            // alignment() also carries the vertical flags, which the mask removes before the
            // comparison.
            EXPECT_EQ(beschriftung->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignRight) << name;
        } else {
            EXPECT_EQ(beschriftung->x(), vorher.x()) << name;
            EXPECT_EQ(beschriftung->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft) << name;
        }
        // Puts the text back, because Label3 is read again after the loop.
        beschriftung->setText(text);
    }
    EXPECT_NE(fenster.Label3->text(), grafiker);
    erwarteSchrift(fenster.font(), plan::fensterSchrift, "dieGUI");

    const plan::Feldbild& namensfeld = plan::namensfeldBild;
    EXPECT_EQ(fenster.edtName->maxLength(), 20);
    EXPECT_EQ(fenster.edtName->text(), "");
    erwarteSchrift(fenster.edtName->font(), namensfeld.schrift, "edtName");
    EXPECT_EQ(fenster.edtName->palette().color(QPalette::Text),
              imFenster(fenster, namensfeld.text));
    EXPECT_EQ(fenster.edtName->palette().color(QPalette::Base),
              imFenster(fenster, namensfeld.grund));
    EXPECT_EQ(fenster.pnlHilfeButton->toolTip(), "Hilfe");
    EXPECT_EQ(fenster.imgHilfeButton->toolTip(), "Hilfe");
}

TEST_F(FensterTest, TheWindowIsFixedWithMinimiseButNoMaximise) {
    EXPECT_EQ(fenster.windowTitle(), "FALBRIK");
    EXPECT_EQ(fenster.size(), zuQt(plan::fenstergroesse));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(fenster.minimumSize(), fenster.maximumSize());
    EXPECT_EQ(fenster.pos(), zuQt(plan::fensterort));
    EXPECT_TRUE(fenster.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(fenster.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
}

TEST_F(FensterTest, TheIconFollowsTheFirstFrameWithEverySize) {
    // Kept for its cacheKey, which tells later whether the window has been given another icon.
    const QIcon vorher = fenster.windowIcon();
    EXPECT_TRUE(vorher.availableSizes().isEmpty()) << "the icon must not delay the first frame";
    fenster.show();
    // The wait runs the event loop, without which neither the first frame nor the work after it
    // would happen; it gives up after three seconds.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return fenster.windowIcon().cacheKey() != vorher.cacheKey(); }, 3000));
    // The lists are compared in order, so the sizes must come from smallest to largest.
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
    // Timer1 already runs although no game has begun; the two are expected together.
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
    // Looks for the widget by address, in a grid of widget pointers with two levels.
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
        // Qt keeps a widget's children in stacking order, and raise() moves one to the end of the
        // list, so reading it forwards goes from bottom to top.
        for (const QWidget* kind :
             soll.eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            std::string name = kind->objectName().toStdString();
            if (teilVon(fenster.imgFeld, kind) || teilVon(fenster.imgVorschau, kind)) {
                name = "board";
            } else if (teilVon(fenster.lblHighscoreListe, kind)) {
                name = "list";
            }
            // Adds a name only when it differs from the one before, so a run shrinks to one entry.
            // Squares split by a panel would give board, pnlPause, board and fail.
            if (ist.empty() || ist.back() != name) {
                ist.push_back(name);
            }
        }
        // The comparison is exact, so an additional direct child fails as well as a misplaced one.
        EXPECT_EQ(ist, soll.reihenfolge) << soll.eltern->objectName().toStdString();
    }
}

// The highscore list's labels: hidden, empty, Arial 16 px bold, in the plan's two columns.
TEST_F(FensterTest, TheHighscoreLabelsWaitHiddenInTwoColumns) {
    for (int platz = 0; platz < 10; ++platz) {
        // The second index is the column: 0 holds the name, 1 the points.
        const Beschriftung* name = fenster.lblHighscoreListe[platz][0];
        const Beschriftung* punkte = fenster.lblHighscoreListe[platz][1];
        // Place 0 lies at listeOben itself, place 3 three row distances below it.
        const int oben = plan::listeOben + plan::listeZeilenabstand * platz;
        EXPECT_EQ(name->pos(), QPoint(plan::namensSpalte, oben)) << platz;
        EXPECT_EQ(punkte->pos(), QPoint(plan::punkteSpalte, oben)) << platz;
        for (const Beschriftung* beschriftung : {name, punkte}) {
            EXPECT_TRUE(beschriftung->isHidden()) << platz;
            EXPECT_TRUE(beschriftung->text().isEmpty()) << platz;
            erwarteSchrift(beschriftung->font(), plan::listenBild.schrift,
                           "row " + std::to_string(platz));
            EXPECT_EQ(beschriftung->palette().color(QPalette::WindowText),
                      imFenster(fenster, plan::listenBild.farbe))
                << platz;
        }
    }
}
