#include "anwendung.h"
#include "jpegbild.h"
#include "mitabschluss.h"
#include "tdiegui.h"

#include <exception>
#include <set>

namespace {

using fensterplan::Bauteil;
using fensterplan::bildknoepfe;
using fensterplan::Bildknopf;

// A message box would open while the mouse button is held, swallow its release and so the
// button's action, or stand over a game that runs on beneath it. Whoever restyles the game reads
// on the terminal why a face of theirs is not shown, once for each file; a twin's reason names
// the twin's file.
void meldeUnbrauchbar(const QString& datei, const char* grund, const char* folge) {
    static std::set<QString> gemeldet;
    if (gemeldet.insert(datei).second) {
        qWarning("%s; %s", grund, folge);
    }
}

// A face file that is missing or cannot be used leaves the face as it is.
void ladeFallsVorhanden(Bild* bild, const char* datei) {
    const QString pfad = QString::fromLatin1(datei);
    try {
        if (const auto gesicht = JpegBild::ausDatei(pfad, bild->size())) {
            bild->setzeBild(*gesicht,
                            Zwilling::neben(pfad, bild->size(), [zwilling = mitDichte(pfad, 2)](
                                                                    const char* grund) {
                                meldeUnbrauchbar(zwilling, grund,
                                                 "the button shows its face at single density.");
                            }));
        }
    } catch (const std::exception& fehler) {
        meldeUnbrauchbar(pfad, fehler.what(), "the button keeps the face it has.");
    }
}

Fenstermodell::Maustaste maustaste(Qt::MouseButton taste) {
    switch (taste) {
    case Qt::LeftButton:
        return Fenstermodell::Maustaste::links;
    case Qt::RightButton:
        return Fenstermodell::Maustaste::rechts;
    default:
        return Fenstermodell::Maustaste::mitte;
    }
}

} // namespace

void TdieGUI::gib(const std::function<void()>& handler) {
    Anwendung::bewacht([&] { mitAbschluss(handler, [this] { spiegle(); }); });
}

// The buttons and the banner report their presses and releases, the clocks their ticks.
void TdieGUI::verbindeEreignisse() {
    const auto melde = [this](const Bauteil& plan) {
        Bild* bild = bildVon(plan);
        connect(bild, &Bild::gedrueckt, this, [this, &plan](Qt::MouseButton taste) {
            gib([&] { modell_.druecke(plan, maustaste(taste)); });
        });
        connect(bild, &Bild::losgelassen, this,
                [this, &plan](Qt::MouseButton taste, QPoint imFenster) {
                    gib([&] {
                        modell_.lasseLos(plan, maustaste(taste), {imFenster.x(), imFenster.y()});
                    });
                });
        // Shown between the press and the release, as a real click would be.
        connect(bild, &Bild::klickVerlangt, this, [this, &plan] {
            if (const auto punkt = modell_.klickpunkt(plan)) {
                gib([&] { modell_.druecke(plan, Fenstermodell::Maustaste::links); });
                gib([&] { modell_.lasseLos(plan, Fenstermodell::Maustaste::links, *punkt); });
            }
        });
    };
    for (const Bildknopf& knopf : bildknoepfe) {
        melde(knopf.bild);
    }
    melde(fensterplan::imgGameover);
    connect(Timer1, &QTimer::timeout, this, [this] { gib([this] { modell_.Timer1Timer(); }); });
    connect(tmrCredits, &QTimer::timeout, this,
            [this] { gib([this] { modell_.tmrCreditsTimer(); }); });
    connect(tmrGameover, &QTimer::timeout, this,
            [this] { gib([this] { modell_.gameoverSchliessen(); }); });
    modell_.beimBeenden([] { Anwendung::instanz().beenden(); });
}

// A face is read again whenever the model changes it, even to the one shown.
void TdieGUI::spiegleGesichter() {
    for (std::size_t i = 0; i < bildknoepfe.size(); ++i) {
        const Bildknopf& knopf = bildknoepfe[i];
        const unsigned int wechsel = modell_.gesichtWechsel(knopf);
        if (gezeigt_.gesichter[i] == wechsel) {
            continue;
        }
        gezeigt_.gesichter[i] = wechsel;
        if (const char* datei = modell_.gesichtDatei(knopf)) {
            ladeFallsVorhanden(bildVon(knopf.bild), datei);
        }
    }
}

// A clock that the model started again begins its interval again.
void TdieGUI::spiegleUhren() {
    const std::array<std::pair<QTimer*, const Zeitgeber*>, 3> uhren = {{
        {Timer1, &modell_.Timer1()},
        {tmrCredits, &modell_.tmrCredits()},
        {tmrGameover, &modell_.tmrGameover()},
    }};
    for (std::size_t i = 0; i < uhren.size(); ++i) {
        auto [timer, uhr] = uhren[i];
        if (!uhr->laeuft) {
            timer->stop();
            timer->setInterval(static_cast<int>(uhr->intervall));
        } else if (!timer->isActive() || gezeigt_.starts[i] != uhr->starts) {
            timer->start(static_cast<int>(uhr->intervall));
        }
        gezeigt_.starts[i] = uhr->starts;
    }
}
