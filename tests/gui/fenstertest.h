#pragma once

#include "festerzufall.h"
#include "meldungsrekorder.h"
#include "spiegelndeanzeige.h"
#include "spielordner.h"
#include "tdiegui.h"

#include <gtest/gtest.h>
#include <memory>

// A real main window built in a fresh working directory, dealing only O pieces (type 3), with
// message boxes recorded instead of shown.
class FensterTest : public testing::Test {
protected:
    static constexpr int typO = 3;

    Spielordner ordner;
    Meldungsrekorder rekorder;
    TdieGUI fenster{std::make_unique<FesterZufall>(typO)};

    SpiegelndeAnzeige anzeige{fenster};

    Steuerung& steuerung() { return fenster.modell().steuerung(); }
};
