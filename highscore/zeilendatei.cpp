/*
 * Reads and replaces a whole file of lines. lesen fetches the bounded content and splits it with
 * zerlegen; schreiben resolves links, checks the target, then sends the text from verbinden
 * through an Entwurf that is renamed over the target. A failure before the rename leaves the old
 * file untouched, and the draft's destructor clears up.
 */
#include "zeilendatei.h"

#include "begrenztlesen.h"
#include "entwurf.h"
#include "fehler.h"

#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <optional>
#include <sys/stat.h>

namespace {

// The path itself, or for a link the file it finally leads to, so that a write replaces the
// table there and the link stays; nothing for a link that leads nowhere.
std::optional<std::string> endziel(const std::string& pfad) {
    struct stat eintrag {};
    // A path that does not exist yet is returned too, so that a first save can create the file.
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
    // AT_EACCESS asks with the effective user and group, the ones that opening a file would use.
    return ::faccessat(AT_FDCWD, pfad.c_str(), W_OK, AT_EACCESS) != 0;
}

} // namespace

std::vector<std::string> Zeilendatei::lesen() const {
    Gelesen gelesen = leseBegrenzt(pfad_, hoechstgroesse);
    switch (gelesen.art) {
    case Gelesen::Art::inhalt:
        return zerlegen(gelesen.inhalt);
    case Gelesen::Art::fehlt:
        return {};
    default:
        throw Fehler("Cannot open file " + pfad_);
    }
}

void Zeilendatei::schreiben(const std::vector<std::string>& zeilen) const {
    const Fehler abgelehnt(nichtErstellbar(pfad_));
    const std::optional<std::string> ziel = endziel(pfad_);
    if (!ziel) {
        throw abgelehnt;
    }
    struct stat bisher {};
    const bool vorhanden = ::stat(ziel->c_str(), &bisher) == 0;
    if (vorhanden && (!S_ISREG(bisher.st_mode) || istSchreibgeschuetzt(*ziel))) {
        throw abgelehnt;
    }
    alteEntwuerfeEntfernen(*ziel);
    Entwurf entwurf(*ziel);
    // mkostemp creates the draft for its owner alone, so the replaced file's permission bits are
    // carried over, or 0644 is set for a new file.
    if (!entwurf.angelegt() || !entwurf.setzeRechte(vorhanden ? bisher.st_mode & 0777 : 0644)) {
        throw abgelehnt;
    }
    if (!entwurf.schreiben(verbinden(zeilen))) {
        throw Fehler(schreibfehler);
    }
    if (!entwurf.umbenennen(*ziel)) {
        throw abgelehnt;
    }
    // The new file is already in place here; the error tells that its rename may not survive a
    // power loss.
    if (!ordnerSichern(*ziel)) {
        throw Fehler(schreibfehler);
    }
}

std::vector<std::string> Zeilendatei::zerlegen(std::string_view text) {
    // Without a NUL, find gives npos and substr keeps the whole text.
    text = text.substr(0, text.find('\0'));
    std::vector<std::string> zeilen;
    while (!text.empty()) {
        const std::size_t ende = text.find_first_of("\r\n");
        zeilen.emplace_back(text.substr(0, ende));
        if (ende == std::string_view::npos) {
            break;
        }
        // CR LF has to be consumed as one end, or it would add an empty line: "a\r\n\nb" gives
        // "a", "" and "b".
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
