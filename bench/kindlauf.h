#pragma once

#include <chrono>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

// A measured program as the benchmark starts it: in the folder given, with some variables set on
// top of the benchmark's own environment.
struct Aufruf {
    using Umgebung = std::vector<std::pair<std::string, std::string>>;

    std::string programm;
    std::vector<std::string> argumente;
    std::string ordner;
    Umgebung umgebung;
};

// Forks and execs the program; ausgabe, if not -1, becomes its standard output.
/* throws std::runtime_error when the fork fails */
pid_t starteKind(const Aufruf& aufruf, int ausgabe);

// One run of a measured program to its end: its standard output as lines, its peak resident
// memory and processor time as the kernel counted them.
struct Kindlauf {
    std::vector<std::string> zeilen;
    long spitzenSpeicherKb = 0;
    /* user and system time together */
    std::chrono::microseconds rechenzeit{0};

    /* throws std::runtime_error when the child cannot start or does not end with code 0 */
    static Kindlauf starte(const Aufruf& aufruf);

    // The numbers of the lines that start with schluessel and a blank, in order.
    std::vector<long long> werte(const std::string& schluessel) const;
};

// Waits for the child's end. wait4 reports this child alone, where RUSAGE_CHILDREN would keep
// the largest of all runs.
/* throws std::runtime_error when waiting fails */
int warteAufKind(pid_t kind, long& spitzenSpeicherKb, std::chrono::microseconds& rechenzeit);
