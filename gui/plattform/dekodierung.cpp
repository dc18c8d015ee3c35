/*
 * Wraps one decoding in a task that runs here or wherever it is handed.
 */
#include "dekodierung.h"

#include <utility>

Dekodierung::Dekodierung(std::function<QImage()> arbeit)
    : arbeit_(std::move(arbeit)), ergebnis_(arbeit_.get_future()) {}

QImage Dekodierung::hole() {
    if (arbeit_.valid()) {
        ort_ = Ort::ersterBedarf;
        arbeit_();
    }
    // get() empties the future even when it throws, so offen() turns false.
    return ergebnis_.get();
}

void Dekodierung::gibAb(Auftraege& auftraege) {
    if (arbeit_.valid()) {
        ort_ = Ort::vorlauf;
        auftraege.push_back(std::move(arbeit_));
    }
}
