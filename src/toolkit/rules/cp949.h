#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

// Code page 949 (Unified Hangul Code), the code page of a Korean system, through the C library's
// iconv. The two conversions are made to undo each other on any bytes: a byte that is not valid
// code page 949 is kept as the lone surrogate U+DC80..U+DCFF named after it (U+DC00 + the byte),
// and that surrogate is written back as the very same byte.
namespace toolkit {

// Bytes to text. ASCII and Hangul come out as they are; every byte that does not belong to a
// valid character (a stray trail byte, a lead byte without its trail, 0xFF) becomes its own
// surrogate, one per byte, and the text goes on with the next byte.
QString decodeCp949(QByteArrayView bytes);

// Text to bytes. A lone surrogate U+DC80..U+DCFF is written as the byte it stands for; any other
// character that the code page lacks (an emoji, a lone surrogate of another value) is written
// as "?" (0x3F).
QByteArray encodeCp949(QStringView text);

} // namespace toolkit
