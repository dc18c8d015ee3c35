/*
 * Puts its own rename before the C library's for the whole process, so that a flag can refuse
 * renames onto a highscore table and let others through.
 */
#include "schreibsperre.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <dlfcn.h>
#include <string_view>

namespace {

std::atomic<bool> schreibenGesperrt = false;

} // namespace

void sperreTabellenschreiben(bool gesperrt) {
    schreibenGesperrt = gesperrt;
}

extern "C" int rename(const char* von, const char* nach) noexcept {
    // RTLD_NEXT finds the next definition after this one; without it the call would recurse.
    static auto* const weiter =
        reinterpret_cast<int (*)(const char*, const char*) noexcept>(::dlsym(RTLD_NEXT, "rename"));
    if (schreibenGesperrt && std::string_view(nach).ends_with("highscore.fa")) {
        errno = EROFS;
        return -1;
    }
    return weiter(von, nach);
}
