#pragma once

#include "bild.h"

#include <vector>

// The pictures made so far, in the order they were made.
class Bildsatz {
public:
    void hinzu(Bild bild);
    void hinzu(std::vector<Bild> bilder);
    /* throws when no picture of that name exists */
    const QImage& operator[](const QString& name) const;
    const std::vector<Bild>& alle() const { return bilder_; }
    std::vector<Bild>& alle() { return bilder_; }

private:
    std::vector<Bild> bilder_;
};
