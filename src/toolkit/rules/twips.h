#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

// Positions and sizes are kept in twips (1/1440 inch), the unit the windows are laid out in.
// Fifteen twips make one logical pixel; Qt's device pixel ratio takes it from there.
namespace toolkit {

inline constexpr int TwipsPerPixel = 15;

constexpr double pixelsFromTwips(double twips)
{
    return twips / TwipsPerPixel;
}
constexpr double twipsFromPixels(double pixels)
{
    return pixels * TwipsPerPixel;
}

inline int roundedPixels(double twips)
{
    return static_cast<int>(std::lround(twips / TwipsPerPixel));
}

inline QRect rectFromTwips(double left, double top, double width, double height)
{
    return {roundedPixels(left), roundedPixels(top), roundedPixels(width), roundedPixels(height)};
}

inline QSize sizeFromTwips(double width, double height)
{
    return {roundedPixels(width), roundedPixels(height)};
}

inline QPoint pointFromTwips(double left, double top)
{
    return {roundedPixels(left), roundedPixels(top)};
}

} // namespace toolkit
