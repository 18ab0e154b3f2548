/*
 * Draws the title picture, its background variant, the logo and the icons from geometry, font
 * outlines and fixed colours. A picture starts with a ground; shapes become coverage masks that
 * are mixed over it in turn, so later shapes lie on top, while the main window's icon is plotted
 * pixel by pixel instead. Title and background come from one routine run with two colours for the
 * lower band, and row limits shared through the header bound where the two may differ. The logo
 * adds a blurred height map that drives both its shadow and its relief. The icon functions pair
 * pictures with a bit depth and, at 4 bits, a palette, which the ICO writer then encodes.
 */
#include "artwork.h"

#include <QRectF>

#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace assets {

namespace {

constexpr double Pi = std::numbers::pi;

// ---- Title picture -----------------------------------------------------------------------------

constexpr int TitleWidth = 467;
constexpr int TitleHeight = 334;
constexpr int FrameWidth = 7;

constexpr Rgb White{255, 255, 255};
constexpr Rgb PaleBlue{194, 218, 250};
constexpr Rgb MakerPurple{128, 0, 128};
constexpr Rgb Black{0, 0, 0};
constexpr Rgb TitleShadow{172, 182, 204};
constexpr Rgb BandRed{214, 36, 44};
constexpr Rgb BandGreen{34, 158, 70};
constexpr Rgb BandViolet{138, 60, 204};

// The grey frame: a dark outer line, a raised bevel lit from the top left, a dark inner line.
// Inside it, white shading to pale blue toward the right.
Rgb titleGround(int x, int y)
{
    // The distance to the nearest edge picks the zone: 0 is the outer line, 1 to 5 the bevel, 6
    // the inner line, 7 and more the interior.
    const int right = TitleWidth - 1 - x, bottom = TitleHeight - 1 - y;
    const int depth = std::min({x, y, right, bottom});
    if (depth == 0)
        return {72, 72, 72};
    if (depth < FrameWidth - 1) {
        // On the diagonals of the top right and bottom left corners both distances are equal, and
        // the tie goes to the lit side.
        const bool lit = std::min(x, y) <= std::min(right, bottom);
        return lit ? Rgb{208, 208, 208} : Rgb{128, 128, 128};
    }
    if (depth == FrameWidth - 1)
        return {96, 96, 96};
    // The interior columns run from 7 to 459, so t goes from 0 to exactly 1 over 452 steps. The
    // exponent above 1 keeps the left part near white for longer.
    const double t = double(x - FrameWidth) / (TitleWidth - 1 - 2 * FrameWidth);
    return blend(White, PaleBlue, std::pow(t, 1.4));
}

// A band whose centre line is a sine wave; its ends are cut square.
QPainterPath wavyBand(double left, double right, double centre, double amplitude,
                      double halfThickness, double wavelength)
{
    constexpr int Steps = 120;
    const auto centreAt = [&](double x) {
        return centre + amplitude * std::sin(2 * Pi * (x - left) / wavelength);
    };
    // The upper edge is laid from left to right and the lower edge back from right to left, so the
    // outline encloses the band without crossing itself. The thickness is measured vertically, not
    // at right angles to the wave.
    QPainterPath band;
    for (int i = 0; i <= Steps; ++i) {
        const double x = left + (right - left) * i / Steps;
        const QPointF point(x, centreAt(x) - halfThickness);
        i == 0 ? band.moveTo(point) : band.lineTo(point);
    }
    for (int i = Steps; i >= 0; --i) {
        const double x = left + (right - left) * i / Steps;
        band.lineTo(x, centreAt(x) + halfThickness);
    }
    band.closeSubpath();
    return band;
}

// Both variants of the title picture go through here, so whatever is drawn the same way for both
// stays identical; the lower band's colour is the sole difference between two calls with the same
// lettering.
Picture titleWith(const Lettering &lettering, Rgb lowerBand)
{
    Picture picture(TitleWidth, TitleHeight);
    picture.fill(titleGround);

    // The mark at the upper right: two parallel wavy bands, red above the other.
    constexpr double BandLeft = 322, BandRight = 446, Amplitude = 4.5, HalfThickness = 6;
    // The bands are 124 pixels wide, which makes two full waves.
    constexpr double Wavelength = 62;
    picture.paint(
        fillCoverage(TitleWidth, TitleHeight,
                     wavyBand(BandLeft, BandRight, 91, Amplitude, HalfThickness, Wavelength)),
        BandRed);
    // The centre is (107 + 129) / 2 = 118, and the wave reaches 4.5 + 6 = 10.5 to either side, so
    // the band spans y from 107.5 to 128.5 and fits its rows. A larger amplitude or thickness soon
    // breaks that.
    const Coverage lower =
        fillCoverage(TitleWidth, TitleHeight,
                     wavyBand(BandLeft, BandRight, (LowerBandFirstRow + LowerBandLastRow) / 2.0,
                              Amplitude, HalfThickness, Wavelength));
    // An empty mask reports -1 as its first row and is refused here too.
    const auto [first, last] = lower.rowsTouched();
    if (first < LowerBandFirstRow || last > LowerBandLastRow)
        throw std::logic_error("the lower band strays out of its rows");
    picture.paint(lower, lowerBand);

    // The maker's name in italics, the program's name large beneath it.
    picture.paint(
        fillCoverage(TitleWidth, TitleHeight,
                     textPath(lettering.serif, QStringLiteral("Velmora"), {44, 142}, 0.21)),
        MakerPurple);
    const QString programName = QStringLiteral("Vosmaren");
    // The shadow lies 3 pixels right of and below the black name and has to be painted first, or
    // it would cover the letters.
    picture.paint(
        fillCoverage(TitleWidth, TitleHeight, textPath(lettering.sansBold, programName, {37, 236})),
        TitleShadow);
    picture.paint(
        fillCoverage(TitleWidth, TitleHeight, textPath(lettering.sansBold, programName, {34, 233})),
        Black);
    return picture;
}

// ---- Logo --------------------------------------------------------------------------------------

constexpr int LogoWidth = 386;
constexpr int LogoHeight = 247;

// Replaces each value by the mean of its 3 x 3 neighbourhood. The result goes to a second buffer
// because neighbours still to be processed need the unblurred values.
std::vector<double> boxBlurred(const std::vector<double> &values, int width, int height)
{
    std::vector<double> out(values.size());
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            double sum = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    // Clamping repeats the border cells, so the divisor is 9 at the edges as well
                    // and the border does not fade.
                    const int sx = std::clamp(x + dx, 0, width - 1);
                    const int sy = std::clamp(y + dy, 0, height - 1);
                    sum += values[sy * width + sx];
                }
            out[y * width + x] = sum / 9;
        }
    }
    return out;
}

