#include "pruefziffer.h"

namespace {

// Base of the digit sum and modulus of both reductions.
constexpr int pruefmodul = 10;

} // namespace

int pruefzifferFuer(int punkte, std::string_view name) {
    int ziffernsumme = 0;
    for (int rest = punkte; rest > 0; rest /= pruefmodul) {
        ziffernsumme += rest % pruefmodul;
    }
    // Read as a signed byte, so that characters from 128 up give a negative remainder.
    const int erstesZeichen = name.empty() ? 0 : static_cast<signed char>(name.front());
    return ziffernsumme % pruefmodul + erstesZeichen % pruefmodul;
}
