/*
 * Puts new file text in place in steps: the constructor creates a draft beside the target, then
 * setzeRechte, schreiben and umbenennen follow in that order, and ordnerSichern flushes the folder
 * last. schreiben closes the descriptor, so the permissions must be set before it. The destructor
 * unlinks a draft that was created but not renamed, which covers an early exit at any step.
 */
#include "entwurf.h"

#include "zeichen.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

// mkostemp replaces these six characters with ASCII letters and digits.
constexpr std::string_view platzhalter = "XXXXXX";

constexpr auto entwurfsalter = std::chrono::minutes(10);

fs::path ordnerVon(const std::string& ziel) {
    const fs::path pfad(ziel);
    // A bare file name has no parent path, and an empty path could be neither listed nor opened,
    // so it becomes ".".
    return pfad.has_parent_path() ? pfad.parent_path() : fs::path(".");
}

// A draft's name up to its placeholder.
std::string entwurfsPraefix(const std::string& ziel) {
    return '.' + fs::path(ziel).filename().string() + ".entwurf-";
}

bool istEntwurfsname(std::string_view name, std::string_view praefix) {
    // The length is compared first, which keeps the iterator offset below within the name.
    return name.size() == praefix.size() + platzhalter.size() && name.starts_with(praefix) &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(praefix.size()), name.end(),
                       istBuchstabeOderZiffer);
}

bool istAlteRegulaereDatei(const fs::path& pfad) {
    struct stat art {};
    return ::lstat(pfad.c_str(), &art) == 0 && S_ISREG(art.st_mode) &&
           std::chrono::system_clock::from_time_t(art.st_mtime) <
               std::chrono::system_clock::now() - entwurfsalter;
}

} // namespace

// mkostemp overwrites the placeholder inside pfad_ itself, so pfad_ must be declared before datei_
// and afterwards holds the draft's real name.
Entwurf::Entwurf(const std::string& ziel)
    : pfad_((ordnerVon(ziel) / entwurfsPraefix(ziel)).string() + std::string(platzhalter)),
      datei_(::mkostemp(pfad_.data(), O_CLOEXEC)) {}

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
        // A write may take only part of the text, so the loop goes on with the rest; a result of 0
        // counts as failure, or it could spin for ever.
        if (geschrieben <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(geschrieben));
    }
    // Must succeed before the rename, otherwise a power loss could leave the target's name on
    // incomplete content.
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
    const std::string praefix = entwurfsPraefix(ziel);
    std::error_code fehler;
    for (fs::directory_iterator eintrag(ordnerVon(ziel), fehler);
         !fehler && eintrag != fs::end(eintrag); eintrag.increment(fehler)) {
        const fs::path& pfad = eintrag->path();
        if (istEntwurfsname(pfad.filename().string(), praefix) && istAlteRegulaereDatei(pfad)) {
            ::unlink(pfad.c_str());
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
