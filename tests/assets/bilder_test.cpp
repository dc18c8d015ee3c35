// The committed pictures: every file the game reads exists, decodes with libjpeg-turbo and has
// the size of the control that shows it, and so has its twin for dense screens at twice the size;
// the buttons' pictures agree with each other. Which files and sizes those are comes from the
// window's plan, which the window's own layout test checks the window against.
#include "fensterplan.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <string>
#include <turbojpeg.h>
#include <vector>

namespace {

std::vector<unsigned char> lesen(const std::string& pfad) {
    std::ifstream datei(std::string(FALBRIK_QUELLE) + "/" + pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

struct Pixelbild {
    int breite = 0;
    int hoehe = 0;
    std::vector<unsigned char> rgb;
    std::string fehler; // empty when the file decoded
};

Pixelbild dekodieren(const std::vector<unsigned char>& daten) {
    Pixelbild bild;
    if (daten.empty()) {
        bild.fehler = "missing or empty";
        return bild;
    }
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitDecompress(), tjDestroy);
    int unterabtastung = 0;
    int farbraum = 0;
    if (tjDecompressHeader3(handle.get(), daten.data(), daten.size(), &bild.breite, &bild.hoehe,
                            &unterabtastung, &farbraum) != 0) {
        bild.fehler = tjGetErrorStr2(handle.get());
        return bild;
    }
    bild.rgb.resize(static_cast<std::size_t>(bild.breite) * bild.hoehe * 3);
    if (tjDecompress2(handle.get(), daten.data(), daten.size(), bild.rgb.data(), bild.breite, 0,
                      bild.hoehe, TJPF_RGB, 0) != 0) {
        bild.fehler = tjGetErrorStr2(handle.get());
    }
    return bild;
}

Pixelbild dekodieren(const std::string& pfad) {
    return dekodieren(lesen(pfad));
}

struct Groesse {
    std::string pfad;
    int breite;
    int hoehe;
    // Whether the picture holds detail finer than one window pixel (text, curves, slants) that
    // its twin can show sharper.
    bool feiner = true;
};

// Every picture of the window's plan at its component's size, the bricks, and each button's two
// faces at its button's size.
std::vector<Groesse> jpegBilderNachPlan() {
    std::vector<Groesse> bilder;
    for (const fensterplan::Bauteil* bild : fensterplan::bilder) {
        // square shapes on whole pixels and soft shadows, so its twin is its pixel-doubled self
        const bool feiner = bild != &fensterplan::imgMenu;
        bilder.push_back({std::string("gui/bilder/") + bild->name + ".jpg", bild->ort.breite,
                          bild->ort.hoehe, feiner});
    }
    // in piece-type order
    for (const char* farbe : {"hellblau", "blau", "orange", "gelb", "gruen", "lila", "rot"}) {
        bilder.push_back({std::string("system/gfx/brick_25x25_") + farbe + ".jpg",
                          fensterplan::steinKante, fensterplan::steinKante});
    }
    for (const fensterplan::Bildknopf& knopf : fensterplan::bildknoepfe) {
        for (const char* datei : {knopf.normalDatei, knopf.gedruecktDatei}) {
            bilder.push_back({datei, knopf.bild.ort.breite, knopf.bild.ort.hoehe});
        }
    }
    return bilder;
}

const std::vector<Groesse> jpegBilder = jpegBilderNachPlan();

TEST(Bilder, EveryJpegDecodesAtTheSizeOfItsControl) {
    for (const Groesse& fall : jpegBilder) {
        SCOPED_TRACE(fall.pfad);
        const Pixelbild bild = dekodieren(fall.pfad);
        ASSERT_EQ(bild.fehler, "");
        EXPECT_EQ(bild.breite, fall.breite);
        EXPECT_EQ(bild.hoehe, fall.hoehe);
    }
}

std::string zwilling(const std::string& pfad) {
    return pfad.substr(0, pfad.size() - 4) + "@2x.jpg";
}

// Share of the 2 x 2 blocks whose pixels differ by more than JPEG noise: a copy scaled up from
// a 1x picture has next to none.
double anteilFeinerBloecke(const Pixelbild& bild) {
    const auto kanal = [&](int x, int y, int k) {
        return bild.rgb[(static_cast<std::size_t>(y) * bild.breite + x) * 3 + k];
    };
    long fein = 0;
    for (int y = 0; y + 1 < bild.hoehe; y += 2) {
        for (int x = 0; x + 1 < bild.breite; x += 2) {
            bool verschieden = false;
            for (int k = 0; k < 3 && !verschieden; ++k) {
                const int a = kanal(x, y, k);
                verschieden = std::abs(kanal(x + 1, y, k) - a) > 16 ||
                              std::abs(kanal(x, y + 1, k) - a) > 16 ||
                              std::abs(kanal(x + 1, y + 1, k) - a) > 16;
            }
            fein += verschieden;
        }
    }
    return static_cast<double>(fein) / ((bild.breite / 2) * (bild.hoehe / 2));
}

// The picture scaled up by pixel doubling and stored as the generator stores its files.
Pixelbild verdoppelt(const Pixelbild& bild) {
    const int breite = 2 * bild.breite;
    const int hoehe = 2 * bild.hoehe;
    std::vector<unsigned char> rgb(static_cast<std::size_t>(breite) * hoehe * 3);
    for (int y = 0; y < hoehe; ++y) {
        for (int x = 0; x < breite; ++x) {
            const std::size_t von = (static_cast<std::size_t>(y / 2) * bild.breite + x / 2) * 3;
            std::copy_n(&bild.rgb[von], 3, &rgb[(static_cast<std::size_t>(y) * breite + x) * 3]);
        }
    }
    std::unique_ptr<void, int (*)(tjhandle)> handle(tjInitCompress(), tjDestroy);
    unsigned char* jpeg = nullptr;
    unsigned long laenge = 0;
    tjCompress2(handle.get(), rgb.data(), breite, 0, hoehe, TJPF_RGB, &jpeg, &laenge, TJSAMP_444,
                95, TJFLAG_ACCURATEDCT);
    const std::vector<unsigned char> daten(jpeg, jpeg + laenge);
    tjFree(jpeg);
    return dekodieren(daten);
}

// Every picture has a twin drawn at twice the density for dense screens: twice as wide and as
// high, and with detail between the 1x picture's pixels, far more than the 1x picture's own
// pixel-doubled copy shows.
TEST(Bilder, EveryJpegHasATwinDrawnAtTwiceTheDensity) {
    for (const Groesse& fall : jpegBilder) {
        SCOPED_TRACE(zwilling(fall.pfad));
        const Pixelbild bild = dekodieren(zwilling(fall.pfad));
        ASSERT_EQ(bild.fehler, "");
        EXPECT_EQ(bild.breite, 2 * fall.breite);
        EXPECT_EQ(bild.hoehe, 2 * fall.hoehe);
        if (fall.feiner) {
            const double doppelt = anteilFeinerBloecke(verdoppelt(dekodieren(fall.pfad)));
            EXPECT_GT(anteilFeinerBloecke(bild), 3 * doppelt + 0.002) << "pixel-doubled";
        }
    }
}

TEST(Bilder, IconsArePngsOfTheDesktopSizes) {
    constexpr std::array<unsigned char, 8> signatur = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    const auto wort = [](const std::vector<unsigned char>& d, std::size_t ab) {
        return std::uint32_t{d[ab]} << 24 | std::uint32_t{d[ab + 1]} << 16 |
               std::uint32_t{d[ab + 2]} << 8 | d[ab + 3];
    };
    for (const std::uint32_t kante : {32u, 48u, 64u, 96u, 128u, 256u, 512u}) {
        const std::string pfad = "gui/bilder/falbrik-" + std::to_string(kante) + ".png";
        SCOPED_TRACE(pfad);
        const std::vector<unsigned char> daten = lesen(pfad);
        ASSERT_GE(daten.size(), 33u);
        EXPECT_TRUE(std::equal(signatur.begin(), signatur.end(), daten.begin()));
        // The header chunk comes first: width and height at bytes 16 and 20.
        EXPECT_EQ(std::string(daten.begin() + 12, daten.begin() + 16), "IHDR");
        EXPECT_EQ(wort(daten, 16), kante);
        EXPECT_EQ(wort(daten, 20), kante);
    }
}

// Share of pixels that differ in some channel by more than JPEG noise could explain.
double anteilVerschieden(const Pixelbild& a, const Pixelbild& b) {
    std::size_t verschieden = 0;
    for (std::size_t i = 0; i < a.rgb.size(); i += 3) {
        for (std::size_t k = 0; k < 3; ++k) {
            if (std::abs(a.rgb[i + k] - b.rgb[i + k]) > 24) {
                ++verschieden;
                break;
            }
        }
    }
    return static_cast<double>(verschieden) / static_cast<double>(a.rgb.size() / 3);
}

TEST(Bilder, PressedButtonsClearlyDifferAndStoredFacesAreTheNormalPictures) {
    for (const fensterplan::Bildknopf& knopf : fensterplan::bildknoepfe) {
        const std::string normal = knopf.normalDatei;
        SCOPED_TRACE(normal);
        const Pixelbild normalBild = dekodieren(normal);
        const Pixelbild gedrueckt = dekodieren(knopf.gedruecktDatei);
        ASSERT_EQ(normalBild.fehler, "");
        ASSERT_EQ(gedrueckt.fehler, "");
        ASSERT_EQ(normalBild.rgb.size(), gedrueckt.rgb.size());
        EXPECT_GT(anteilVerschieden(normalBild, gedrueckt), 0.2);

        const std::string gesicht = std::string("gui/bilder/") + knopf.bild.name + ".jpg";
        const std::vector<unsigned char> gespeichert = lesen(gesicht);
        EXPECT_FALSE(gespeichert.empty());
        EXPECT_TRUE(gespeichert == lesen(normal)) << gesicht << " differs from " << normal;
    }
}

TEST(Bilder, TheSevenBricksHaveClearlyDistinctColours) {
    const char* const farben[] = {"hellblau", "blau", "orange", "gelb", "gruen", "lila", "rot"};
    std::vector<std::array<int, 3>> mitten;
    for (const char* farbe : farben) {
        const Pixelbild bild = dekodieren(std::string("system/gfx/brick_25x25_") + farbe + ".jpg");
        ASSERT_EQ(bild.fehler, "") << farbe;
        const std::size_t mitte = (12 * 25 + 12) * 3;
        mitten.push_back({bild.rgb[mitte], bild.rgb[mitte + 1], bild.rgb[mitte + 2]});
    }
    // "Redmean" colour distance: a cheap stand-in for how far apart the eye sees two colours.
    const auto abstand = [](const std::array<int, 3>& x, const std::array<int, 3>& y) {
        const double rot = (x[0] + y[0]) / 2.0;
        const int dr = x[0] - y[0], dg = x[1] - y[1], db = x[2] - y[2];
        return std::sqrt((2 + rot / 256) * dr * dr + 4 * dg * dg +
                         (2 + (255 - rot) / 256) * db * db);
    };
    for (std::size_t a = 0; a < mitten.size(); ++a) {
        for (std::size_t b = a + 1; b < mitten.size(); ++b) {
            EXPECT_GT(abstand(mitten[a], mitten[b]), 100)
                << farben[a] << " and " << farben[b] << " look alike";
        }
    }
}

} // namespace
