#pragma once

#include "chart/chart_settings.h"

#include <QPointF>

#include <cstdint>
#include <limits>
#include <vector>

namespace chart {

// The drawing operations of the chart area, in twips of its drawing surface: a fore colour, a
// point that starts a line, and lines from the current point. Coordinates arrive in single
// precision, as the curve routines hand them over.
class ChartCanvas
{
public:
    virtual ~ChartCanvas() = default;
    virtual void setForeColor(Rgb color) = 0;
    virtual void setPoint(float x, float y) = 0;
    virtual void lineTo(float x, float y) = 0;
    // Lines wholly left of this x leave no mark on the surface, so a routine may pass over them.
    virtual double firstVisibleX() const { return -std::numeric_limits<double>::infinity(); }
};

// One polyline: the point set first, then the end of every line drawn from it.
struct Stroke
{
    Rgb color;
    std::vector<QPointF> points;
};

// What has been drawn on the chart area since it was last cleared, in drawing order. The chart
// area paints from this alone, so any repaint shows the same curves.
class ChartRecord final : public ChartCanvas
{
public:
    // A record for a drawing surface that begins at x `firstVisibleX`; by default it keeps every
    // line, seen or not.
    explicit ChartRecord(double firstVisibleX = -std::numeric_limits<double>::infinity())
        : m_firstVisibleX(firstVisibleX)
    {}

    void setForeColor(Rgb color) override { m_foreColor = color; }
    void setPoint(float x, float y) override;
    void lineTo(float x, float y) override;
    double firstVisibleX() const override { return m_firstVisibleX; }

    // Removes every curve; the fore colour stays.
    void clear();

    Rgb foreColor() const { return m_foreColor; }
    const std::vector<Stroke> &strokes() const { return m_strokes; }
    // Changes whenever something is drawn or cleared.
    std::uint64_t generation() const { return m_generation; }

private:
    double m_firstVisibleX;
    std::uint64_t m_generation = 0;
    Rgb m_foreColor{};
    QPointF m_current{0, 0};
    std::vector<Stroke> m_strokes;
};

} // namespace chart
