/*
 * The default constructor passes the current second to the other, which alone seeds the generator.
 */
#include "zufall.h"

UhrZufall::UhrZufall() : UhrZufall(std::time(nullptr)) {}

UhrZufall::UhrZufall(std::time_t sekunde)
    : generator_(static_cast<std::mt19937::result_type>(sekunde)) {}

unsigned int UhrZufall::naechste() {
    return static_cast<unsigned int>(generator_());
}
