#include "anwendung.h"

#include <gtest/gtest.h>

// Widgets need an application object before the first test; the real one, so that its error
// display and its termination are the ones under test. Without a display the tests run on Qt's
// offscreen platform (ctest sets it too; test discovery at build time relies on this default).
int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    Anwendung anwendung(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
