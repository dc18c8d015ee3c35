#include "tdiegui.h"

#include "anwendung.h"
#include "fensterplan.h"
#include "jpegbild.h"
#include "nacherstembild.h"
#include "qtplan.h"
#include "textfarbe.h"

#include <QAccessible>
#include <QIcon>
#include <QPalette>
#include <QResource>
#include <stdexcept>
#include <string>
#include <utility>

namespace {

using fensterplan::Bauteil;
using fensterplan::fenstergroesse;
using fensterplan::fensterort;

// Every panel is wholly covered by its pictures, so nothing beneath it needs painting, nor any
// picture decoding that lies only beneath it (the game screen under the menu).
QWidget* neuesPanel(QWidget* eltern, const Bauteil& plan, const Fenstermodell& modell) {
    auto* panel = new QWidget(eltern);
    panel->setAttribute(Qt::WA_OpaquePaintEvent);
    panel->setObjectName(QLatin1String(plan.name));
    panel->setGeometry(zuQt(plan.ort));
    panel->setVisible(modell.sichtbar(plan));
    return panel;
}

// Every designed picture is stored in the program under its component's name, with its twin
// for dense screens beside it. Most of them lie on screens hidden at start; each is decoded when
// it is first shown, at the density it is shown at.
Bild* neuesBild(QWidget* eltern, const Bauteil& plan) {
    auto* bild = new Bild(eltern);
    bild->setObjectName(QLatin1String(plan.name));
    bild->setGeometry(zuQt(plan.ort));
    const QString pfad = QStringLiteral(":/bilder/%1.jpg").arg(QLatin1String(plan.name));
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

// The alignment comes before font and text, so that a right-aligned label keeps the right edge
// of its designed place while it fits itself.
Beschriftung* neueBeschriftung(QWidget* eltern, const Bauteil& plan, const Fenstermodell& modell) {
    const fensterplan::Schriftbild& aussehen = fensterplan::schriftbildVon(plan);
    auto* beschriftung = new Beschriftung(eltern, Beschriftung::Anpassung::aufgeschoben);
    beschriftung->setObjectName(QLatin1String(plan.name));
    beschriftung->setGeometry(zuQt(plan.ort));
    beschriftung->setzeRechtsbuendig(aussehen.ausrichtung == fensterplan::Ausrichtung::rechts);
    setzeTextfarbe(beschriftung, QPalette::WindowText, aussehen.farbe);
    beschriftung->setFont(zuQt(aussehen.schrift));
    beschriftung->setText(QString::fromUtf8(modell.text(plan)));
    return beschriftung;
}

// Started and stopped as the model's clock runs.
QTimer* neuerTimer(QObject* eltern, const char* name, const Zeitgeber& uhr) {
    auto* timer = new QTimer(eltern);
    timer->setObjectName(QLatin1String(name));
    timer->setInterval(static_cast<int>(uhr.intervall));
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

TdieGUI::TdieGUI(std::unique_ptr<Zufallsquelle> zufall, Aufbau aufbau)
    : modell_(std::move(zufall)) {
    for (auto& spalte : gezeigt_.feld) {
        spalte.fill(Fenstermodell::leer);
    }
    for (auto& spalte : gezeigt_.vorschau) {
        spalte.fill(Fenstermodell::leer);
    }
    QAccessible::installFactory(&fensterzugang);
    erzeugeKomponenten();
    verbindeEreignisse();
    richteZugangEin();
    erzeugeHighscoreListe();
    ladeSteinBilder();
    ordneKinder(this);
    spiegle();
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
        resize(zuQt(fenstergroesse));
        new NachErstemBild(this, [this] { setFixedSize(zuQt(fenstergroesse)); });
    } else {
        setFixedSize(zuQt(fenstergroesse));
    }
    move(zuQt(fensterort));
    // Reading the icon loads Qt's image-format plugins, and the first frame does without it.
    new NachErstemBild(this, [this] { setWindowIcon(programmSymbol()); });
    setFont(zuQt(fensterplan::fensterSchrift));

    namespace plan = fensterplan;
    imgBackground = neuesBild(this, plan::imgBackground);
    lblReihen = neueBeschriftung(this, plan::lblReihen, modell_);
    lblScore = neueBeschriftung(this, plan::lblScore, modell_);
    lblLevel = neueBeschriftung(this, plan::lblLevel, modell_);

    pnlPause = neuesPanel(this, plan::pnlPause, modell_);
    imgPause = neuesBild(pnlPause, plan::imgPause);
    pnlPauseBeenden = neuesPanel(pnlPause, plan::pnlPauseBeenden, modell_);
    imgPauseBeenden = neuesBild(pnlPauseBeenden, plan::imgPauseBeenden);
    pnlPauseWeiter = neuesPanel(pnlPause, plan::pnlPauseWeiter, modell_);
    imgPauseWeiter = neuesBild(pnlPauseWeiter, plan::imgPauseWeiter);

    pnlMenu = neuesPanel(this, plan::pnlMenu, modell_);
    imgMenu = neuesBild(pnlMenu, plan::imgMenu);
    Label1 = neueBeschriftung(pnlMenu, plan::Label1, modell_);
    Label2 = neueBeschriftung(pnlMenu, plan::Label2, modell_);
    Label3 = neueBeschriftung(pnlMenu, plan::Label3, modell_);
    Label4 = neueBeschriftung(pnlMenu, plan::Label4, modell_);
    Label5 = neueBeschriftung(pnlMenu, plan::Label5, modell_);
    Label6 = neueBeschriftung(pnlMenu, plan::Label6, modell_);
    imgEntwickler = neuesBild(pnlMenu, plan::imgEntwickler);
    imgLogo = neuesBild(pnlMenu, plan::imgLogo);
    pnlSpielstarten = neuesPanel(pnlMenu, plan::pnlSpielstarten, modell_);
    imgSpielstarten = neuesBild(pnlSpielstarten, plan::imgSpielstarten);
    pnlHighscores = neuesPanel(pnlMenu, plan::pnlHighscores, modell_);
    imgHighscores = neuesBild(pnlHighscores, plan::imgHighscores);
    pnlCredits = neuesPanel(pnlMenu, plan::pnlCredits, modell_);
    imgCredits = neuesBild(pnlCredits, plan::imgCredits);
    pnlBeenden = neuesPanel(pnlMenu, plan::pnlBeenden, modell_);
    imgBeenden = neuesBild(pnlBeenden, plan::imgBeenden);
    // The menu is the first screen: its pictures decode beside the rest of the construction.
    menueVorlauf_ = Bild::dekodiereVoraus(
        {imgMenu, imgEntwickler, imgLogo, imgSpielstarten, imgHighscores, imgCredits, imgBeenden},
        devicePixelRatioF());

    pnlGameover = neuesPanel(this, plan::pnlGameover, modell_);
    imgGameover = neuesBild(pnlGameover, plan::imgGameover);

    pnlHighscore = neuesPanel(this, plan::pnlHighscore, modell_);
    imgHighscore = neuesBild(pnlHighscore, plan::imgHighscore);
    pnlHighscoreSpeichern = neuesPanel(pnlHighscore, plan::pnlHighscoreSpeichern, modell_);
    imgHighscoreSpeichern = neuesBild(pnlHighscoreSpeichern, plan::imgHighscoreSpeichern);

    pnlHilfe = neuesPanel(this, plan::pnlHilfe, modell_);
    imgHilfe = neuesBild(pnlHilfe, plan::imgHilfe);
    pnlZurueck = neuesPanel(this, plan::pnlZurueck, modell_);
    imgZurueck = neuesBild(pnlZurueck, plan::imgZurueck);
    pnlHilfeButton = neuesPanel(this, plan::pnlHilfeButton, modell_);
    imgHilfeButton = neuesBild(pnlHilfeButton, plan::imgHilfeButton);
    const QString hilfe = QString::fromUtf8(plan::knopfVon(plan::imgHilfeButton).name);
    pnlHilfeButton->setToolTip(hilfe);
    imgHilfeButton->setToolTip(hilfe);

    Timer1 = neuerTimer(this, "Timer1", modell_.Timer1());
    tmrCredits = neuerTimer(this, "tmrCredits", modell_.tmrCredits());
    tmrGameover = neuerTimer(this, "tmrGameover", modell_.tmrGameover());
}

Bild* TdieGUI::bildVon(const Bauteil& plan) const {
    if (auto* bild = findChild<Bild*>(QLatin1String(plan.name))) {
        return bild;
    }
    throw std::logic_error(std::string("no picture named ") + plan.name);
}

// Runs once: at the end of the constructor, or after the first frame or before the first input.
void TdieGUI::vollendeAufbau() {
    for (Beschriftung* beschriftung : findChildren<Beschriftung*>()) {
        beschriftung->passeAn();
    }
    erzeugeFeld();
    erzeugeNamensfeld();
    spiegle();
}
