// Any bytes as the content of a picture file, through the header check and the decode, at every
// size the window has a place for. Run with -malloc_limit_mb, so that an allocation beyond what
// the largest of those places needs is a finding.

#include "jpegbild.h"

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace {

void verlange(bool bedingung, const char* was) {
    if (!bedingung) {
        std::fprintf(stderr, "broken: %s\n", was);
        std::abort();
    }
}

// The bricks, the button faces and the twins of both.
constexpr std::array<QSize, 12> plaetze = {{
    {25, 25},
    {50, 50},
    {17, 21},
    {34, 42},
    {100, 25},
    {200, 50},
    {115, 23},
    {230, 46},
    {190, 34},
    {380, 68},
    {230, 34},
    {460, 68},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const QByteArray inhalt = QByteArray::fromRawData(reinterpret_cast<const char*>(daten),
                                                      static_cast<qsizetype>(groesse));
    for (const QSize platz : plaetze) {
        try {
            const QImage bild = JpegBild::ausBytes(inhalt, platz);
            verlange(bild.size() == platz, "a picture was decoded at another size than its place");
        } catch (const std::runtime_error&) {
            // Refused or not decodable: what the game reports or passes over.
        }
    }
    return 0;
}