// The emblem: a ring around a sine wave crossing a horizontal axis.
Coverage logoEmblem(QPointF centre)
{
    QPainterPath ring;
    ring.addEllipse(centre, 74, 74);
    ring.addEllipse(centre, 60, 60); // odd-even fill leaves the inside open
    QPainterPath disc;
    disc.addEllipse(centre, 51, 51);

    QPainterPath wave;
    constexpr int Steps = 80;
    for (int i = 0; i <= Steps; ++i) {
        const double x = -51 + 102.0 * i / Steps;
        // The sine is negated because y grows downward: at x = 20, a quarter of the wavelength,
        // the point lies 22 pixels above the centre.
        const QPointF point = centre + QPointF(x, -22 * std::sin(2 * Pi * x / 80));
        i == 0 ? wave.moveTo(point) : wave.lineTo(point);
    }
    QPainterPath axis;
    axis.moveTo(centre + QPointF(-51, 0));
    axis.lineTo(centre + QPointF(51, 0));

    // Strokes have width and round caps, so the axis, ending at 51, would reach 53. Clipping both
    // strokes to the disc of radius 51 keeps a clear gap of 9 pixels to the ring's inner edge at
    // 60.
    const Coverage inside = fillCoverage(LogoWidth, LogoHeight, disc);
    return fillCoverage(LogoWidth, LogoHeight, ring)
        .united(strokeCoverage(LogoWidth, LogoHeight, wave, 11).intersected(inside))
        .united(strokeCoverage(LogoWidth, LogoHeight, axis, 4).intersected(inside));
}

// ---- Icons -------------------------------------------------------------------------------------

constexpr Rgb IconTop{72, 146, 238};
constexpr Rgb IconBottom{6, 24, 104};
constexpr Rgb IconRed{236, 44, 44};
constexpr Rgb IconBlue{112, 198, 255};
constexpr int IconShades = 12; // the ground's steps where only sixteen colours can be had

// Steps run from 0, the top colour, to 11, the bottom colour.
Rgb iconShade(int step)
{
    return blend(IconTop, IconBottom, double(step) / (IconShades - 1));
}

// Four drawing colours and twelve shades fill the sixteen places exactly. Black must come first,
// since the ICO writer rejects other palettes and gives index 0 to transparent pixels. The shades
// come from the function that also paints the ground, so ground pixels find their exact colour
// here.
std::vector<Rgb> iconPalette16()
{
    std::vector<Rgb> palette{Black, White, IconRed, IconBlue};
    for (int step = 0; step < IconShades; ++step)
        palette.push_back(iconShade(step));
    return palette;
}

