/*
 * Collects pictures in order and finds them by name with a linear search; of two with the same
 * name, the first added wins.
 */
#include "bildsatz.h"

#include <algorithm>
#include <stdexcept>

namespace artwork {

void Bildsatz::hinzu(Bild bild) {
    bilder_.push_back(std::move(bild));
}

void Bildsatz::hinzu(std::vector<Bild> bilder) {
    for (Bild& bild : bilder) {
        hinzu(std::move(bild));
    }
}

// A later hinzu may move the pictures and invalidate the returned reference.
const QImage& Bildsatz::operator[](const QString& name) const {
    const auto treffer =
        std::find_if(bilder_.begin(), bilder_.end(), [&](const Bild& b) { return b.name == name; });
    if (treffer == bilder_.end()) {
        throw std::runtime_error("no picture named " + name.toStdString());
    }
    return treffer->pixel;
}

} // namespace artwork
