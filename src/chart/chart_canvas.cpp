#include "chart/chart_canvas.h"

namespace chart {

void ChartRecord::clear()
{
    m_strokes.clear();
    ++m_generation;
}

void ChartRecord::setPoint(float x, float y)
{
    ++m_generation;
    m_current = QPointF(x, y);
    m_strokes.push_back({m_foreColor, {m_current}});
}

void ChartRecord::lineTo(float x, float y)
{
    ++m_generation;
    const QPointF to(x, y);
    // A line continues the current polyline when it starts where that one ended in its colour.
    if (m_strokes.empty() || m_strokes.back().color != m_foreColor ||
        m_strokes.back().points.back() != m_current)
        m_strokes.push_back({m_foreColor, {m_current}});
    m_strokes.back().points.push_back(to);
    m_current = to;
}

} // namespace chart
