#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// A fresh temporary working directory with an empty "system" folder, entered for the lifetime of
// the object: the game reads and writes its files relative to the working directory. It lies in
// memory (/dev/shm) where the machine has that, else in the temporary directory.
class Arbeitsverzeichnis {
public:
    Arbeitsverzeichnis();
    ~Arbeitsverzeichnis();
    Arbeitsverzeichnis(const Arbeitsverzeichnis&) = delete;
    Arbeitsverzeichnis& operator=(const Arbeitsverzeichnis&) = delete;

private:
    std::filesystem::path vorher_;
    std::filesystem::path pfad_;
};

void schreibeDatei(const std::string& pfad, std::string_view bytes);
std::string leseDatei(const std::string& pfad);
// The names in a folder, sorted, so that a left-over temporary file shows.
std::vector<std::string> namenIn(const std::string& ordner);
