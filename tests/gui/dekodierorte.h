#pragma once

#include "bild.h"

#include <QWidget>
#include <algorithm>
#include <string>
#include <vector>

inline std::string alsText(Dekodierung::Ort ort) {
    switch (ort) {
    case Dekodierung::Ort::vorlauf:
        return "ahead";
    case Dekodierung::Ort::ersterBedarf:
        return "at first use";
    case Dekodierung::Ort::nirgends:
        break;
    }
    return "nowhere";
}

// Where a control's picture given as a JPEG and its twin were decoded: "ahead, twin nowhere".
inline std::string dekodierorte(const Bild& bild) {
    return alsText(bild.dekodierort()) + ", twin " + alsText(bild.zwilling().dekodierort());
}

// The picture controls beneath fenster of which anything was decoded or handed to the worker,
// each as "<name>: <dekodierorte>", sorted.
inline std::vector<std::string> dekodierteBilder(const QWidget& fenster) {
    std::vector<std::string> bilder;
    for (const Bild* bild : fenster.findChildren<Bild*>()) {
        if (bild->dekodierort() != Dekodierung::Ort::nirgends ||
            bild->zwilling().dekodierort() != Dekodierung::Ort::nirgends) {
            bilder.push_back(bild->objectName().toStdString() + ": " + dekodierorte(*bild));
        }
    }
    std::sort(bilder.begin(), bilder.end());
    return bilder;
}
