#pragma once

#include <cstddef>
#include <string>

// Reading a file from a folder the player can change: a regular file only, opened without
// blocking, so that a FIFO cannot hold the game in open(), and read no further than a bound, so
// that a huge or endless file can neither freeze the window nor fill the memory.
struct Gelesen {
    enum class Art {
        inhalt,
        // Nothing at the path.
        fehlt,
        // A folder, a FIFO, a device, or a link that leads to none or to one of them.
        keineDatei,
        // A regular file that cannot be opened or read.
        nichtLesbar,
        // A regular file of more than the bound's bytes.
        zuGross,
    };
    Art art;
    /* the whole file for Art::inhalt, else empty */
    std::string inhalt;
};

Gelesen leseBegrenzt(const std::string& pfad, std::size_t hoechstgroesse);
