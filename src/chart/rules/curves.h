#pragma once

#include "chart/rules/chart_canvas.h"

// The three curve routines: a cycle's wave rightward from its rise through zero, the same wave
// leftward of it, and the mean of two cycles' waves across the whole chart.
namespace chart {

inline constexpr double CurveAmplitude = 2160.0; // twips from the zero line to +100 % and -100 %
inline constexpr double HalfWaveAngle = 3.14;    // radians per half wave; deliberately not pi
inline constexpr int ChartDays = 31;             // the curves end at the last grid line

// y of the wave that rises through zero at X and whose full wave ends at d.
double waveY(double x, double X, double Y, double d);
// The mean of the y values of two such waves.
double meanY(double x, double x1, double y1, double d1, double x2, double y2, double d2);

// The three routines as a chart command calls them.
class CurveDrawer
{
public:
    virtual ~CurveDrawer() = default;
    // The wave that rises through zero at X, from X rightward.
    virtual void MakeCurve(const double &X, const double &Y, const double &d, const Rgb &c) = 0;
    // The same wave left of X.
    virtual void MakeReverseCurve(const double &X, const double &Y, const double &d,
                                  const Rgb &c) = 0;
    // The mean of two cycles' waves, in the first cycle's colour.
    virtual void MakeSecCurve(const double &x1, const double &y1, const double &d1, const Rgb &c1,
                              const double &x2, const double &y2, const double &d2) = 0;
};

// The routines drawing onto a canvas whose days are `dayWidth` twips wide.
class CurveRoutines final : public CurveDrawer
{
public:
    CurveRoutines(ChartCanvas &canvas, std::int16_t dayWidth)
        : m_canvas(canvas), m_dayWidth(dayWidth)
    {}

    // From X rightward to DayWidth x ChartDays, one line per twip.
    void MakeCurve(const double &X, const double &Y, const double &d, const Rgb &c) override;
    // From DayWidth - d + X rightward to X: the stretch of the same wave left of X.
    void MakeReverseCurve(const double &X, const double &Y, const double &d, const Rgb &c) override;
    // From x 0 to DayWidth x ChartDays in whole twips.
    void MakeSecCurve(const double &x1, const double &y1, const double &d1, const Rgb &c1,
                      const double &x2, const double &y2, const double &d2) override;

private:
    template <typename YOfX> void drawFrom(double start, double end, double firstY, YOfX y);

    ChartCanvas &m_canvas;
    const std::int16_t m_dayWidth;
};

} // namespace chart
