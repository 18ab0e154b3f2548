/*
 * Records drawing calls as polylines, with m_continues deciding whether a line extends the last
 * stroke or opens another.
 */
#include "chart/rules/chart_canvas.h"

namespace chart {

void ChartRecord::clear()
{
    for (Stroke &stroke : m_strokes) {
        stroke.points.clear();
        m_spare.push_back(std::move(stroke.points));
    }
    m_strokes.clear();
    // m_current survives, so a line drawn next without a setPoint starts at the old position in a
    // new stroke.
    m_continues = false;
    ++m_generation;
}

void ChartRecord::setForeColor(Rgb color)
{
    m_foreColor = color;
    // The last stroke always ends at m_current, so comparing colours is enough: switching away and
    // back before drawing still continues it.
    m_continues = !m_strokes.empty() && m_strokes.back().color == color;
}

// A new polyline in the fore colour from the current point.
void ChartRecord::startStroke()
{
    std::vector<QPointF> points;
    if (!m_spare.empty()) {
        points = std::move(m_spare.back());
        m_spare.pop_back();
    }
    points.push_back(m_current);
    m_strokes.push_back({m_foreColor, std::move(points)});
    m_continues = true;
}

void ChartRecord::setPoint(float x, float y)
{
    ++m_generation;
    m_current = QPointF(x, y);
    startStroke();
}

void ChartRecord::lineTo(float x, float y)
{
    ++m_generation;
    const QPointF to(x, y);
    if (!m_continues)
        startStroke();
    m_strokes.back().points.push_back(to);
    m_current = to;
}

} // namespace chart