// The sine is subtracted so that positive values rise on screen. A phase of 0 starts on the middle
// line, one of Pi / 2 at a crest.
QPainterPath sineCurve(double left, double right, double middle, double amplitude,
                       double wavelength, double phase)
{
    constexpr int Steps = 64;
    QPainterPath curve;
    for (int i = 0; i <= Steps; ++i) {
        const double x = left + (right - left) * i / Steps;
        const QPointF point(x, middle -
                                   amplitude * std::sin(2 * Pi * (x - left) / wavelength + phase));
        i == 0 ? curve.moveTo(point) : curve.lineTo(point);
    }
    return curve;
}

// With `fewColours` every edge is all or nothing and the ground goes down in a few steps, as
// suits an image of sixteen colours.
Picture programIconArt(int size, bool fewColours)
{
    const double s = size;
    Picture art(size, size);
    art.fill([&](int, int y) {
        // Taken at the pixel's centre. At size 16 the top row gives 0.03 * 11, rounded to step 0,
        // and the bottom row 0.97 * 11, rounded to step 11, so both end shades appear.
        const double t = (y + 0.5) / s;
        return fewColours ? iconShade(int(std::lround(t * (IconShades - 1))))
                          : blend(IconTop, IconBottom, t);
    });
    // A mask of 0 and 255 alone leaves a pixel as it was or replaces it outright, so no mixed
    // colours arise that the sixteen-colour palette lacks.
    const auto edge = [fewColours](Coverage mask) {
        return fewColours ? mask.thresholded() : mask;
    };

    QPainterPath ground;
    ground.addRoundedRect(QRectF(0, 0, s, s), s * 0.2, s * 0.2);
    art.setAlpha(edge(fillCoverage(size, size, ground)));

    // The widths are 1, 2 and 3 pixels at sizes 16, 32 and 48; the lower limit matters below 16.
    const double axisWidth = std::max(1.0, s / 16);
    const double axisX = std::round(s * 0.22), axisY = std::round(s * 0.5);
    QPainterPath axes;
    axes.addRect(QRectF(axisX - axisWidth / 2, s * 0.12, axisWidth, s * 0.76));
    axes.addRect(QRectF(s * 0.12, axisY - axisWidth / 2, s * 0.78, axisWidth));
    // The two bars overlap where they cross; the default odd-even rule would leave a hole there.
    axes.setFillRule(Qt::WindingFill);
    art.paint(edge(fillCoverage(size, size, axes)), White);

    const double penWidth = std::max(1.5, s / 10);
    const double left = axisX, right = s * 0.88, amplitude = s * 0.27;
    // The span holds 1.25 waves. Both curves start on the vertical axis, a quarter wave apart, and
    // the red one is painted last, so it lies on top at the crossings.
    const double wavelength = (right - left) * 0.8;
    art.paint(edge(strokeCoverage(size, size,
                                  sineCurve(left, right, axisY, amplitude, wavelength, Pi / 2),
                                  penWidth)),
              IconBlue);
    art.paint(edge(strokeCoverage(
                  size, size, sineCurve(left, right, axisY, amplitude, wavelength, 0), penWidth)),
              IconRed);
    return art;
}

