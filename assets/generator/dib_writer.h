#pragma once

#include "raster.h"

#include <QByteArray>

#include <vector>

// Writers of the Windows picture containers: device-independent bitmaps, as a BMP file and as the
// images of an ICO file. Qt's own writers cannot make the 4- and 8-bit images of an icon, and
// writing both ourselves keeps every header field in our hands.
namespace assets {

// A 24-bit BMP file: bottom-up rows, no compression, 96 dots per inch.
QByteArray bmpFile(const Picture &picture);

struct IconImage
{
    Picture art;              // its alpha: 255 opaque, 0 transparent
    int bitsPerPixel;         // 4, 8, 24 or 32
    std::vector<Rgb> palette; // 4 and 8 bits: the colours to use; empty: chosen from the art
};

// An ICO file holding the images in the order given.
QByteArray icoFile(const std::vector<IconImage> &images);

// The sixteen colours of the standard Windows palette, in its order.
std::vector<Rgb> windowsPalette16();

// Up to `count` colours for the art, black first: the most frequent colours, each bin of similar
// colours giving its mean, ties broken by the colour's value.
std::vector<Rgb> paletteFor(const Picture &art, int count);

} // namespace assets
