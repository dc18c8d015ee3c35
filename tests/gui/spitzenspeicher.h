#pragma once

#include <fstream>
#include <string>

// How far the process's resident memory rose above where it stood when the object was made: the
// kernel's high-water mark, reset at construction. Linux only.
class Spitzenspeicher {
public:
    Spitzenspeicher() {
        std::ofstream("/proc/self/clear_refs") << "5";
        vorher_ = wert("VmRSS:");
    }

    long anstiegInMB() const { return (wert("VmHWM:") - vorher_) / 1024; }

private:
    /* in KB, from /proc/self/status */
    static long wert(const std::string& schluessel) {
        std::ifstream status("/proc/self/status");
        std::string wort;
        while (status >> wort) {
            if (wort == schluessel) {
                long kb = 0;
                status >> kb;
                return kb;
            }
        }
        return 0;
    }

    long vorher_ = 0;
};
