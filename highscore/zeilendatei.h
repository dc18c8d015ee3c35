#pragma once

#include <string>
#include <string_view>
#include <vector>

// A text file of 8-bit lines, read and written whole. Bytes pass through unconverted.
class Zeilendatei {
public:
    explicit Zeilendatei(std::string pfad) : pfad_(std::move(pfad)) {}

    // A missing file holds no lines; a file that exists but cannot be read throws
    // Fehler "Cannot open file <pfad>".
    std::vector<std::string> lesen() const;

    // Replaces the file through a temporary file beside it, so that the old file stays intact
    // until the new text is on disk. Throws Fehler "Cannot create file <pfad>" when the file
    // cannot be created or is write-protected, and "Stream write error" when the text cannot be
    // stored whole.
    void schreiben(const std::vector<std::string>& zeilen) const;

    // A line ends at CR LF, a lone CR or a lone LF; a last line without an end is still a line,
    // and a NUL byte ends the text.
    static std::vector<std::string> zerlegen(std::string_view text);
    // Every line ended with CR LF; no lines give an empty text.
    static std::string verbinden(const std::vector<std::string>& zeilen);

private:
    std::string pfad_;
};
