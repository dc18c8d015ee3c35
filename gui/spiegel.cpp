#include "tdiegui.h"

#include "qtplan.h"

// The components first, so that the focus goes to a name box already shown.
void TdieGUI::spiegle() {
    spiegleKomponenten();
    spiegleGesichter();
    spiegleFeld();
    spiegleListe();
    spiegleUhren();
    spiegleFokus();
}

// What the model changed since the last mirror, and only that: only the credits' lines move,
// and a label fits itself to its text, so its place changes only where the model moves it.
void TdieGUI::spiegleKomponenten() {
    for (std::size_t i = 0; i < fensterplan::bauteile.size(); ++i) {
        const fensterplan::Bauteil* plan = fensterplan::bauteile[i];
        QWidget*& komponente = gezeigt_.komponenten[i];
        if (!komponente) {
            komponente = findChild<QWidget*>(QLatin1String(plan->name));
            if (!komponente) {
                continue;
            }
            gezeigt_.sichtbar[i] = !komponente->isHidden();
            gezeigt_.orte[i] = plan->ort.ecke();
        }
        const bool sichtbar = modell_.sichtbar(*plan);
        if (gezeigt_.sichtbar[i] != sichtbar) {
            gezeigt_.sichtbar[i] = sichtbar;
            komponente->setVisible(sichtbar);
        }
        const fensterplan::Punkt ort = modell_.ort(*plan).ecke();
        if (ort.x != gezeigt_.orte[i].x || ort.y != gezeigt_.orte[i].y) {
            gezeigt_.orte[i] = ort;
            komponente->move(fensterplan::zuQt(ort));
        }
        if (auto* beschriftung = dynamic_cast<Beschriftung*>(komponente)) {
            const QString text = QString::fromUtf8(modell_.text(*plan));
            if (beschriftung->text() != text) {
                beschriftung->setText(text);
            }
        }
    }
}

// Qt moves the focus off a hidden name box only in the active window; saved while another
// window is active, the box would get the keys back with the activation and hand the name in a
// second time. So the window takes the focus whenever the model asks for it.
void TdieGUI::spiegleFokus() {
    if (gezeigt_.fokusWechsel == modell_.fokusWechsel()) {
        return;
    }
    gezeigt_.fokusWechsel = modell_.fokusWechsel();
    if (modell_.fokus() == Fenstermodell::Fokus::name && edtName) {
        edtName->setFocus();
    } else if (modell_.fokus() == Fenstermodell::Fokus::fenster) {
        setFocus();
    }
}
