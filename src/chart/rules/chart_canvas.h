#pragma once

#include "chart/rules/chart_settings.h"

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
    // Lines wholly left of the first or wholly right of the last visible x leave no mark on the
    // surface, so a routine may pass over them.
    virtual double firstVisibleX() const { return -std::numeric_limits<double>::infinity(); }
    virtual double lastVisibleX() const { return std::numeric_limits<double>::infinity(); }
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
    // A record for a drawing surface that shows x `firstVisibleX` to `lastVisibleX`; by default
    // it keeps every line, seen or not.
    explicit ChartRecord(double firstVisibleX = -std::numeric_limits<double>::infinity(),
                         double lastVisibleX = std::numeric_limits<double>::infinity())
        : m_firstVisibleX(firstVisibleX), m_lastVisibleX(lastVisibleX)
    {}

    void setForeColor(Rgb color) override;
    void setPoint(float x, float y) override;
    void lineTo(float x, float y) override;
    double firstVisibleX() const override { return m_firstVisibleX; }
    double lastVisibleX() const override { return m_lastVisibleX; }

    // Removes every curve; the fore colour stays.
    void clear();

    Rgb foreColor() const { return m_foreColor; }
    const std::vector<Stroke> &strokes() const { return m_strokes; }
    // Changes whenever something is drawn or cleared.
    std::uint64_t generation() const { return m_generation; }

private:
    double m_firstVisibleX;
    double m_lastVisibleX;
    std::uint64_t m_generation = 0;
    Rgb m_foreColor{};
    QPointF m_current{0, 0};
    std::vector<Stroke> m_strokes;
    // A line from the current point continues the last polyline: it ends there, in the fore
    // colour.
    bool m_continues = false;
    // The points of cleared strokes, empty, kept for their room: a chart drawn again after a
    // clearing fills them instead of growing new ones.
    std::vector<std::vector<QPointF>> m_spare;

    void startStroke();
};

} // namespace chart
