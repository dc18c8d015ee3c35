/*
 * Answers where a picture of the window's layout lies, from a fixed table searched by name. The
 * rectangles are x, y, width and height in window coordinates.
 */
#include "lage.h"

#include <stdexcept>

namespace {

struct Eintrag {
    const char* bild;
    QRect feld;
};

// Parts of a panel are not relative to it, so moving a panel means moving its parts too:
// imgPauseWeiter at y 230 lies 60 below the top of imgPause at 170.
constexpr Eintrag layout[] = {
    {"imgBackground", {0, 0, 361, 511}},
    {"imgPause", {30, 170, 190, 150}},
    {"imgPauseBeenden", {30, 270, 190, 34}},
    {"imgPauseWeiter", {30, 230, 190, 34}},
    {"imgMenu", {0, 105, 361, 379}},
    {"imgEntwickler", {0, 484, 361, 27}},
    {"imgLogo", {0, 0, 361, 105}},
    {"imgSpielstarten", {60, 150, 230, 34}},
    {"imgHighscores", {60, 200, 230, 34}},
    {"imgCredits", {60, 250, 230, 34}},
    {"imgBeenden", {60, 300, 230, 34}},
    {"imgGameover", {30, 176, 300, 100}},
    {"imgHighscore", {30, 176, 300, 150}},
    {"imgHighscoreSpeichern", {215, 289, 115, 23}},
    {"imgHilfe", {0, 0, 361, 511}},
    {"imgZurueck", {0, 455, 100, 25}}, // its panel is one row lower and clips the last row
    {"imgHilfeButton", {344, 0, 17, 21}},
};

} // namespace

QRect lage(const QString& bild) {
    // The match is exact, including upper and lower case; an unknown name ends in the exception
    // below rather than an empty rectangle.
    for (const Eintrag& eintrag : layout) {
        if (bild == QLatin1String(eintrag.bild)) {
            return eintrag.feld;
        }
    }
    throw std::runtime_error("no layout place for " + bild.toStdString());
}
