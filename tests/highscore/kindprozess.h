#pragma once

#include <functional>
#include <string>

// The outcome of a task run in a forked child, so that it can lower its own rights or limits
// without touching the test process.
struct Kindergebnis {
    bool vorbereitet = false; // false: the child could not take on the rights or limits
    std::string fehler;       // the text of the Fehler the task threw, empty if none
};

// WebAssembly has no fork(), so a test that needs a child skips there.
#ifdef __EMSCRIPTEN__
constexpr bool mitKindprozessen = false;
#else
constexpr bool mitKindprozessen = true;
#endif

// vorbereitung returns false when it cannot set the child up.
Kindergebnis imKindprozess(const std::function<bool()>& vorbereitung,
                           const std::function<void()>& auftrag);

// Runs the child as an ordinary user when the tests run as root, who would pass every
// permission check.
bool alsGewoehnlicherNutzer();
