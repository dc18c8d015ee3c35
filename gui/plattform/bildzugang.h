#pragma once

#include <QAccessibleWidget>

class Bild;

// What a screen reader makes of a picture: a filler like any bare widget, unless it is given a
// role of its own. With the push-button role it can be pressed, and the press is a left click
// on it; with the notification role it is read out whenever it comes into view. A picture
// never takes the keyboard focus this way, so the keys stay the game's.
class Bildzugang : public QAccessibleWidget {
public:
    explicit Bildzugang(Bild* bild);

    // For QAccessible::installFactory.
    static QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt);
    // Holds whether or not a screen reader has asked for the picture yet.
    static void setzeRolle(Bild* bild, QAccessible::Role rolle);

    QAccessible::Role role() const override;
    QStringList actionNames() const override;
    void doAction(const QString& aktion) override;

private:
    Bild* bild() const;
};
