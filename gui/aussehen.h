#pragma once

#include <QColor>
#include <QPalette>
#include <QString>
#include <QWidget>

// The layout's two font families and its way of colouring a text, shared by the builders of the
// window and of its screens.
inline const QString festeSchrift = QStringLiteral("MS Sans Serif");
inline const QString titelSchrift = QStringLiteral("Arial");

inline void setzeTextfarbe(QWidget* komponente, QPalette::ColorRole rolle, const QColor& farbe) {
    QPalette palette = komponente->palette();
    palette.setColor(rolle, farbe);
    komponente->setPalette(palette);
}
