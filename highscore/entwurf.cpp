#include "entwurf.h"

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// mkostemp replaces these six characters with letters and digits.
constexpr std::string_view platzhalter = "XXXXXX";

constexpr auto entwurfsalter = std::chrono::minutes(10);

fs::path ordnerVon(const std::string& ziel) {
    const fs::path pfad(ziel);
    return pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
}

bool istEntwurfsname(std::string_view name, std::string_view praefix) {
    if (name.size() != praefix.size() + platzhalter.size() || !name.starts_with(praefix)) {
        return false;
    }
    for (const char zeichen : name.substr(praefix.size())) {
        if (!std::isalnum(static_cast<unsigned char>(zeichen))) {
            return false;
        }
    }
    return true;
}

} // namespace

Entwurf::Entwurf(const std::string& ziel)
    : pfad_(ziel + '.' + std::string(platzhalter)), datei_(::mkostemp(pfad_.data(), O_CLOEXEC)) {}

Entwurf::~Entwurf() {
    if (angelegt_ && !umbenannt_) {
        ::unlink(pfad_.c_str());
    }
}

bool Entwurf::setzeRechte(mode_t rechte) {
    return ::fchmod(datei_.fd(), rechte) == 0;
}

bool Entwurf::schreiben(std::string_view text) {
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

bool Entwurf::umbenennen(const std::string& ziel) {
    umbenannt_ = ::rename(pfad_.c_str(), ziel.c_str()) == 0;
    return umbenannt_;
}

void alteEntwuerfeEntfernen(const std::string& ziel) {
    const std::string praefix = fs::path(ziel).filename().string() + '.';
    const auto grenze = fs::file_time_type::clock::now() - entwurfsalter;
    std::error_code fehler;
    for (fs::directory_iterator eintrag(ordnerVon(ziel), fehler);
         !fehler && eintrag != fs::end(eintrag); eintrag.increment(fehler)) {
        if (!istEntwurfsname(eintrag->path().filename().string(), praefix)) {
            continue;
        }
        std::error_code artFehler;
        std::error_code zeitFehler;
        const bool regulaer = eintrag->symlink_status(artFehler).type() == fs::file_type::regular;
        const auto geschrieben = eintrag->last_write_time(zeitFehler);
        if (regulaer && !artFehler && !zeitFehler && geschrieben < grenze) {
            std::error_code ignoriert;
            fs::remove(eintrag->path(), ignoriert);
        }
    }
}

bool ordnerSichern(const std::string& ziel) {
    const Deskriptor ordner(::open(ordnerVon(ziel).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!ordner.offen()) {
        return false;
    }
    // Some file systems cannot flush a folder; there is nothing more to do on them.
    return ::fsync(ordner.fd()) == 0 || errno == EINVAL;
}
