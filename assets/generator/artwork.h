#pragma once

#include "dib_writer.h"
#include "raster.h"

#include <QImage>

#include <vector>

// The pictures of the program: the splash window's title picture, its background variant and the
// maker's logo, and the two icons.
namespace assets {

// The outlines the pictures' lettering is drawn with, loaded from font files.
struct Lettering
{
    QRawFont serif;     // the maker's name, slanted into italics
    QRawFont sansBold;  // the program's name
    QRawFont serifBold; // the maker's name under the logo's emblem
};

// The rows of the title picture that hold the lower wavy band of its mark, top to bottom.
inline constexpr int LowerBandFirstRow = 107;
inline constexpr int LowerBandLastRow = 129;

// 467 x 334: frame, shading, the maker's and the program's names, the mark of two wavy bands.
Picture titlePicture(const Lettering &lettering);
// The title picture with its lower band violet instead of green; nothing else differs.
Picture backgroundPicture(const Lettering &lettering);
// 386 x 247: a grey embossed emblem above the maker's name, on a coloured ground.
QImage logoPicture(const Lettering &lettering);

// Eight images, 16 x 16 at 4, 8 and 32 bits, 32 x 32 at 4, 8 and 32, 48 x 48 at 8 and 24: two
// sine waves across the axes on a blue ground that darkens downward.
std::vector<IconImage> programIcon();
// One 32 x 32 image in the sixteen standard colours: two zig-zag waves over white axes.
std::vector<IconImage> mainWindowIcon();

} // namespace assets
