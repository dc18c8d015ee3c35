#include "tdiegui.h"

#include "anwendung.h"
#include "aussehen.h"
#include "jpegbild.h"
#include "nacherstembild.h"
#include "schrift.h"

#include <QAccessible>
#include <QIcon>
#include <QPalette>
#include <QResource>
#include <utility>

namespace {

// The window's client area, which the background, the menu and the help cover whole.
constexpr QSize fenstergroesse(361, 511);
constexpr QRect ganzesFenster(QPoint(0, 0), fenstergroesse);

// Every panel is wholly covered by its pictures, so nothing beneath it needs painting, nor any
// picture decoding that lies only beneath it (the game screen under the menu).
QWidget* neuesPanel(QWidget* eltern, const char* name, const QRect& ort, bool sichtbar) {
    auto* panel = new QWidget(eltern);
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    panel->setObjectName(QLatin1String(name));
    panel->setGeometry(ort);
    panel->setVisible(sichtbar);
    return panel;
}

// Every designed picture is stored in the program under its component's name, with its twin
// for dense screens beside it. Most of them lie on screens hidden at start; each is decoded when
// it is first shown, at the density it is shown at.
Bild* neuesBild(QWidget* eltern, const char* name, const QRect& ort) {
    auto* bild = new Bild(eltern);
    bild->setObjectName(QLatin1String(name));
    bild->setGeometry(ort);
    const QString pfad = QStringLiteral(":/bilder/%1.jpg").arg(QLatin1String(name));
    const QByteArray jpeg = QResource(pfad).uncompressedData();
    bild->setzeJpeg(jpeg, Zwilling::neben(pfad, JpegBild::groesse(jpeg)));
    return bild;
}

QIcon programmSymbol() {
    QIcon symbol;
    for (const int groesse : {32, 48, 64, 128, 256}) {
        symbol.addFile(QStringLiteral(":/bilder/falbrik-%1.png").arg(groesse));
    }
    return symbol;
}

struct Schriftbild {
    QFont schrift;
    QColor farbe;
};

// The alignment comes before font and text, so that a right-aligned label keeps the right edge
// of its designed place while it fits itself.
Beschriftung* neueBeschriftung(QWidget* eltern, const char* name, const QRect& ort,
                               const QString& text, const Schriftbild& aussehen,
                               bool rechtsbuendig = false) {
    auto* beschriftung = new Beschriftung(eltern, Beschriftung::Anpassung::aufgeschoben);
    beschriftung->setObjectName(QLatin1String(name));
    beschriftung->setGeometry(ort);
    beschriftung->setzeRechtsbuendig(rechtsbuendig);
    setzeTextfarbe(beschriftung, QPalette::WindowText, aussehen.farbe);
    beschriftung->setFont(aussehen.schrift);
    beschriftung->setText(text);
    return beschriftung;
}

QTimer* neuerTimer(QObject* eltern, const char* name, int intervall, bool aktiv) {
    auto* timer = new QTimer(eltern);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(intervall);
    if (aktiv) {
        timer->start();
    }
    return timer;
}

// Panels and edit boxes lie above every picture and label of the same parent, and a later one
// above an earlier one; pictures and labels keep their creation order among themselves.
void ordneKinder(QWidget* eltern) {
    const auto kinder = eltern->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* kind : kinder) {
        if (qobject_cast<Bild*>(kind) || qobject_cast<QLabel*>(kind)) {
            continue;
        }
        kind->raise();
        if (!qobject_cast<QLineEdit*>(kind)) {
            ordneKinder(kind);
        }
    }
}

} // namespace

