#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

// JPEG files a decoder must refuse, or may take only with care, built from a good picture: what
// a player's restyled picture folder can hold. The edits touch the frame header alone, so the
// rest of the file is as the encoder wrote it.

/* jpeg: a baseline or progressive JPEG; the result is empty for data without a frame header */
// The frame header claims another size; groesse at most 65535 x 65535, a height of 0 too (a
// height left to a DNL marker, which the decoder does not support).
QByteArray mitKopfgroesse(QByteArray jpeg, QSize groesse);
// Samples of 12 bits, which the decoder is not built for.
QByteArray mitZwoelfBit(QByteArray jpeg);
// Marked as lossless, a process the decoder does not support.
QByteArray alsVerlustfrei(QByteArray jpeg);
// The frame header twice.
QByteArray mitZweiRahmen(QByteArray jpeg);
// The first component sampled 3 x 1, a layout the decoder's colour conversion has no name for.
QByteArray mitDreifacherAbtastung(QByteArray jpeg);

// The picture in CMYK, which the decoder cannot turn into the game's RGB.
QByteArray alsCmyk(const QImage& bild);
// A valid progressive JPEG of more scans than the decoder is allowed to read (more than 500),
// each refining one coefficient of one component by one bit.
QByteArray mitVielenScans(const QImage& bild);
