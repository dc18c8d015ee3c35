/*
 * Defines fsync and rename in the test program itself, so calls bound to these names arrive here
 * first, are described as text and then go on to the next definition. The descriptions collect in
 * one list for the whole process, guarded by one mutex. Constructing an Aufrufprotokoll empties
 * and opens that list, destroying it stops the recording.
 */
#include "aufrufprotokoll.h"

#include <cstdio>
#include <dlfcn.h>
#include <filesystem>
#include <mutex>
#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::mutex sperre;
bool aktiv = false;
std::vector<std::string> protokoll;

// RTLD_NEXT searches only behind the calling object; an ordinary lookup by name could find the
// wrapper itself, which would then call itself without end.
template <typename Funktion> Funktion* echte(const char* name) {
    return reinterpret_cast<Funktion*>(::dlsym(RTLD_NEXT, name));
}

std::string relativ(const fs::path& pfad) {
    return pfad.is_absolute() ? pfad.lexically_relative(fs::current_path()).string()
                              : pfad.string();
}

// The description is made only while a protocol is kept.
template <typename Beschreibung> void notiere(Beschreibung beschreibung) {
    const std::lock_guard gesperrt(sperre);
    if (aktiv) {
        protokoll.push_back(beschreibung());
    }
}

std::string beschreibeOffeneDatei(int fd) {
    std::error_code fehler;
    const fs::path pfad = fs::read_symlink("/proc/self/fd/" + std::to_string(fd), fehler);
    struct stat art {};
    if (fehler || ::fstat(fd, &art) != 0) {
        return "fd " + std::to_string(fd);
    }
    return relativ(pfad) + (S_ISDIR(art.st_mode) ? std::string(", folder")
                                                 : ", " + std::to_string(art.st_size) + " bytes");
}

} // namespace

extern "C" int fsync(int fd) {
    static auto* const weiter = echte<int(int)>("fsync");
    // Noted before the call goes on, so a call that fails is listed too.
    notiere([fd] { return "fsync " + beschreibeOffeneDatei(fd); });
    return weiter(fd);
}

extern "C" int rename(const char* von, const char* nach) noexcept {
    static auto* const weiter = echte<int(const char*, const char*) noexcept>("rename");
    notiere([von, nach] { return "rename " + relativ(von) + " -> " + relativ(nach); });
    return weiter(von, nach);
}

Aufrufprotokoll::Aufrufprotokoll() {
    const std::lock_guard gesperrt(sperre);
    protokoll.clear();
    aktiv = true;
}

Aufrufprotokoll::~Aufrufprotokoll() {
    const std::lock_guard gesperrt(sperre);
    aktiv = false;
}

std::vector<std::string> Aufrufprotokoll::aufrufe() const {
    const std::lock_guard gesperrt(sperre);
    return protokoll;
}
