#pragma once

#include "fensterplan.h"
#include "tdiegui.h"

#include <QFileInfo>
#include <QString>
#include <array>
#include <set>
#include <stdexcept>

// The window's nine buttons: the name a test gives each, and from the window's plan the word a
// screen reader says and the faces it loads from the game's folder while pressed and after the
// release.
struct Knopf {
    Bild* TdieGUI::*bild;
    const char* name;
    QString wort;
    QString gedrueckt;
    QString normal;
};

inline Knopf knopfNachPlan(Bild* TdieGUI::*bild, const char* name,
                           const fensterplan::Bauteil& bauteil) {
    const fensterplan::Bildknopf& plan = fensterplan::knopfVon(bauteil);
    return {bild, name, QString::fromUtf8(plan.name), QString::fromLatin1(plan.gedruecktDatei),
            QString::fromLatin1(plan.normalDatei)};
}

inline const std::array<Knopf, 9> knoepfe = {{
    knopfNachPlan(&TdieGUI::imgSpielstarten, "Spiel starten", fensterplan::imgSpielstarten),
    knopfNachPlan(&TdieGUI::imgHighscores, "Highscores", fensterplan::imgHighscores),
    knopfNachPlan(&TdieGUI::imgCredits, "Credits", fensterplan::imgCredits),
    knopfNachPlan(&TdieGUI::imgBeenden, "Beenden", fensterplan::imgBeenden),
    knopfNachPlan(&TdieGUI::imgZurueck, "Zurück", fensterplan::imgZurueck),
    knopfNachPlan(&TdieGUI::imgPauseWeiter, "Weiter", fensterplan::imgPauseWeiter),
    knopfNachPlan(&TdieGUI::imgPauseBeenden, "Pause-Beenden", fensterplan::imgPauseBeenden),
    knopfNachPlan(&TdieGUI::imgHilfeButton, "?", fensterplan::imgHilfeButton),
    knopfNachPlan(&TdieGUI::imgHighscoreSpeichern, "Speichern", fensterplan::imgHighscoreSpeichern),
}};

inline const Knopf& knopf(Bild* TdieGUI::*bild) {
    for (const Knopf& k : knoepfe) {
        if (k.bild == bild) {
            return k;
        }
    }
    throw std::logic_error("not a button");
}

/* the file names of every button's two faces, without their folder */
inline std::set<QString> gesichtsdateinamen() {
    std::set<QString> namen;
    for (const Knopf& k : knoepfe) {
        namen.insert(QFileInfo(k.gedrueckt).fileName());
        namen.insert(QFileInfo(k.normal).fileName());
    }
    return namen;
}
