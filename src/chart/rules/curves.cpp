#include "chart/rules/curves.h"

#include <algorithm>
#include <cmath>

namespace chart {

double waveY(double x, double X, double Y, double d)
{
    return Y - CurveAmplitude * std::sin(HalfWaveAngle * (x - X) / ((d - X) / 2.0));
}

double meanY(double x, double x1, double y1, double d1, double x2, double y2, double d2)
{
    const double s1 = std::sin(HalfWaveAngle * (x - x1) / ((d1 - x1) / 2.0));
    const double s2 = std::sin(HalfWaveAngle * (x - x2) / ((d2 - x2) / 2.0));
    return ((y2 - CurveAmplitude * s2) + (y1 - CurveAmplitude * s1)) / 2.0;
}

// One polyline: a point at (start, firstY), then a line to (x, y(x)) for x = start, start + 1, ...
// while x is no greater than the end, which is taken once. The counter keeps the start's fraction.
// Lines wholly left of the drawing surface leave no mark: one line takes their place, to the last
// counter value left of the surface. Right of the surface, the line to the first counter value
// beyond it is the last that can leave one.
template <typename YOfX>
void CurveRoutines::drawFrom(double start, double end, double firstY, YOfX y)
{
    m_canvas.setPoint(static_cast<float>(start), static_cast<float>(firstY));
    double x = start;
    // Counter steps that stay left of the surface, up to the last one the end allows.
    const double unseen =
        std::min(std::ceil(m_canvas.firstVisibleX() - start) - 1.0, std::floor(end - start));
    if (unseen >= 1.0) {
        x = start + unseen;
        m_canvas.lineTo(static_cast<float>(x), static_cast<float>(y(x)));
        x += 1.0;
    }
    const double last = m_canvas.lastVisibleX();
    for (; x <= end; x += 1.0) {
        m_canvas.lineTo(static_cast<float>(x), static_cast<float>(y(x)));
        if (x > last)
            break;
    }
}

void CurveRoutines::MakeCurve(const double &X, const double &Y, const double &d, const Rgb &c)
{
    m_canvas.setForeColor(c);
    const double end = double(m_dayWidth) * ChartDays;
    drawFrom(X, end, Y, [&](double x) { return waveY(x, X, Y, d); });
}

void CurveRoutines::MakeReverseCurve(const double &X, const double &Y, const double &d,
                                     const Rgb &c)
{
    m_canvas.setForeColor(c);
    const double start = double(m_dayWidth) - d + X;
    const double end = X;
    drawFrom(start, end, Y, [&](double x) { return waveY(x, X, Y, d); });
}

void CurveRoutines::MakeSecCurve(const double &x1, const double &y1, const double &d1,
                                 const Rgb &c1, const double &x2, const double &y2,
                                 const double &d2)
{
    m_canvas.setForeColor(c1);
    const double end = double(m_dayWidth) * ChartDays;
    const auto mean = [&](double x) { return meanY(x, x1, y1, d1, x2, y2, d2); };
    drawFrom(0.0, end, mean(0.0), mean);
}

} // namespace chart