// A line one pixel wide between two pixel centres.
void drawPixelLine(Picture &picture, QPoint from, QPoint to, Rgb colour)
{
    // Bresenham's method with dy kept negative, so one error term serves lines in any direction.
    // Both end points are drawn. From (0, 0) to (2, 1) it plots (0, 0), (1, 1) and (2, 1).
    const int dx = std::abs(to.x() - from.x()), dy = -std::abs(to.y() - from.y());
    const int stepX = from.x() < to.x() ? 1 : -1, stepY = from.y() < to.y() ? 1 : -1;
    int x = from.x(), y = from.y(), error = dx + dy;
    const auto plot = [&](int px, int py) {
        if (px >= 0 && py >= 0 && px < picture.width() && py < picture.height())
            picture.setPixel(px, py, colour);
    };
    while (true) {
        plot(x, y);
        if (x == to.x() && y == to.y())
            break;
        // Both tests must use the error from before either step; when both hold, the line moves
        // diagonally.
        const int doubled = 2 * error;
        if (doubled >= dy) {
            error += dy;
            x += stepX;
        }
        if (doubled <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

} // namespace

Picture titlePicture(const Lettering &lettering)
{
    return titleWith(lettering, BandGreen);
}

Picture backgroundPicture(const Lettering &lettering)
{
    const Picture title = titlePicture(lettering);
    const Picture violet = titleWith(lettering, BandViolet);
    // Starts as the title and takes over the violet version's band rows whole. Outside them the
    // two are compared pixel by pixel, so a change that lets the band's colour spread stops the
    // run instead of producing mismatched pictures.
    Picture background = title;
    for (int y = 0; y < TitleHeight; ++y) {
        const bool bandRow = y >= LowerBandFirstRow && y <= LowerBandLastRow;
        for (int x = 0; x < TitleWidth; ++x) {
            if (bandRow)
                background.setPixel(x, y, violet.pixel(x, y));
            else if (!(violet.pixel(x, y) == title.pixel(x, y)))
                throw std::logic_error("the band's colour shows outside its rows");
        }
    }
    return background;
}

QImage logoPicture(const Lettering &lettering)
{
    Picture logo(LogoWidth, LogoHeight);
    logo.fill([](int, int y) {
        return blend(Rgb{238, 232, 248}, Rgb{200, 190, 228}, double(y) / (LogoHeight - 1));
    });

    const Coverage emblem = logoEmblem({LogoWidth / 2.0, 96});
    // The emblem's coverage as a height from 0 to 1. Blurring it twice turns its steep edges into
    // slopes a few pixels wide, which the relief needs to have something to shade.
    std::vector<double> height(LogoWidth * LogoHeight);
    for (int y = 0; y < LogoHeight; ++y)
        for (int x = 0; x < LogoWidth; ++x)
            height[y * LogoWidth + x] = emblem.at(x, y) / 255.0;
    height = boxBlurred(boxBlurred(height, LogoWidth, LogoHeight), LogoWidth, LogoHeight);
    const auto heightAt = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= LogoWidth || y >= LogoHeight)
            return 0.0;
        return height[y * LogoWidth + x];
    };

    // A soft shadow below and to the right, then the relief lit from the upper left.
    Coverage shadow(LogoWidth, LogoHeight);
    // Full height gives a weight of 110 out of 255, so the ground shows through. The emblem is
    // painted afterwards and hides the part of the shadow beneath it.
    for (int y = 0; y < LogoHeight; ++y)
        for (int x = 0; x < LogoWidth; ++x)
            shadow.set(x, y, int(std::lround(heightAt(x - 3, y - 3) * 110)));
    logo.paint(shadow, Rgb{88, 76, 112});
    logo.paint(emblem, [&](int x, int y) {
        // The height difference along the diagonal from upper left to lower right. A flat spot
        // gives grey 150; an edge rising toward the lower right with slope 0.3 gives 204, one
        // falling as much gives 96.
        const double slope = heightAt(x + 1, y + 1) - heightAt(x - 1, y - 1);
        const int grey = std::clamp(int(std::lround(150 + 180 * slope)), 48, 236);
        return Rgb{std::uint8_t(grey), std::uint8_t(grey), std::uint8_t(grey)};
    });

    const QString name = QStringLiteral("VELMORA");
    constexpr double Spacing = 5;
    // Centres the name by its advances; the same spacing must go to the width and to the path, or
    // the name shifts sideways.
    const double left = (LogoWidth - textWidth(lettering.serifBold, name, Spacing)) / 2;
    logo.paint(fillCoverage(LogoWidth, LogoHeight,
                            textPath(lettering.serifBold, name, {left, 224}, 0, Spacing)),
               Rgb{92, 36, 128});
    return logo.toImage().convertToFormat(QImage::Format_RGB32);
}

std::vector<IconImage> programIcon()
{
    std::vector<IconImage> images;
    // The 4-bit images get hard edges and the fixed palette that matches them. The others keep
    // smooth edges; at 8 bits the empty palette makes the ICO writer choose colours from the art.
    const auto add = [&images](int size, int bits) {
        IconImage image{programIconArt(size, bits == 4), bits, {}};
        if (bits == 4)
            image.palette = iconPalette16();
        images.push_back(std::move(image));
    };
    add(16, 4);
    add(16, 8);
    add(16, 32);
    add(32, 4);
    add(32, 8);
    add(32, 32);
    add(48, 8);
    add(48, 24);
    return images;
}

std::vector<IconImage> mainWindowIcon()
{
    const std::vector<Rgb> palette = windowsPalette16();
    // These indices rely on the order of windowsPalette16.
    const Rgb white = palette[15], red = palette[9], green = palette[10];
    Picture art(32, 32, palette[0]);
    for (int i = 2; i <= 29; ++i) {
        art.setPixel(5, i, white);  // vertical axis
        art.setPixel(i, 16, white); // horizontal axis
    }
    // The red wave mirrors the green one about the axis at row 16: 8 pairs with 24 and 11 with 21.
    // Neighbouring segments share an end point, which leaves no gaps, and red covers green where
    // they meet.
    const std::array<QPoint, 5> greenWave{{{6, 8}, {12, 24}, {18, 8}, {24, 24}, {29, 11}}};
    const std::array<QPoint, 5> redWave{{{6, 24}, {12, 8}, {18, 24}, {24, 8}, {29, 21}}};
    for (std::size_t i = 1; i < greenWave.size(); ++i)
        drawPixelLine(art, greenWave[i - 1], greenWave[i], green);
    for (std::size_t i = 1; i < redWave.size(); ++i)
        drawPixelLine(art, redWave[i - 1], redWave[i], red);
    return {IconImage{art, 4, palette}};
}

} // namespace assets
