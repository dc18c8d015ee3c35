/*
 * Checks the board view mostly by its pixels. A test calls anzeige, grabs the window as a picture,
 * and zeigt names the brick in a 25 by 25 square by comparing it with the brick pictures and then
 * with the background; feld and vorschau supply the corner of that square. A grab is a snapshot,
 * so a new one is needed after drawing. Counters, panel states and the gravity timer are read from
 * the widgets and the controller instead.
 */
#include "fenstertest.h"
#include "zwilling.h"

#include <QTest>
#include <functional>
#include <string>
#include <vector>

namespace {

// Both results are negative so that they cannot collide with the brick types 0 to 6.
constexpr int leer = -1;
constexpr int fremd = -2;

// The board view with the menu out of the way, read back from the window's grabbed pixels.
class BrettansichtTest : public FensterTest {
protected:
    BrettansichtTest() { fenster.pnlMenu->setVisible(false); }

    // QImage's comparison fails for pictures of different formats, so this and the pictures
    // compared with it are all brought to RGB32.
    QImage aufnahme() { return fenster.grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The brick type a square shows, leer where the background shows through.
    int zeigt(const QImage& bild, QPoint links_oben) const {
        // The match is exact: a single differing pixel rules a brick out, and a square that also
        // differs from the background is fremd.
        const QImage quadrat = bild.copy(QRect(links_oben, QSize(25, 25)));
        for (int typ = 0; typ < 7; ++typ) {
            if (quadrat == fenster.steinBilder[typ].convertToFormat(QImage::Format_RGB32)) {
                return typ;
            }
        }
        // The background is cut at the window's own coordinates, so the comparison relies on its
        // picture starting at the window's top left corner, unscaled.
        const QImage hintergrund =
            fenster.imgBackground->bild().copy(QRect(links_oben, QSize(25, 25)));
        return quadrat == hintergrund.convertToFormat(QImage::Format_RGB32) ? leer : fremd;
    }
    // The board begins 10 pixels from the left edge and at the top: square (9, 19) has its corner
    // at (235, 475).
    int feld(const QImage& bild, int x, int y) const { return zeigt(bild, {10 + 25 * x, 25 * y}); }
    // The preview's first square lies at (286, 50), so column 1, row 3 starts at (311, 125).
    int vorschau(const QImage& bild, int spalte, int zeile) const {
        return zeigt(bild, {286 + 25 * spalte, 50 + 25 * zeile});
    }
    // Cells come out column by column, at index 4 * spalte + zeile: column 1, row 2 is entry 6.
    std::vector<int> vorschau(const QImage& bild) const {
        std::vector<int> zellen;
        for (int spalte = 0; spalte < 2; ++spalte) {
            for (int zeile = 0; zeile < 4; ++zeile) {
                zellen.push_back(vorschau(bild, spalte, zeile));
            }
        }
        return zellen;
    }
};

} // namespace

TEST_F(BrettansichtTest, TheBoardStartsBlankAndADrawnSquareShowsItsBrick) {
    const QImage vorher = aufnahme();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 20; ++y) {
            ASSERT_EQ(feld(vorher, x, y), leer) << x << "," << y;
        }
    }
    // Opposite corners of the board and both ends of the type range, so an offset in either shows
    // up.
    anzeige.zeichneZelle(0, 0, 0);
    anzeige.zeichneZelle(9, 19, 6);
    anzeige.zeichneZelle(4, 7, 2);
    anzeige.zeichneZelle(4, 7, 5);
    const QImage bild = aufnahme();
    EXPECT_EQ(feld(bild, 0, 0), 0);
    EXPECT_EQ(feld(bild, 9, 19), 6);
    EXPECT_EQ(feld(bild, 4, 7), 5) << "drawing replaces the brick shown";
    // The neighbour of a drawn square must stay blank, so a brick may not spill over its 25
    // pixels.
    EXPECT_EQ(feld(bild, 1, 0), leer);
}

