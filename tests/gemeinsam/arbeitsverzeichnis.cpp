/*
 * Gives a test its own working directory and helpers to write, read and list files in it. The
 * constructor remembers the current directory, creates a uniquely named one and enters it; the
 * destructor goes back and deletes it. The working directory belongs to the whole process, so
 * relative paths given to the helpers resolve inside it while the object lives.
 */
#include "arbeitsverzeichnis.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <stdlib.h>
#include <unistd.h>

namespace {

// Every save of the table waits for the disk twice (the file and its folder): on a slow disk a
// test that plays thousands of games would measure the disk rather than the game.
std::filesystem::path eltern() {
    // With an error code, a missing /dev/shm yields false instead of an exception.
    std::error_code fehler;
    const std::filesystem::path speicher = "/dev/shm";
    if (std::filesystem::is_directory(speicher, fehler) &&
        ::access(speicher.c_str(), W_OK | X_OK) == 0) {
        return speicher;
    }
    return std::filesystem::temp_directory_path();
}

} // namespace

Arbeitsverzeichnis::Arbeitsverzeichnis() : vorher_(std::filesystem::current_path()) {
    std::string vorlage = (eltern() / "falbrik-test-XXXXXX").string();
    // mkdtemp replaces the six X in place, so vorlage holds the real path afterwards.
    if (::mkdtemp(vorlage.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary directory");
    }
    pfad_ = vorlage;
    std::filesystem::current_path(pfad_);
    std::filesystem::create_directory("system");
}

Arbeitsverzeichnis::~Arbeitsverzeichnis() {
    std::error_code ignoriert;
    // Leave before deleting, so that the process does not stay in a removed directory. The error
    // codes keep the destructor from throwing.
    std::filesystem::current_path(vorher_, ignoriert);
    std::filesystem::remove_all(pfad_, ignoriert);
}

void schreibeDatei(const std::string& pfad, std::string_view bytes) {
    std::ofstream datei(pfad, std::ios::binary | std::ios::trunc);
    datei.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!datei) {
        throw std::runtime_error("cannot write " + pfad);
    }
}

std::string leseDatei(const std::string& pfad) {
    std::ifstream datei(pfad, std::ios::binary);
    if (!datei) {
        throw std::runtime_error("cannot read " + pfad);
    }
    return {std::istreambuf_iterator<char>(datei), std::istreambuf_iterator<char>()};
}

std::vector<std::string> namenIn(const std::string& ordner) {
    std::vector<std::string> namen;
    for (const auto& eintrag : std::filesystem::directory_iterator(ordner)) {
        namen.push_back(eintrag.path().filename().string());
    }
    // directory_iterator promises no order.
    std::sort(namen.begin(), namen.end());
    return namen;
}
