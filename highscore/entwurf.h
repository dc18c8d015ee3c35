#pragma once

#include "deskriptor.h"

#include <string>
#include <string_view>
#include <sys/types.h>

// The new text of a file goes to a uniquely named hidden file ".<name>.entwurf-XXXXXX" in the
// target's folder, because only a rename within one file system replaces the target atomically.
// The name is one no player gives a copy of the file, so that only drafts are ever cleared away.
// Removed again unless renamed.
class Entwurf {
public:
    explicit Entwurf(const std::string& ziel);
    ~Entwurf();
    Entwurf(const Entwurf&) = delete;
    Entwurf& operator=(const Entwurf&) = delete;

    bool angelegt() const { return angelegt_; }
    bool setzeRechte(mode_t rechte);
    // All bytes written, flushed to the disk and closed.
    bool schreiben(std::string_view text);
    bool umbenennen(const std::string& ziel);

private:
    std::string pfad_;
    Deskriptor datei_;
    bool angelegt_ = datei_.offen();
    bool umbenannt_ = false;
};

// Removes the drafts of ziel that a killed save left behind: regular files (links are not
// followed) named exactly like a draft and last written more than ten minutes ago, so that a save
// running in a second copy of the game at the same moment keeps its own. Nothing else in the
// folder is touched; whatever cannot be removed stays.
void alteEntwuerfeEntfernen(const std::string& ziel);

// Flushes the folder of ziel, so that a rename into it survives a power loss.
bool ordnerSichern(const std::string& ziel);
