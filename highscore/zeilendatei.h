#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// A text file of 8-bit lines, read and written whole. Bytes pass through unconverted. A link to
// a regular file stands for its target, which is read and replaced while the link stays.
class Zeilendatei {
public:
    // Far above any real table (the game's own stay under 500 bytes, a thousand hand-made lines
    // take 40 KB), so that a huge or endless file cannot freeze the window or fill the memory.
    static constexpr std::size_t hoechstgroesse = 64 * 1024;

    explicit Zeilendatei(std::string pfad) : pfad_(std::move(pfad)) {}

    // A missing file holds no lines. Anything else that is not a regular file of at most
    // hoechstgroesse bytes, or cannot be read, throws Fehler "Cannot open file <pfad>"; a FIFO
    // or a device never blocks the call.
    std::vector<std::string> lesen() const;

    // Replaces the file through a temporary file beside it, so that the old file stays intact
    // until the new text is on disk, and removes the leftovers of saves killed long ago. Throws
    // Fehler "Cannot create file <pfad>" when the file cannot be created, is write-protected or
    // is no regular file, and "Stream write error" when the text cannot be stored whole.
    void schreiben(const std::vector<std::string>& zeilen) const;

    // A line ends at CR LF, a lone CR or a lone LF; a last line without an end is still a line,
    // and a NUL byte ends the text.
    static std::vector<std::string> zerlegen(std::string_view text);
    // Every line ended with CR LF; no lines give an empty text.
    static std::string verbinden(const std::vector<std::string>& zeilen);

    // The messages of a write that fails, also for a view that keeps the file's bytes elsewhere
    // and fails to store them there: refused, or not stored whole.
    static std::string nichtErstellbar(const std::string& pfad) {
        return "Cannot create file " + pfad;
    }
    static constexpr const char* schreibfehler = "Stream write error";

private:
    std::string pfad_;
};
