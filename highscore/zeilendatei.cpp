#include "zeilendatei.h"

#include "fehler.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

class Deskriptor {
public:
    explicit Deskriptor(int fd) : fd_(fd) {}
    ~Deskriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Deskriptor(const Deskriptor&) = delete;
    Deskriptor& operator=(const Deskriptor&) = delete;

    int fd() const { return fd_; }
    bool offen() const { return fd_ >= 0; }
    // close() can report a write that failed late, so its answer counts.
    bool schliessen() { return ::close(std::exchange(fd_, -1)) == 0; }

private:
    int fd_;
};

// The new text goes to a uniquely named file in the target's folder, because only a rename
// within one file system replaces the target atomically. Removed again unless renamed.
class Entwurf {
public:
    explicit Entwurf(const std::string& ziel)
        : pfad_(ziel + ".XXXXXX"), datei_(::mkstemp(pfad_.data())) {}
    ~Entwurf() {
        if (angelegt_ && !umbenannt_) {
            ::unlink(pfad_.c_str());
        }
    }
    Entwurf(const Entwurf&) = delete;
    Entwurf& operator=(const Entwurf&) = delete;

    bool angelegt() const { return angelegt_; }
    bool setzeRechte(mode_t rechte) { return ::fchmod(datei_.fd(), rechte) == 0; }

    // All bytes written, flushed to the disk and closed.
    bool schreiben(std::string_view text) {
        while (!text.empty()) {
            const ssize_t geschrieben = ::write(datei_.fd(), text.data(), text.size());
            if (geschrieben < 0 && errno == EINTR) {
                continue;
            }
            if (geschrieben <= 0) {
                return false;
            }
            text.remove_prefix(static_cast<std::size_t>(geschrieben));
        }
        if (::fsync(datei_.fd()) != 0) {
            return false;
        }
        return datei_.schliessen();
    }

    bool umbenennen(const std::string& ziel) {
        umbenannt_ = ::rename(pfad_.c_str(), ziel.c_str()) == 0;
        return umbenannt_;
    }

private:
    std::string pfad_;
    Deskriptor datei_;
    bool angelegt_ = datei_.offen();
    bool umbenannt_ = false;
};

// A file the player has made read-only must stay as it is, although the rename alone would
// replace it.
bool istSchreibgeschuetzt(const std::string& pfad) {
    return ::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0;
}

} // namespace

std::vector<std::string> Zeilendatei::lesen() const {
    Deskriptor datei(::open(pfad_.c_str(), O_RDONLY | O_CLOEXEC));
    if (!datei.offen()) {
        if (errno == ENOENT || errno == ENOTDIR) {
            return {};
        }
        throw Fehler("Cannot open file " + pfad_);
    }
    std::string text;
    char puffer[4096];
    for (;;) {
        const ssize_t gelesen = ::read(datei.fd(), puffer, sizeof puffer);
        if (gelesen < 0 && errno == EINTR) {
            continue;
        }
        if (gelesen < 0) {
            throw Fehler("Cannot open file " + pfad_);
        }
        if (gelesen == 0) {
            return zerlegen(text);
        }
        text.append(puffer, static_cast<std::size_t>(gelesen));
    }
}

void Zeilendatei::schreiben(const std::vector<std::string>& zeilen) const {
    const Fehler nichtErstellbar("Cannot create file " + pfad_);
    struct stat bisher {};
    const bool vorhanden = ::stat(pfad_.c_str(), &bisher) == 0;
    if (vorhanden && istSchreibgeschuetzt(pfad_)) {
        throw nichtErstellbar;
    }
    Entwurf entwurf(pfad_);
    if (!entwurf.angelegt() || !entwurf.setzeRechte(vorhanden ? bisher.st_mode & 0777 : 0644)) {
        throw nichtErstellbar;
    }
    if (!entwurf.schreiben(verbinden(zeilen))) {
        throw Fehler("Stream write error");
    }
    if (!entwurf.umbenennen(pfad_)) {
        throw nichtErstellbar;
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