// At ratio 1 the bricks' twins stay unread: removed after every brick was painted, none of
// them turns up when first asked for.
TEST_F(BrettansichtTest, AtRatioOneTheBricksTwinsAreNeverRead) {
    for (int typ = 0; typ < 7; ++typ) {
        anzeige.zeichneZelle(typ, 19, typ);
    }
    const QImage bild = aufnahme();
    for (int typ = 0; typ < 7; ++typ) {
        // Without proof that each brick was painted, the empty twins below would say nothing.
        ASSERT_EQ(feld(bild, typ, 19), typ);
        const QString pfad = QString::fromLatin1(steine::ziegelDateien[typ]);
        ordner.entferne(mitDichte(pfad, 2));
    }
    for (const Zwilling& zwilling : fenster.steinZwillinge) {
        EXPECT_TRUE(zwilling.bild().isNull());
    }
}

// The controller draws cells above the well and passes -1 for empty ones: none of these may
// change a single pixel, nor blank a square that shows a brick.
TEST_F(BrettansichtTest, CallsOutOfRangeChangeNothing) {
    // A brick on the board and a piece in the preview give the calls something to damage; on an
    // empty view a wrong blanking would go unnoticed.
    anzeige.zeichneZelle(3, 5, 2);
    anzeige.zeigeVorschau(4);
    const QImage vorher = aufnahme();

    struct Fall {
        const char* name;
        std::function<void(Anzeige&)> aufruf;
    };
    // Valid are colours 0 to 6, columns 0 to 9 and rows 0 to 19; most cases lie one step outside
    // one of these ranges.
    const std::vector<Fall> faelle = {
        {"colour -1 over a brick", [](Anzeige& a) { a.zeichneZelle(3, 5, -1); }},
        {"colour 7", [](Anzeige& a) { a.zeichneZelle(3, 5, 7); }},
        {"colour -3", [](Anzeige& a) { a.zeichneZelle(0, 0, -3); }},
        {"row -1", [](Anzeige& a) { a.zeichneZelle(4, -1, 1); }},
        {"row -2", [](Anzeige& a) { a.zeichneZelle(4, -2, 1); }},
        {"row 20", [](Anzeige& a) { a.zeichneZelle(4, 20, 1); }},
        {"column -1", [](Anzeige& a) { a.zeichneZelle(-1, 5, 1); }},
        {"column 10", [](Anzeige& a) { a.zeichneZelle(10, 5, 1); }},
        {"blank row -1", [](Anzeige& a) { a.loescheZelle(3, -1); }},
        {"blank column 10", [](Anzeige& a) { a.loescheZelle(10, 5); }},
        {"empty row -1", [](Anzeige& a) { a.leereReihe(-1); }},
        {"empty row 20", [](Anzeige& a) { a.leereReihe(20); }},
    };
    for (const Fall& fall : faelle) {
        fall.aufruf(anzeige);
        // The comparison is with the first grab, so a lasting change made by one case also fails
        // the cases after it.
        EXPECT_TRUE(aufnahme() == vorher) << fall.name;
    }
}

TEST_F(BrettansichtTest, BlankingTakesOneSquareOneRowOrTheWholeBoard) {
    for (int x = 0; x < 10; ++x) {
        // Three full rows give the emptied row 5 a neighbour above and below that must survive.
        for (int y = 4; y <= 6; ++y) {
            anzeige.zeichneZelle(x, y, 1);
        }
    }
    anzeige.loescheZelle(2, 4);
    anzeige.leereReihe(5);
    QImage bild = aufnahme();
    for (int x = 0; x < 10; ++x) {
        EXPECT_EQ(feld(bild, x, 4), x == 2 ? leer : 1) << x;
        EXPECT_EQ(feld(bild, x, 5), leer) << x;
        EXPECT_EQ(feld(bild, x, 6), 1) << x;
    }
    // Nine bricks in row 4 and ten in row 6 are still there for this call to clear.
    anzeige.leereFeld();
    bild = aufnahme();
    for (int x = 0; x < 10; ++x) {
        for (int y = 0; y < 20; ++y) {
            EXPECT_EQ(feld(bild, x, y), leer) << x << "," << y;
        }
    }
}