TdieGUI::TdieGUI(std::unique_ptr<Zufallsquelle> zufall, Aufbau aufbau) {
    QAccessible::installFactory(&fensterzugang);
    erzeugeKomponenten();
    verbindeBildschirme();
    richteZugangEin();
    erzeugeHighscoreListe();
    ladeSteinBilder();
    ordneKinder(this);
    dieSteuerung = std::make_unique<Steuerung>(*this, std::move(zufall));
    if (aufbau == Aufbau::sofort) {
        vollendeAufbau();
    } else {
        new NachErstemBild(
            this, [this] { vollendeAufbau(); }, NachErstemBild::Frist::ersteEingabe);
    }
}

TdieGUI::~TdieGUI() = default;

void TdieGUI::erzeugeKomponenten() {
    setObjectName(QStringLiteral("dieGUI"));
    setWindowTitle(Anwendung::titel);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    // Qt 6.4 on Wayland announces the fixed size without the title bar it draws itself, and mutter
    // does not place a window whose size breaks its own limits: it shows it in the top-left
    // corner and moves it at the first frame after a click. Fixed once placed, it stays put.
    if (Anwendung::platformName() == QLatin1String("wayland")) {
        resize(fenstergroesse);
        new NachErstemBild(this, [this] { setFixedSize(fenstergroesse); });
    } else {
        setFixedSize(fenstergroesse);
    }
    move(253, 33);
    // Reading the icon loads Qt's image-format plugins, and the first frame does without it.
    new NachErstemBild(this, [this] { setWindowIcon(programmSymbol()); });
    setFont(schrift(festeSchrift, 11));

    const Schriftbild zaehler{schrift(festeSchrift, 11), Qt::white};
    const QColor fensterText = palette().color(QPalette::WindowText);
    const Schriftbild ueberschrift{schrift(titelSchrift, 16, true), fensterText};
    const Schriftbild name{schrift(festeSchrift, 13, true), fensterText};
    const QString grafiker = QStringLiteral("Lukas Ebner");

    imgBackground = neuesBild(this, "imgBackground", ganzesFenster);
    lblReihen = neueBeschriftung(this, "lblReihen", {339, 264, 6, 13}, "0", zaehler, true);
    lblScore = neueBeschriftung(this, "lblScore", {339, 314, 6, 13}, "0", zaehler, true);
    lblLevel = neueBeschriftung(this, "lblLevel", {339, 214, 6, 13}, "1", zaehler, true);

    pnlPause = neuesPanel(this, "pnlPause", {30, 170, 190, 150}, false);
    imgPause = neuesBild(pnlPause, "imgPause", {0, 0, 190, 150});
    pnlPauseBeenden = neuesPanel(pnlPause, "pnlPauseBeenden", {0, 100, 190, 34}, true);
    imgPauseBeenden = neuesBild(pnlPauseBeenden, "imgPauseBeenden", {0, 0, 190, 34});
    pnlPauseWeiter = neuesPanel(pnlPause, "pnlPauseWeiter", {0, 60, 190, 34}, true);
    imgPauseWeiter = neuesBild(pnlPauseWeiter, "imgPauseWeiter", {0, 0, 190, 34});

    pnlMenu = neuesPanel(this, "pnlMenu", ganzesFenster, true);
    imgMenu = neuesBild(pnlMenu, "imgMenu", {0, 105, 361, 379});
    const auto& hoehe = creditsStartHoehen;
    Label1 = neueBeschriftung(pnlMenu, "Label1", {112, hoehe[0], 142, 19}, "FALBRIK CREDITS",
                              {schrift(titelSchrift, 16, true), Qt::black});
    Label2 = neueBeschriftung(pnlMenu, "Label2", {112, hoehe[1], 129, 19}, "Programmierung",
                              ueberschrift);
    Label3 =
        neueBeschriftung(pnlMenu, "Label3", {112, hoehe[2], 132, 16}, "Matthias Krummbach", name);
    Label4 = neueBeschriftung(pnlMenu, "Label4", {112, hoehe[3], 89, 16}, grafiker, name);
    Label5 = neueBeschriftung(pnlMenu, "Label5", {112, hoehe[4], 64, 19}, "Grafiken", ueberschrift);
    Label6 = neueBeschriftung(pnlMenu, "Label6", {112, hoehe[5], 89, 16}, grafiker, name);
    imgEntwickler = neuesBild(pnlMenu, "imgEntwickler", {0, 484, 361, 27});
    imgLogo = neuesBild(pnlMenu, "imgLogo", {0, 0, 361, 105});
    pnlSpielstarten = neuesPanel(pnlMenu, "pnlSpielstarten", {60, 150, 230, 34}, true);
    imgSpielstarten = neuesBild(pnlSpielstarten, "imgSpielstarten", {0, 0, 230, 34});
    pnlHighscores = neuesPanel(pnlMenu, "pnlHighscores", {60, 200, 230, 34}, true);
    imgHighscores = neuesBild(pnlHighscores, "imgHighscores", {0, 0, 230, 34});
    pnlCredits = neuesPanel(pnlMenu, "pnlCredits", {60, 250, 230, 34}, true);
    imgCredits = neuesBild(pnlCredits, "imgCredits", {0, 0, 230, 34});
    pnlBeenden = neuesPanel(pnlMenu, "pnlBeenden", {60, 300, 230, 34}, true);
    imgBeenden = neuesBild(pnlBeenden, "imgBeenden", {0, 0, 230, 34});
    // The menu is the first screen: its pictures decode beside the rest of the construction.
    menueVorlauf_ = Bild::dekodiereVoraus(
        {imgMenu, imgEntwickler, imgLogo, imgSpielstarten, imgHighscores, imgCredits, imgBeenden},
        devicePixelRatioF());

    pnlGameover = neuesPanel(this, "pnlGameover", {30, 176, 300, 100}, false);
    imgGameover = neuesBild(pnlGameover, "imgGameover", {0, 0, 300, 100});

    pnlHighscore = neuesPanel(this, "pnlHighscore", {30, 176, 300, 150}, false);
    imgHighscore = neuesBild(pnlHighscore, "imgHighscore", {0, 0, 300, 150});
    pnlHighscoreSpeichern =
        neuesPanel(pnlHighscore, "pnlHighscoreSpeichern", {185, 113, 115, 23}, true);
    imgHighscoreSpeichern =
        neuesBild(pnlHighscoreSpeichern, "imgHighscoreSpeichern", {0, 0, 115, 23});

    pnlHilfe = neuesPanel(this, "pnlHilfe", ganzesFenster, false);
    imgHilfe = neuesBild(pnlHilfe, "imgHilfe", ganzesFenster);
    // The back button's picture is a row taller than its panel, which clips it.
    pnlZurueck = neuesPanel(this, "pnlZurueck", {0, 455, 100, 24}, false);
    imgZurueck = neuesBild(pnlZurueck, "imgZurueck", {0, 0, 100, 25});
    pnlHilfeButton = neuesPanel(this, "pnlHilfeButton", {344, 0, 17, 21}, false);
    imgHilfeButton = neuesBild(pnlHilfeButton, "imgHilfeButton", {0, 0, 17, 21});
    pnlHilfeButton->setToolTip(QStringLiteral("Hilfe"));
    imgHilfeButton->setToolTip(QStringLiteral("Hilfe"));

    Timer1 = neuerTimer(this, "Timer1", 1000, true);
    connect(Timer1, &QTimer::timeout, this, &TdieGUI::Timer1Timer);
    tmrCredits = neuerTimer(this, "tmrCredits", 30, false);
    tmrGameover = neuerTimer(this, "tmrGameover", 2000, false);
}

// Runs once: at the end of the constructor, or after the first frame or before the first input.
void TdieGUI::vollendeAufbau() {
    for (Beschriftung* beschriftung : findChildren<Beschriftung*>()) {
        beschriftung->passeAn();
    }
    erzeugeFeld();
    erzeugeNamensfeld();
}
