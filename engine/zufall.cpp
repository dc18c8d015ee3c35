#include "zufall.h"

#include <ctime>

UhrZufall::UhrZufall() : generator_(static_cast<std::mt19937::result_type>(std::time(nullptr))) {}

unsigned int UhrZufall::naechste() {
    return static_cast<unsigned int>(generator_());
}
