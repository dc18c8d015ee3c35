#pragma once

#include "qtplan.h"

#include <QPalette>
#include <QWidget>

// Gives a component a colour of the plan for one role of its palette. The window's text colour is
// the platform's, which the component inherits with its window's palette.
inline void setzeTextfarbe(QWidget* komponente, QPalette::ColorRole rolle,
                           const fensterplan::Farbe& farbe) {
    if (farbe.fensterText) {
        return;
    }
    QPalette palette = komponente->palette();
    palette.setColor(rolle, fensterplan::zuQt(farbe));
    komponente->setPalette(palette);
}
