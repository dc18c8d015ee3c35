// The desktop window in the states the browser tests compare the browser edition with, in a
// fresh working directory, its clocks ticking only when told (none are here).
//   desktopfenster bilder <folder> <second>  the menu, the help and a game after 40 presses of
//                                            Down, as PNG files, dealing as a game started at
//                                            that second of the clock
//   desktopfenster liste                     the table's bytes from standard input as its file;
//                                            prints the highscore list's rows, name and score
//                                            each on a line of their own, in UTF-8, then the
//                                            file as it is afterwards
#include "anwendung.h"
#include "spielrunde.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdlib>
#include <ctime>
#include <iostream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

void speichere(Spielrunde& runde, const QString& ordner, const char* name) {
    if (!runde.fenster.grab().save(QDir(ordner).filePath(QString(name) + ".png"))) {
        throw std::runtime_error(std::string("cannot write ") + name);
    }
}

int bilder(const QString& ordner, std::time_t sekunde) {
    Spielrunde runde(std::make_unique<UhrZufall>(sekunde), Spielordner::Bilder::verweis);
    speichere(runde, ordner, "menue");
    runde.druecke(Qt::Key_F1);
    speichere(runde, ordner, "hilfe");
    runde.druecke(Qt::Key_F1);
    runde.zumSpiel();
    for (int i = 0; i < 40; ++i) {
        runde.druecke(Qt::Key_Down);
    }
    speichere(runde, ordner, "spiel");
    return EXIT_SUCCESS;
}

int liste() {
    const std::string tabelle{std::istreambuf_iterator<char>(std::cin), {}};
    Spielrunde runde(0, Spielordner::Bilder::verweis);
    runde.ordner.schreibe(Spielrunde::highscoreDatei, QByteArray::fromStdString(tabelle));
    runde.zurListe();
    for (const auto& zeile : runde.fenster.lblHighscoreListe) {
        if (zeile[0]->isVisible()) {
            std::cout << zeile[0]->text().toStdString() << '\n'
                      << zeile[1]->text().toStdString() << '\n';
        }
    }
    QFile datei(Spielrunde::highscoreDatei);
    if (!datei.open(QIODevice::ReadOnly)) {
        throw std::runtime_error("the table is gone");
    }
    std::cout << "--\n" << datei.readAll().toStdString();
    return EXIT_SUCCESS;
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Anwendung anwendung(argc, argv);
    const std::string art = argc > 1 ? argv[1] : "";
    try {
        if (art == "bilder" && argc == 4) {
            return bilder(QString::fromLocal8Bit(argv[2]), std::strtoll(argv[3], nullptr, 10));
        }
        if (art == "liste" && argc == 2) {
            return liste();
        }
    } catch (const std::exception& fehler) {
        std::cerr << "desktopfenster: " << fehler.what() << '\n';
        return EXIT_FAILURE;
    }
    std::cerr << "usage: desktopfenster bilder <folder> <second> | desktopfenster liste\n";
    return EXIT_FAILURE;
}
