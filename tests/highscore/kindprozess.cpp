/*
 * Runs a task in a forked child and carries its error text back through a pipe. The child writes
 * the text of a caught exception and leaves with _exit; the parent reads to the end, reaps it and
 * derives vorbereitet from the exit status.
 */
#include "kindprozess.h"

#include "fehler.h"

#include <grp.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Exit status for a vorbereitung that returned false; a child whose task threw still exits with 0.
constexpr int nichtVorbereitet = 77;

void melde(int ausgang, const std::string& text) {
    std::string_view rest = text;
    while (!rest.empty()) {
        const ssize_t geschrieben = ::write(ausgang, rest.data(), rest.size());
        if (geschrieben <= 0) {
            break;
        }
        rest.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
}

} // namespace

Kindergebnis imKindprozess(const std::function<bool()>& vorbereitung,
                           const std::function<void()>& auftrag) {
    int rohr[2];
    if (::pipe(rohr) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t kind = ::fork();
    if (kind < 0) {
        throw std::runtime_error("fork failed");
    }
    if (kind == 0) {
        ::close(rohr[0]);
        if (!vorbereitung()) {
            ::_exit(nichtVorbereitet);
        }
        try {
            auftrag();
        } catch (const Fehler& fehler) {
            melde(rohr[1], fehler.what());
        } catch (const std::exception& anderer) {
            melde(rohr[1], std::string("unexpected exception: ") + anderer.what());
        }
        ::_exit(0);
    }
    ::close(rohr[1]);
    Kindergebnis ergebnis;
    char puffer[256];
    ssize_t gelesen = 0;
    // Reading comes before waitpid: a text larger than the pipe holds would otherwise block the
    // child in write and the parent in waitpid.
    while ((gelesen = ::read(rohr[0], puffer, sizeof puffer)) > 0) {
        ergebnis.fehler.append(puffer, static_cast<std::size_t>(gelesen));
    }
    ::close(rohr[0]);
    int status = 0;
    ::waitpid(kind, &status, 0);
    if (!WIFEXITED(status)) {
        throw std::runtime_error("the child process died");
    }
    ergebnis.vorbereitet = WEXITSTATUS(status) != nichtVorbereitet;
    return ergebnis;
}

bool alsGewoehnlicherNutzer() {
    if (::geteuid() != 0) {
        return true;
    }
    constexpr uid_t niemand = 65534;
    // Groups first, user last: after setuid the process lacks the right to change the others.
    return ::setgroups(0, nullptr) == 0 && ::setgid(niemand) == 0 && ::setuid(niemand) == 0;
}