// Column 0 rows 0..3, then column 1 rows 0..3.
TEST_F(BrettansichtTest, ThePreviewShowsOnlyTheLastPiece) {
    const int gelb = 3;
    const int hellblau = 0;
    anzeige.zeigeVorschau(gelb);
    EXPECT_EQ(vorschau(aufnahme()),
              (std::vector<int>{leer, gelb, gelb, leer, leer, gelb, gelb, leer}));
    // Nothing is cleared in between: the new piece must itself blank the squares in column 1 that
    // the yellow one filled.
    anzeige.zeigeVorschau(hellblau);
    EXPECT_EQ(vorschau(aufnahme()),
              (std::vector<int>{hellblau, hellblau, hellblau, hellblau, leer, leer, leer, leer}));
    // The values just outside 0 to 6. Yellow is shown first each time, so a blank preview can only
    // come from the unknown type.
    for (const int unbekannt : {7, -1}) {
        anzeige.zeigeVorschau(gelb);
        anzeige.zeigeVorschau(unbekannt);
        EXPECT_EQ(vorschau(aufnahme()), std::vector<int>(8, leer)) << unbekannt;
    }
}

TEST_F(BrettansichtTest, CountersShowDecimalNumbersGrowingToTheLeftOfX345) {
    struct Zaehler {
        const char* name;
        void (Anzeige::*zeige)(int);
        Beschriftung* beschriftung;
    };
    for (const Zaehler& zaehler : {Zaehler{"lines", &Anzeige::zeigeReihen, fenster.lblReihen},
                                   Zaehler{"score", &Anzeige::zeigePunkte, fenster.lblScore},
                                   Zaehler{"level", &Anzeige::zeigeLevel, fenster.lblLevel}}) {
        // With the right edge at 345 no label can start beyond 345, so 346 lets the first number
        // pass; each later one must start further left than the one before.
        int linkerRand = 346;
        // The numbers have 1, 2, 4 and 7 digits, so each needs a wider label than its predecessor.
        for (const int zahl : {9, 10, 1234, 1000000}) {
            (anzeige.*zaehler.zeige)(zahl);
            EXPECT_EQ(zaehler.beschriftung->text(), QString::number(zahl)) << zaehler.name;
            EXPECT_EQ(zaehler.beschriftung->x() + zaehler.beschriftung->width(), 345)
                << zaehler.name;
            EXPECT_LT(zaehler.beschriftung->x(), linkerRand) << zaehler.name << " " << zahl;
            linkerRand = zaehler.beschriftung->x();
        }
        (anzeige.*zaehler.zeige)(-5);
        EXPECT_EQ(zaehler.beschriftung->text(), "-5") << zaehler.name;
    }
}

TEST_F(BrettansichtTest, PauseAndGameEndShowTheirPanels) {
    anzeige.zeigePause(true);
    // isHidden reads the panel's own state, whereas isVisible would also be false whenever the
    // window itself is not shown.
    EXPECT_FALSE(fenster.pnlPause->isHidden());
    anzeige.zeigePause(false);
    EXPECT_TRUE(fenster.pnlPause->isHidden());

    anzeige.zeigeSpielEnde(false);
    EXPECT_FALSE(fenster.pnlGameover->isHidden());
    EXPECT_TRUE(fenster.tmrGameover->isActive());
    EXPECT_TRUE(fenster.pnlHighscore->isHidden());
}

// The panels cover the squares beneath them; the squares cover the background.
TEST_F(BrettansichtTest, PanelsCoverTheBoard) {
    anzeige.zeichneZelle(2, 8, 4);
    anzeige.zeigePause(true);
    EXPECT_EQ(feld(aufnahme(), 2, 8), fremd) << "the pause panel lies over column 2, row 8";
    anzeige.zeigePause(false);
    // The brick is not drawn again: the panel only covered it, so hiding the panel must bring it
    // back.
    EXPECT_EQ(feld(aufnahme(), 2, 8), 4);
}

TEST_F(BrettansichtTest, TheGravityTimerStepsTheGame) {
    steuerung().neuesSpiel();
    const int start = steuerung().y(0);
    fenster.Timer1->setInterval(5);
    // qWait runs the event loop, without which the timer could not fire. The loop ends at the
    // first change and gives up after 100 waits of 10 ms, about a second.
    for (int warten = 0; warten < 100 && steuerung().y(0) == start; ++warten) {
        QTest::qWait(10);
    }
    EXPECT_GT(steuerung().y(0), start);
}
