#pragma once

#include <QPainterPath>
#include <QRawFont>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

class QImage;

// The drawing kit of the picture generator. Shapes are rasterised without antialiasing at a
// multiple of the picture's resolution and averaged down by our own integer code, and every
// colour is mixed by our own code too: what comes out depends on the shapes' geometry alone,
// not on which blending routines the painter picks for the processor at hand.
namespace assets {

struct Rgb
{
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb &) const = default;
};

// a where weight is 0, b where it is 255, rounded to the nearest.
Rgb mix(Rgb a, Rgb b, int weight);
// The colour at t (0 to 1) of a gradient from a to b.
Rgb blend(Rgb a, Rgb b, double t);

// How much of each pixel a shape covers, 0 (nothing) to 255 (all of it).
class Coverage
{
public:
    Coverage(int width, int height) : m_width(width), m_height(height), m_cells(width * height) {}

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Outside the mask: 0.
    int at(int x, int y) const;
    void set(int x, int y, int value) { m_cells[y * m_width + x] = std::uint8_t(value); }

    // The pixel rows that the shape touches at all; {-1, -1} when it touches none.
    std::pair<int, int> rowsTouched() const;

    Coverage united(const Coverage &other) const;
    Coverage intersected(const Coverage &other) const;
    Coverage thresholded() const; // all or nothing, from half coverage up

private:
    int m_width, m_height;
    std::vector<std::uint8_t> m_cells;
};

Coverage fillCoverage(int width, int height, const QPainterPath &path);
// The area of a line of `penWidth` along `path`, with round caps and joins.
Coverage strokeCoverage(int width, int height, const QPainterPath &path, double penWidth);

// An RGB picture with an alpha channel of its own (255 everywhere unless set).
class Picture
{
public:
    Picture(int width, int height, Rgb fill = {});

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb pixel(int x, int y) const { return m_pixels[y * m_width + x]; }
    void setPixel(int x, int y, Rgb c) { m_pixels[y * m_width + x] = c; }
    int alpha(int x, int y) const { return m_alpha[y * m_width + x]; }
    void setAlpha(const Coverage &mask);

    void fill(const std::function<Rgb(int x, int y)> &colourAt);
    void paint(const Coverage &mask, Rgb colour);
    void paint(const Coverage &mask, const std::function<Rgb(int x, int y)> &colourAt);

    // Format_ARGB32, not premultiplied.
    QImage toImage() const;

private:
    int m_width, m_height;
    std::vector<Rgb> m_pixels;
    std::vector<std::uint8_t> m_alpha;
};

// The outline of `text` in `font` with its baseline starting at `origin`, by the font's design
// advances; a `slant` above 0 leans it to the right (x moves by slant per pixel of height).
QPainterPath textPath(const QRawFont &font, const QString &text, QPointF origin, double slant = 0,
                      double letterSpacing = 0);
double textWidth(const QRawFont &font, const QString &text, double letterSpacing = 0);

} // namespace assets
