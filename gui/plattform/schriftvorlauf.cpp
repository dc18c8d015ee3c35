/*
 * Runs FcInit on a thread joined by the destructor at the latest, as destroying a joinable
 * std::thread terminates the program.
 */
#include "schriftvorlauf.h"

#include <fontconfig/fontconfig.h>

Schriftvorlauf::Schriftvorlauf() : faden_([] { FcInit(); }) {}

Schriftvorlauf::~Schriftvorlauf() {
    abwarten();
}

void Schriftvorlauf::abwarten() {
    if (faden_.joinable()) {
        faden_.join();
    }
}
