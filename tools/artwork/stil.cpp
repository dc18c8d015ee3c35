/*
 * Loads the font files by path and builds fonts from the family names they report. The names live
 * in one file-wide record that schriftenLaden fills, so it must run before the functions that
 * return fonts. A file that cannot be loaded ends in an exception naming its path.
 */
#include "stil.h"

#include <QFontDatabase>
#include <QStringList>
#include <stdexcept>

namespace artwork {

namespace stil {
namespace {

struct Familien {
    QString ueberschrift;
    QString text;
};

Familien familien;

QString laden(const char* pfad) {
    const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(pfad));
    const QStringList namen = QFontDatabase::applicationFontFamilies(id);
    // Qt answers a file it cannot load with id -1; stopping here also guarantees front() below an
    // entry.
    if (id < 0 || namen.isEmpty()) {
        throw std::runtime_error(std::string("cannot load font ") + pfad +
                                 " (install fonts-liberation and fonts-dejavu-core)");
    }
    return namen.front();
}

QFont schrift(const QString& familie, int pixel, QFont::Weight gewicht) {
    QFont f(familie);
    f.setPixelSize(pixel);
    f.setWeight(gewicht);
    // Unhinted outlines look the same whatever the machine's font configuration says.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace

void schriftenLaden() {
    familien.ueberschrift = laden("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // The returned name is dropped: textFett asks for bold in the regular file's family, and this
    // file supplies that family's real bold face.
    laden("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf");
    familien.text = laden("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf");
}

QFont ueberschrift(int pixel) {
    return schrift(familien.ueberschrift, pixel, QFont::Bold);
}
QFont text(int pixel) {
    return schrift(familien.text, pixel, QFont::Normal);
}
QFont textFett(int pixel) {
    return schrift(familien.text, pixel, QFont::Bold);
}
QFont planSchrift(const fensterplan::Schrift& schrift) {
    return schrift.gewicht == fensterplan::Gewicht::fett ? textFett(schrift.pixel)
                                                         : text(schrift.pixel);
}

} // namespace stil

} // namespace artwork
