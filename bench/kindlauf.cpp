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

Kindlauf Kindlauf::starte(const std::string& programm, const std::vector<std::string>& argumente,
                          const std::string& ordner, const Umgebung& umgebung) {
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(programm.c_str()));
    for (const std::string& argument : argumente) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    argv.push_back(nullptr);

    int rohr[2];
    if (pipe(rohr) != 0) {
        throw std::runtime_error("pipe failed");
    }
    Kindlauf lauf;
    lauf.beginn = std::chrono::steady_clock::now();
    const pid_t kind = fork();
    if (kind < 0) {
        throw std::runtime_error("fork failed");
    }
    if (kind == 0) {
        close(rohr[0]);
        if (dup2(rohr[1], STDOUT_FILENO) < 0) {
            kindScheitert("dup2");
        }
        if (chdir(ordner.c_str()) != 0) {
            kindScheitert(ordner.c_str());
        }
        for (const auto& [name, wert] : umgebung) {
            setenv(name.c_str(), wert.c_str(), 1);
        }
        execv(programm.c_str(), argv.data());
        kindScheitert(programm.c_str());
    }
    close(rohr[1]);
    const std::string ausgabe = liesAlles(rohr[0]);
    close(rohr[0]);

    // wait4 reports this child alone, where RUSAGE_CHILDREN would keep the largest of all runs.
    int status = 0;
    rusage verbrauch{};
    while (wait4(kind, &status, 0, &verbrauch) < 0) {
        if (errno != EINTR) {
            throw std::runtime_error("wait4 failed");
        }
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        throw std::runtime_error(programm + " did not end with exit code 0");
    }
    lauf.spitzenSpeicherKb = verbrauch.ru_maxrss;
    lauf.rechenzeit =
        std::chrono::seconds(verbrauch.ru_utime.tv_sec + verbrauch.ru_stime.tv_sec) +
        std::chrono::microseconds(verbrauch.ru_utime.tv_usec + verbrauch.ru_stime.tv_usec);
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
