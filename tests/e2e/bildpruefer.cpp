// Answers the end-to-end test's questions about a screenshot of the game's window, with the
// pictures decoded exactly as the game decodes them. Exit code 0 means yes, 1 no, 2 an error.

#include "bildschirmfoto.h"
#include "jpegbild.h"
#include "steine.h"
#include "zwilling.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringList>
#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

constexpr int ja = 0;
constexpr int nein = 1;
constexpr int fehler = 2;

const char* const gebrauch =
    "usage: bildpruefer [--dichte 2] COMMAND...\n"
    "  --dichte 2: the window was shown at scale 2; places and sizes stay in the window's\n"
    "      pixels, and every picture named is compared through its twin X@2x.jpg\n"
    "  bildpruefer zeigt FOTO X,Y BILD@X,Y[:SX,SY,B,H]...\n"
    "      does the window with client origin X,Y show these pictures, each laid at its\n"
    "      place over the ones before (optionally only a part of it)?\n"
    "  bildpruefer feld FOTO X,Y\n"
    "      prints the board as 20 lines of 10 characters: the piece type of each square's\n"
    "      brick or '.'; the bricks come from system/gfx/ in the working directory\n"
    "  bildpruefer gleich FOTO1 FOTO2 X,Y BX,BY,B,H\n"
    "      does the client rectangle look the same in both screenshots?\n"
    "  bildpruefer fein FOTO X,Y BX,BY,B,H\n"
    "      does the client rectangle show detail finer than the window's pixels?\n";

// Shared by everything below: lade() picks the picture file by it and each command hands it to its
// screenshots. main() sets it before a command runs, because pictures and screenshots must use the
// same density.
int dichte = 1;

// The file of a picture at the density in use, at whatever size it has: the checker compares
// the screen with the game's own pictures.
QImage lade(const QString& pfad) {
    QFile datei(mitDichte(pfad, dichte));
    if (!datei.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("cannot read " + datei.fileName().toStdString());
    }
    const QByteArray jpeg = datei.readAll();
    return JpegBild::ausBytes(jpeg, JpegBild::groesse(jpeg));
}

// Splits at the commas and insists on exactly anzahl integers. Empty parts are kept, so "1,,2" has
// three parts and fails at the middle one.
std::vector<int> zahlen(const QString& text, int anzahl) {
    const QStringList teile = text.split(',');
    std::vector<int> werte;
    for (const QString& teil : teile) {
        bool ok = false;
        werte.push_back(teil.toInt(&ok));
        if (!ok) {
            // Clearing the list makes the count check below fail as well, so a bad number and a
            // wrong count end in the same error message.
            werte.clear();
            break;
        }
    }
    if (static_cast<int>(werte.size()) != anzahl) {
        throw std::invalid_argument("expected " + std::to_string(anzahl) +
                                    " comma-separated integers: " + text.toStdString());
    }
    return werte;
}

QPoint punkt(const QString& text) {
    const auto w = zahlen(text, 2);
    return {w[0], w[1]};
}

QRect rechteck(const QString& text) {
    const auto w = zahlen(text, 4);
    return {w[0], w[1], w[2], w[3]};
}

// Takes "a.jpg@10,20:0,25,25,25" apart into the path a.jpg, the place 10,20 and the part
// 0,25,25,25. The place and the part may not contain '@' or ':', so the last '@' separates the
// path, and a path with an '@' of its own still works.
Bildschirmfoto::Auflage auflage(const QString& text) {
    static const QRegularExpression form(QStringLiteral("^(.+)@([^:@]+)(?::([^:@]+))?$"));
    const auto treffer = form.match(text);
    if (!treffer.hasMatch()) {
        throw std::invalid_argument("expected PICTURE@X,Y[:SX,SY,W,H]: " + text.toStdString());
    }
    Bildschirmfoto::Auflage ergebnis{lade(treffer.captured(1)), punkt(treffer.captured(2)), {}};
    // Without the optional part ausschnitt stays an empty rectangle, which vergleiche() takes as
    // the whole picture.
    if (treffer.hasCaptured(3)) {
        ergebnis.ausschnitt = rechteck(treffer.captured(3));
    }
    return ergebnis;
}

