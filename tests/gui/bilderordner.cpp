/*
 * Picks the picture folder for a test: the delivered one as it is, or a temporary copy in which
 * the button faces are replaced by CMYK JPEGs and the other files are links to the delivered ones.
 */
#include "bilderordner.h"

#include "jpegbild.h"
#include "jpegfaelschung.h"
#include "knoepfe.h"
#include "spielordner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <set>
#include <stdexcept>

namespace {

QImage leeresBild(QSize groesse) {
    QImage bild(groesse, QImage::Format_RGB32);
    bild.fill(Qt::gray);
    return bild;
}

// Made once per process; a face that cannot be written stops the walk before it starts.
QString mitKaputtenGesichtern() {
    // Being static, the folder outlives the call, so the returned path stays valid until the
    // process ends normally and the folder is removed.
    static QTemporaryDir ordner;
    [[maybe_unused]] static const bool angelegt = [] {
        const std::set<QString> gesichter = gesichtsdateinamen();
        const QDir quelle(Spielordner::gelieferteBilder());
        const QDir ziel(ordner.path());
        for (const QString& name : quelle.entryList(QDir::Files)) {
            bool gelungen = false;
            if (gesichter.contains(name)) {
                QFile gesicht(quelle.filePath(name));
                QFile kaputt(ziel.filePath(name));
                // The grey replacement takes its size from the real face, so only the colour
                // format differs. The && chain stops at the first failure, and write() returns -1
                // on an error.
                gelungen =
                    gesicht.open(QIODevice::ReadOnly) && kaputt.open(QIODevice::WriteOnly) &&
                    kaputt.write(alsCmyk(leeresBild(JpegBild::groesse(gesicht.readAll())))) > 0;
            } else {
                gelungen = QFile::link(quelle.filePath(name), ziel.filePath(name));
            }
            if (!gelungen) {
                throw std::runtime_error("cannot prepare " + name.toStdString());
            }
        }
        return true;
    }();
    return ordner.path();
}

} // namespace

QString bilderordner(Dateilage lage) {
    return lage == Dateilage::kaputteGesichter ? mitKaputtenGesichtern()
                                               : Spielordner::gelieferteBilder();
}
