#pragma once

#include "raster.h"

#include <QByteArray>

#include <vector>

// The writer of ICO files, whose images are device-independent bitmaps, each with its AND mask.
// Qt's ICO writer knows only 32-bit images; the icons keep their 4- and 8-bit images with their
// palettes, and a 24-bit one beside the 32-bit ones.
namespace assets {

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