int zeigt(const QStringList& argumente) {
    if (argumente.size() < 3) {
        throw std::invalid_argument("zeigt needs a screenshot, an origin and a picture");
    }
    const Bildschirmfoto foto(argumente[0], punkt(argumente[1]), dichte);
    std::vector<Bildschirmfoto::Auflage> auflagen;
    // The order on the command line is the stacking order: a later picture covers the earlier
    // ones.
    for (const QString& text : argumente.mid(2)) {
        auflagen.push_back(auflage(text));
    }
    const auto vergleich = foto.vergleiche(auflagen);
    std::printf("%ld of %ld pixels match\n", vergleich.passend, vergleich.pixel);
    return vergleich.stimmt() ? ja : nein;
}

// The answer is the printed board, so the exit code is ja whenever the board could be read.
int feld(const QStringList& argumente) {
    if (argumente.size() != 2) {
        throw std::invalid_argument("feld needs a screenshot and an origin");
    }
    const Bildschirmfoto foto(argumente[0], punkt(argumente[1]), dichte);
    std::array<QImage, 7> steinBilder;
    // All bricks are loaded before the first character is printed, so an unreadable file leaves no
    // half board on stdout. The index in the array is the piece type that steinAuf() returns.
    for (int typ = 0; typ < steine::anzahl; ++typ) {
        steinBilder[static_cast<std::size_t>(typ)] =
            lade(QString::fromLatin1(steine::ziegelDateien[typ]));
    }
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 10; ++x) {
            const int typ = foto.steinAuf(x, y, steinBilder);
            std::putchar(typ < 0 ? '.' : static_cast<char>('0' + typ));
        }
        std::putchar('\n');
    }
    return ja;
}

int gleich(const QStringList& argumente) {
    if (argumente.size() != 4) {
        throw std::invalid_argument("gleich needs two screenshots, an origin and a rectangle");
    }
    // One origin serves both screenshots, so the window must have stood at the same place on the
    // screen in both.
    const QPoint ursprung = punkt(argumente[2]);
    const Bildschirmfoto erstes(argumente[0], ursprung, dichte);
    const Bildschirmfoto zweites(argumente[1], ursprung, dichte);
    return erstes.gleichWie(zweites, rechteck(argumente[3])) ? ja : nein;
}

int fein(const QStringList& argumente) {
    if (argumente.size() != 3) {
        throw std::invalid_argument("fein needs a screenshot, an origin and a rectangle");
    }
    const Bildschirmfoto foto(argumente[0], punkt(argumente[1]), dichte);
    return foto.feinerAlsFensterpixel(rechteck(argumente[2])) ? ja : nein;
}

} // namespace

int main(int argc, char** argv) {
    QStringList argumente;
    for (int i = 1; i < argc; ++i) {
        argumente << QString::fromLocal8Bit(argv[i]);
    }
    try {
        // The option counts only as the first argument and with a value after it; anywhere else it
        // is taken as a command or as a command's argument.
        if (argumente.size() >= 2 && argumente[0] == QLatin1String("--dichte")) {
            dichte = zahlen(argumente[1], 1)[0];
            // With both words removed, the command comes first again and its own arguments count
            // from 0.
            argumente.remove(0, 2);
            if (dichte != 1 && dichte != 2) {
                throw std::invalid_argument("the density is 1 or 2");
            }
        }
        // Without arguments the command is an empty string, which matches no name below and so
        // leads to the usage text.
        const QString befehl = argumente.isEmpty() ? QString() : argumente.takeFirst();
        if (befehl == QLatin1String("zeigt")) {
            return zeigt(argumente);
        }
        if (befehl == QLatin1String("feld")) {
            return feld(argumente);
        }
        if (befehl == QLatin1String("gleich")) {
            return gleich(argumente);
        }
        if (befehl == QLatin1String("fein")) {
            return fein(argumente);
        }
        // An unknown command and a caught exception both end in fehler, so a test can tell a
        // failed question from the answer no. Messages go to stderr and keep stdout for results.
        std::fputs(gebrauch, stderr);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bildpruefer: %s\n", e.what());
    }
    return fehler;
}
