#include "meldungsfenster.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>
#include <QStyle>

int titelleistenBreite(const QString& titel) {
    // Window frames commonly draw the caption in a bold face, and beside it an icon and three
    // buttons, each about as wide as the title bar is high.
    QFont schrift = QApplication::font();
    schrift.setBold(true);
    const int knopf = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    return QFontMetrics(schrift).horizontalAdvance(titel) + 4 * knopf;
}

std::unique_ptr<QMessageBox> meldungsfenster(const Meldung& meldung) {
    auto box =
        std::make_unique<QMessageBox>(meldung.symbol, meldung.titel, meldung.text, QMessageBox::Ok);
    // The box fits itself to its layout's minimum width, which a spacer across the bottom sets.
    auto* raster = static_cast<QGridLayout*>(box->layout());
    raster->addItem(new QSpacerItem(titelleistenBreite(meldung.titel), 0, QSizePolicy::Fixed),
                    raster->rowCount(), 0, 1, raster->columnCount());
    return box;
}
