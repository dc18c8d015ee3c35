#include "begrenztlesen.h"

#include "deskriptor.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// A path that leads nowhere at all, as opposed to a dangling link.
bool fehltGanz(const std::string& pfad) {
    struct stat eintrag {};
    return ::lstat(pfad.c_str(), &eintrag) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

} // namespace

Gelesen leseBegrenzt(const std::string& pfad, std::size_t hoechstgroesse) {
    // The type is checked on the open file, after every link was followed.
    Deskriptor datei(::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!datei.offen()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {fehltGanz(pfad) ? Gelesen::Art::fehlt : Gelesen::Art::keineDatei, {}};
        }
        return {Gelesen::Art::nichtLesbar, {}};
    }
    struct stat art {};
    if (::fstat(datei.fd(), &art) != 0) {
        return {Gelesen::Art::nichtLesbar, {}};
    }
    if (!S_ISREG(art.st_mode)) {
        return {Gelesen::Art::keineDatei, {}};
    }
    Gelesen gelesen{Gelesen::Art::inhalt, {}};
    char puffer[4096];
    for (;;) {
        const ssize_t anzahl = ::read(datei.fd(), puffer, sizeof puffer);
        if (anzahl < 0 && errno == EINTR) {
            continue;
        }
        if (anzahl < 0) {
            return {Gelesen::Art::nichtLesbar, {}};
        }
        if (anzahl == 0) {
            return gelesen;
        }
        gelesen.inhalt.append(puffer, static_cast<std::size_t>(anzahl));
        // Checked while reading, since a file can grow after any look at its size.
        if (gelesen.inhalt.size() > hoechstgroesse) {
            return {Gelesen::Art::zuGross, {}};
        }
    }
}
