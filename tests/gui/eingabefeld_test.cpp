#include "eingabefeld.h"
#include "tastencode.h"

#include <QKeyEvent>
#include <QTest>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Counts the keys that would reach the window if the box let them through.
class Elternfenster : public QWidget {
public:
    int tasten = 0;

protected:
    void keyPressEvent(QKeyEvent* /*ereignis*/) override { ++tasten; }
};

struct Aufbau {
    Elternfenster eltern;
    Eingabefeld* feld;
    std::vector<int> dialogTasten;
    std::string gefiltert;

    Aufbau() : feld(new Eingabefeld(&eltern)) {
        feld->setMaxLength(20);
        QObject::connect(feld, &Eingabefeld::dialogTaste,
                         [this](int taste) { dialogTasten.push_back(taste); });
    }
};

void tippe(QWidget* feld, Qt::Key taste, const QString& text) {
    QTest::sendKeyEvent(QTest::Click, feld, taste, text, Qt::NoModifier);
}

} // namespace

TEST(Eingabefeld, KeepsEveryKeyAndReportsOnlyEscapeTabAndReturnAsDialogKeys) {
    struct Fall {
        const char* name;
        Qt::Key taste;
        QString text;
        QString inhalt;
        std::vector<int> dialogTasten;
    };
    const std::vector<Fall> faelle = {
        {"a letter is typed", Qt::Key_H, "h", "abh", {}},
        {"F1 stays in the box", Qt::Key_F1, "", "ab", {}},
        {"an arrow moves the caret only", Qt::Key_Left, "", "ab", {}},
        {"Escape", Qt::Key_Escape, "\x1b", "ab", {Taste::escape}},
        {"Return", Qt::Key_Return, "\r", "ab", {Taste::eingabe}},
        {"Tab", Qt::Key_Tab, "\t", "ab", {Taste::tab}},
    };
    for (const Fall& fall : faelle) {
        Aufbau aufbau;
        aufbau.feld->setText("ab");
        tippe(aufbau.feld, fall.taste, fall.text);
        EXPECT_EQ(aufbau.feld->text(), fall.inhalt) << fall.name;
        EXPECT_EQ(aufbau.dialogTasten, fall.dialogTasten) << fall.name;
        EXPECT_EQ(aufbau.eltern.tasten, 0) << fall.name;
    }
}

TEST(Eingabefeld, PassesEachCharacterAsEightBitCodeThroughTheFilter) {
    Aufbau aufbau;
    aufbau.feld->setzeZeichenfilter([&](char zeichen) {
        aufbau.gefiltert.push_back(zeichen);
        return zeichen != 'x' && zeichen != '\xe4';
    });
    tippe(aufbau.feld, Qt::Key_A, "a");
    tippe(aufbau.feld, Qt::Key_X, "x");
    tippe(aufbau.feld, Qt::Key_Adiaeresis, QString::fromUtf8("ä"));
    tippe(aufbau.feld, Qt::Key_unknown, QString::fromUtf8("€"));
    tippe(aufbau.feld, Qt::Key_Right, "");
    tippe(aufbau.feld, Qt::Key_B, "b");

    EXPECT_EQ(aufbau.gefiltert, std::string("ax\xe4?b"));
    EXPECT_EQ(aufbau.feld->text(), "a?b");
    EXPECT_EQ(aufbau.eltern.tasten, 0);
}
