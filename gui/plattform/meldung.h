#pragma once

#include <QMessageBox>
#include <QString>

// A modal message with a single OK button, as the application shows it.
struct Meldung {
    QString titel;
    QString text;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;

    bool operator==(const Meldung&) const = default;
};
