/*
 * Turns vector outlines into coverage masks and mixes colours through them into pictures. A path
 * is drawn without smoothing at eight times the size, and the samples in each pixel are counted
 * into a value from 0 to 255. Masks can be combined or hardened before a picture uses them as
 * mixing weights or as its alpha. Mixing is done in integers, and text enters as outlines, so
 * lettering takes the same route as other shapes.
 */
#include "raster.h"

#include <QImage>
#include <QPainter>
#include <QPainterPathStroker>

#include <algorithm>
#include <cmath>

namespace assets {

namespace {

// Each pixel is sampled on a grid of Supersample x Supersample points.
constexpr int Supersample = 8;

Coverage rasterise(int width, int height, const QPainterPath &path)
{
    QImage samples(width * Supersample, height * Supersample, QImage::Format_RGB32);
    // Black is outside and white inside; with smoothing off a sample is one or the other.
    samples.fill(Qt::black);
    {
        // The inner block ends the painter before the samples are read.
        QPainter painter(&samples);
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        painter.scale(Supersample, Supersample);
        painter.drawPath(path);
    }
    Coverage mask(width, height);
    constexpr int Samples = Supersample * Supersample;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int inside = 0;
            for (int sy = 0; sy < Supersample; ++sy) {
                const auto *row =
                    reinterpret_cast<const QRgb *>(samples.constScanLine(y * Supersample + sy));
                for (int sx = 0; sx < Supersample; ++sx)
                    inside += qRed(row[x * Supersample + sx]) > 127 ? 1 : 0;
            }
            // Rounded, with both ends exact: 0 samples give 0, 32 give 128 and 64 give 255. A
            // single sample gives 4, so a pixel hit at all is not lost to rounding.
            mask.set(x, y, (inside * 255 + Samples / 2) / Samples);
        }
    }
    return mask;
}

} // namespace

// The weight runs from 0 to 255. Adding 127 rounds to the nearest, and the ends are exact: 0
// returns a, 255 returns b.
Rgb mix(Rgb a, Rgb b, int weight)
{
    const auto part = [weight](int from, int to) {
        return std::uint8_t((from * (255 - weight) + to * weight + 127) / 255);
    };
    return {part(a.r, b.r), part(a.g, b.g), part(a.b, b.b)};
}

// Values of t outside 0 to 1 are clamped; 0.5 becomes the weight 128.
Rgb blend(Rgb a, Rgb b, double t)
{
    return mix(a, b, int(std::lround(std::clamp(t, 0.0, 1.0) * 255)));
}

int Coverage::at(int x, int y) const
{
    // Cells outside the mask read as 0, so masks of different sizes can be combined and neighbours
    // looked up without a check by the caller.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height)
        return 0;
    return m_cells[y * m_width + x];
}

// Gives the first and last row with any coverage, both inclusive, or -1 for both when the mask is
// empty.
std::pair<int, int> Coverage::rowsTouched() const
{
    int first = -1, last = -1;
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            if (at(x, y) != 0) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
        }
    }
    return {first, last};
}

// Takes the larger value instead of the sum, so overlapping soft edges do not exceed 255: 200 and
// 100 give 200. The result has this mask's size.
Coverage Coverage::united(const Coverage &other) const
{
    Coverage result(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            result.set(x, y, std::max(at(x, y), other.at(x, y)));
    return result;
}

Coverage Coverage::intersected(const Coverage &other) const
{
    Coverage result(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            result.set(x, y, std::min(at(x, y), other.at(x, y)));
    return result;
}

// A pixel covered by exactly half its samples has 128 and counts as covered.
Coverage Coverage::thresholded() const
{
    Coverage result(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            result.set(x, y, at(x, y) >= 128 ? 255 : 0);
    return result;
}

Coverage fillCoverage(int width, int height, const QPainterPath &path)
{
    return rasterise(width, height, path);
}

Coverage strokeCoverage(int width, int height, const QPainterPath &path, double penWidth)
{
    // The stroke is converted to an outline and filled like any other shape. Round caps carry it
    // half the pen's width beyond the ends of the path.
    QPainterPathStroker stroker;
    stroker.setWidth(penWidth);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return rasterise(width, height, stroker.createStroke(path));
}

// A new picture is fully opaque until setAlpha is called.
Picture::Picture(int width, int height, Rgb fill)
    : m_width(width), m_height(height), m_pixels(width * height, fill), m_alpha(width * height, 255)
{}

// Replaces the alpha outright; pixels beyond a smaller mask become transparent.
void Picture::setAlpha(const Coverage &mask)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            m_alpha[y * m_width + x] = std::uint8_t(mask.at(x, y));
}

void Picture::fill(const std::function<Rgb(int x, int y)> &colourAt)
{
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            setPixel(x, y, colourAt(x, y));
}

void Picture::paint(const Coverage &mask, Rgb colour)
{
    paint(mask, [colour](int, int) { return colour; });
}

void Picture::paint(const Coverage &mask, const std::function<Rgb(int x, int y)> &colourAt)
{
    for (int y = 0; y < m_height; ++y) {
        for (int x = 0; x < m_width; ++x) {
            // Mixes over what the picture already holds, so the order of calls matters. Where the
            // weight is 0 the pixel is left alone and colourAt is not called.
            const int weight = mask.at(x, y);
            if (weight != 0)
                setPixel(x, y, mix(pixel(x, y), colourAt(x, y), weight));
        }
    }
}

QImage Picture::toImage() const
{
    QImage image(m_width, m_height, QImage::Format_ARGB32);
    for (int y = 0; y < m_height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < m_width; ++x) {
            const Rgb c = pixel(x, y);
            // The colour is stored unmultiplied by alpha, as this format expects.
            row[x] = qRgba(c.r, c.g, c.b, alpha(x, y));
        }
    }
    return image;
}

QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin, double slant,
                      double letterSpacing)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    // Advances come from the font's design, not from hinted sizes; textWidth must use the same
    // ones, or centred text would drift.
    const QList<QPointF> advances =
        font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics);
    QPainterPath path;
    path.setFillRule(Qt::WindingFill); // outlines overlap where a glyph is built from parts
    double x = 0;
    for (qsizetype i = 0; i < glyphs.size(); ++i) {
        // Glyph outlines have their origin on the baseline, y growing downward.
        const QTransform place(1, 0, -slant, 1, origin.x() + x, origin.y());
        path.addPath(place.map(font.pathForGlyph(glyphs[i])));
        x += advances[i].x() + letterSpacing;
    }
    return path;
}

double textWidth(const QRawFont &font, const QString &text, double letterSpacing)
{
    const QList<quint32> glyphs = font.glyphIndexesForString(text);
    double width = 0;
    for (const QPointF &advance : font.advancesForGlyphIndexes(glyphs, QRawFont::UseDesignMetrics))
        width += advance.x() + letterSpacing;
    // Spacing counts between letters, not after the last: seven letters at 5 add 30. Empty text
    // gives 0 instead of a negative width.
    return glyphs.isEmpty() ? 0 : width - letterSpacing;
}

} // namespace assets
