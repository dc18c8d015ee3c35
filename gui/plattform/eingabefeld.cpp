#include "eingabefeld.h"

#include "tastencode.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopedValueRollback>
#include <algorithm>
#include <utility>

namespace {

// A character without an 8-bit code becomes '?', as in the 8-bit code page the game's
// filters were written for.
char achtBitZeichen(const QString& text) {
    const char16_t code = text.front().unicode();
    return text.size() == 1 && code <= 0xff ? static_cast<char>(code) : '?';
}

struct Aenderung {
    QString ankommend;
    bool leer;
};

// The text between what the old and the new text share at their start and at their end. Where a
// change could be read more than one way, this reading keeps the most of the old text.
Aenderung vergleiche(const QString& alt, const QString& neu) {
    const qsizetype kuerzer = std::min(alt.size(), neu.size());
    qsizetype vorne = 0;
    while (vorne < kuerzer && alt[vorne] == neu[vorne]) {
        ++vorne;
    }
    qsizetype hinten = 0;
    while (hinten < kuerzer - vorne &&
           alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten]) {
        ++hinten;
    }
    return {neu.mid(vorne, neu.size() - vorne - hinten), vorne + hinten == 0};
}

} // namespace

// Without an input method every character arrives as a key press and passes the filter.
Eingabefeld::Eingabefeld(QWidget* eltern) : QLineEdit(eltern) {
    setAttribute(Qt::WA_InputMethodEnabled, false);
    connect(this, &QLineEdit::textChanged, this, &Eingabefeld::pruefeAenderung);
}

void Eingabefeld::setzeZeichenfilter(Zeichenfilter filter) {
    filter_ = std::move(filter);
}

void Eingabefeld::setzeTextpruefung(Textpruefung pruefung) {
    pruefung_ = std::move(pruefung);
}

// Setting the text passes by any validator (the accessibility interface's text editing does just
// that), so every change is looked at once made, and a refused one is undone before the call
// that made it returns.
void Eingabefeld::pruefeAenderung(const QString& neu) {
    if (!ungeprueft_ && pruefung_) {
        const auto [ankommend, leer] = vergleiche(bisher_, neu);
        if (!pruefung_(ankommend, leer)) {
            const QScopedValueRollback rueckgaengig(ungeprueft_, true);
            setText(bisher_);
            return;
        }
    }
    bisher_ = neu;
}

void Eingabefeld::meldeDialogtaste(int taste) {
    if (Taste::reichtEingabefeldWeiter(taste)) {
        emit dialogTaste(taste);
    }
}

// Tab never reaches keyPressEvent: QWidget::event would move the focus with it first. It types
// nothing.
bool Eingabefeld::event(QEvent* ereignis) {
    if (ereignis->type() == QEvent::KeyPress) {
        const int taste = Taste::ausQt(static_cast<QKeyEvent*>(ereignis)->key());
        if (taste == Taste::tab) {
            meldeDialogtaste(taste);
            ereignis->accept();
            return true;
        }
    }
    return QLineEdit::event(ereignis);
}

void Eingabefeld::keyPressEvent(QKeyEvent* ereignis) {
    meldeDialogtaste(Taste::ausQt(ereignis->key()));
    // X11 gives Delete the text DEL, but it is an editing key like the arrows, not a character.
    if (!filter_ || ereignis->text().isEmpty() || ereignis->key() == Qt::Key_Delete) {
        QLineEdit::keyPressEvent(ereignis);
    } else if (const char zeichen = achtBitZeichen(ereignis->text()); filter_(zeichen)) {
        // The box takes the character that the filter saw, so nothing beyond 8 bits gets in.
        QKeyEvent gefiltert(ereignis->type(), ereignis->key(), ereignis->modifiers(),
                            QString(QChar::fromLatin1(zeichen)), ereignis->isAutoRepeat());
        const QScopedValueRollback getippt(ungeprueft_, true);
        QLineEdit::keyPressEvent(&gefiltert);
    }
    ereignis->accept();
}

// Qt leaves the focus on a hidden widget when nothing else can take it, and the window's key
// handlers would never hear a key again.
void Eingabefeld::hideEvent(QHideEvent* ereignis) {
    QLineEdit::hideEvent(ereignis);
    if (QApplication::focusWidget() == this) {
        window()->setFocus();
    }
}
