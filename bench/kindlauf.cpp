/*
 * Runs a program as a child process and gathers its output and resource use. Kindlauf::starte
 * joins the steps: it opens a pipe, forks, reads until the output ends, waits for the child and
 * cuts the text into lines, which werte later searches for numbers. starteKind and warteAufKind
 * also work alone for a caller that needs no output.
 */
#include "kindlauf.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// For the forked child alone: _exit leaves out the exit handlers and the buffered output inherited
// from the parent, which exit would run and write a second time.
[[noreturn]] void kindScheitert(const char* was) {
    std::fprintf(stderr, "%s: %s\n", was, std::strerror(errno));
    _exit(127);
}

std::string liesAlles(int fd) {
    std::string text;
    char puffer[4096];
    for (;;) {
        const ssize_t n = read(fd, puffer, sizeof puffer);
        if (n > 0) {
            text.append(puffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            return text;
        }
    }
}

} // namespace

pid_t starteKind(const Aufruf& aufruf, int ausgabe) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(aufruf.programm.c_str()));
    for (const std::string& argument : aufruf.argumente) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    const pid_t kind = fork();
    if (kind < 0) {
        throw std::runtime_error("fork failed");
    }
    if (kind == 0) {
        if (ausgabe != -1 && dup2(ausgabe, STDOUT_FILENO) < 0) {
            kindScheitert("dup2");
        }
        // Comes before execv, so a relative program path is looked up from ordner.
        if (chdir(aufruf.ordner.c_str()) != 0) {
            kindScheitert(aufruf.ordner.c_str());
        }
        for (const auto& [name, wert] : aufruf.umgebung) {
            setenv(name.c_str(), wert.c_str(), 1);
        }
        execv(aufruf.programm.c_str(), argv.data());
        kindScheitert(aufruf.programm.c_str());
    }
    return kind;
}

int warteAufKind(pid_t kind, long& spitzenSpeicherKb, std::chrono::microseconds& rechenzeit) {
    int status = 0;
    rusage verbrauch{};
    while (wait4(kind, &status, 0, &verbrauch) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("wait4 failed");
        }
    }
    spitzenSpeicherKb = verbrauch.ru_maxrss;
    // Seconds and microseconds are added up apart and may carry: 0.7 s user and 0.6 s system give
    // 1300000 microseconds, which is still 1.3 s.
    rechenzeit = std::chrono::seconds(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
                 std::chrono::microseconds(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec);
    return status;
}

Kindlauf Kindlauf::starte(const Aufruf& aufruf) {
    int rohr[2];
    if (pipe(rohr) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t kind = starteKind(aufruf, rohr[1]);
    // The parent's copy of the write end has to go first, or read would never report the end of
    // the output. Reading then comes before the wait, since a child blocked on a full pipe would
    // never end.
    close(rohr[1]);
    const std::string ausgabe = liesAlles(rohr[0]);
    close(rohr[0]);

    Kindlauf lauf;
    const int status = warteAufKind(kind, lauf.spitzenSpeicherKb, lauf.rechenzeit);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(aufruf.programm + " did not end with exit code 0");
    }
    // A last line without a newline still counts, and a closing newline adds no empty one: "a\nb"
    // and "a\nb\n" both give two lines.
    for (std::size_t anfang = 0; anfang < ausgabe.size();) {
        std::size_t ende = ausgabe.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = ausgabe.size();
        }
        lauf.zeilen.push_back(ausgabe.substr(anfang, ende - anfang));
        anfang = ende + 1;
    }
    return lauf;
}

std::vector<long long> Kindlauf::werte(const std::string& schluessel) const {
    std::vector<long long> ergebnis;
    const std::string anfang = schluessel + ' ';
    for (const std::string& zeile : zeilen) {
        if (zeile.starts_with(anfang)) {
            ergebnis.push_back(std::atoll(zeile.c_str() + anfang.size()));
        }
    }
    return ergebnis;
}
