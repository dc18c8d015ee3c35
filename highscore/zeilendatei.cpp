#include "zeilendatei.h"

#include "deskriptor.h"
#include "entwurf.h"
#include "fehler.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// A file that does not exist, as opposed to a dangling link, which is refused.
bool fehltGanz(const std::string& pfad) {
    struct stat eintrag {};
    return ::lstat(pfad.c_str(), &eintrag) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// The path itself, or for a link the file it finally leads to, so that a write replaces the
// table there and the link stays; nothing for a link that leads nowhere.
std::optional<std::string> endziel(const std::string& pfad) {
    struct stat eintrag {};
    if (::lstat(pfad.c_str(), &eintrag) != 0 || !S_ISLNK(eintrag.st_mode)) {
        return pfad;
    }
    const std::unique_ptr<char, decltype(&std::free)> ziel(::realpath(pfad.c_str(), nullptr),
                                                           &std::free);
    if (!ziel) {
        return std::nullopt;
    }
    return std::string(ziel.get());
}

// A file the player has made read-only must stay as it is, although the rename alone would
// replace it.
bool istSchreibgeschuetzt(const std::string& pfad) {
    return ::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0;
}

} // namespace

std::vector<std::string> Zeilendatei::lesen() const {
    const Fehler nichtLesbar("Cannot open file " + pfad_);
    // Non-blocking, so that a FIFO cannot hold the game in open(); the type is checked on the
    // open file, after every link was followed.
    Deskriptor datei(::open(pfad_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    if (!datei.offen()) {
        if ((errno == ENOENT || errno == ENOTDIR) && fehltGanz(pfad_)) {
            return {};
        }
        throw nichtLesbar;
    }
    struct stat art {};
    if (::fstat(datei.fd(), &art) != 0 || !S_ISREG(art.st_mode)) {
        throw nichtLesbar;
    }
    std::string text;
    char puffer[4096];
    for (;;) {
        const ssize_t gelesen = ::read(datei.fd(), puffer, sizeof puffer);
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            throw nichtLesbar;
        }
        if (gelesen == 0) {
            return zerlegen(text);
        }
        text.append(puffer, static_cast<std::size_t>(gelesen));
        // Checked while reading, since a file can grow after any look at its size.
        if (text.size() > hoechstgroesse) {
            throw nichtLesbar;
        }
    }
}

void Zeilendatei::schreiben(const std::vector<std::string>& zeilen) const {
    const Fehler nichtErstellbar("Cannot create file " + pfad_);
    const std::optional<std::string> ziel = endziel(pfad_);
    if (!ziel) {
        throw nichtErstellbar;
    }
    struct stat bisher {};
    const bool vorhanden = ::stat(ziel->c_str(), &bisher) == 0;
    if (vorhanden && (!S_ISREG(bisher.st_mode) || istSchreibgeschuetzt(*ziel))) {
        throw nichtErstellbar;
    }
    alteEntwuerfeEntfernen(*ziel);
    Entwurf entwurf(*ziel);
    if (!entwurf.angelegt() || !entwurf.setzeRechte(vorhanden ? bisher.st_mode & 0777 : 0644)) {
        throw nichtErstellbar;
    }
    if (!entwurf.schreiben(verbinden(zeilen))) {
        throw Fehler("Stream write error");
    }
    if (!entwurf.umbenennen(*ziel)) {
        throw nichtErstellbar;
    }
    if (!ordnerSichern(*ziel)) {
        throw Fehler("Stream write error");
    }
}

std::vector<std::string> Zeilendatei::zerlegen(std::string_view text) {
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find_first_of("\r\n");
        zeilen.emplace_back(text.substr(0, ende));
        if (ende == std::string_view::npos) {
            break;
        }
        const bool crlf = text.substr(ende, 2) == "\r\n";
        text.remove_prefix(ende + (crlf ? 2 : 1));
    }
    return zeilen;
}

std::string Zeilendatei::verbinden(const std::vector<std::string>& zeilen) {
    std::string text;
    for (const auto& zeile : zeilen) {
        text += zeile;
        text += "\r\n";
    }
    return text;
}
