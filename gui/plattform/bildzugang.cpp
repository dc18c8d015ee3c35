#include "bildzugang.h"

#include "bild.h"

namespace {

constexpr const char* rollenEigenschaft = "falbrikZugangsrolle";

} // namespace

Bildzugang::Bildzugang(Bild* bild) : QAccessibleWidget(bild) {}

// Qt asks with the name of each class of the object in turn, its own first. A picture that is
// being destroyed is asked for as a plain QWidget, which stays Qt's, so no interface outlives
// its picture.
QAccessibleInterface* Bildzugang::fabrik(const QString& klasse, QObject* objekt) {
    if (klasse != QLatin1String(Bild::staticMetaObject.className())) {
        return nullptr;
    }
    return new Bildzugang(static_cast<Bild*>(objekt));
}

void Bildzugang::setzeRolle(Bild* bild, QAccessible::Role rolle) {
    bild->setProperty(rollenEigenschaft, static_cast<int>(rolle));
}

Bild* Bildzugang::bild() const {
    return static_cast<Bild*>(widget());
}

QAccessible::Role Bildzugang::role() const {
    const QVariant rolle = bild()->property(rollenEigenschaft);
    return rolle.isValid() ? static_cast<QAccessible::Role>(rolle.toInt())
                           : QAccessibleWidget::role();
}

QStringList Bildzugang::actionNames() const {
    return role() == QAccessible::PushButton ? QStringList{pressAction()} : QStringList{};
}

// Nothing else: Qt's own action would move the keyboard focus to the picture when asked.
void Bildzugang::doAction(const QString& aktion) {
    if (aktion == pressAction() && role() == QAccessible::PushButton) {
        bild()->klicke();
    }
}
