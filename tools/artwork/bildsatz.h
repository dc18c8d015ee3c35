#pragma once

#include "bild.h"

#include <vector>

namespace artwork {

// The pictures made so far, in the order they were made, all drawn at one density.
class Bildsatz {
public:
    /* dichte 1 or 2 */
    explicit Bildsatz(int dichte) : dichte_(dichte) {}

    int dichte() const { return dichte_; }
    void hinzu(Bild bild);
    void hinzu(std::vector<Bild> bilder);
    /* throws when no picture of that name exists */
    const QImage& operator[](const QString& name) const;
    const std::vector<Bild>& alle() const { return bilder_; }
    std::vector<Bild>& alle() { return bilder_; }

private:
    int dichte_;
    std::vector<Bild> bilder_;
};

} // namespace artwork
