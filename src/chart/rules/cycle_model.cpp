/*
 * Turns the days since birth into wave positions and hands them to the curve routines.
 * drawChartCurves picks the cycles and colours of a chart kind, places each cycle with placeCycle
 * and passes the resulting X and d on with the shared zero line. The periods must be set
 * beforehand, since placeCycle divides by them.
 */
#include "chart/rules/cycle_model.h"

#include <cmath>

namespace chart {

CyclePlacement placeCycle(double DaySpan, int period, std::int16_t DayWidth)
{
    // The remainder rounds its quotient toward minus infinity, so it is never negative, also for
    // a condition date before the birth date.
    const double p = period;
    // With period 23, a DaySpan of 100 gives phase 8 and a DaySpan of -1 gives 22.
    const double CyclePhase = (DaySpan / p - std::floor(DaySpan / p)) * p;
    // Phase 8 at 240 twips a day gives (16 - 8) x 240 = 1920, hence X = 2160 and d = 7440. With
    // the standard settings the offset stays between -8880 and 3840, well within 16 bits.
    const auto CycleOffset =
        static_cast<std::int16_t>(std::lround((ConditionDayColumn - CyclePhase) * DayWidth));
    return {CyclePhase, CycleOffset, double(DayWidth) + CycleOffset,
            double(DayWidth) * period + CycleOffset};
}

namespace {

struct Cycle
{
    std::int16_t period;
    Rgb color;
};

} // namespace

void drawChartCurves(ChartKind kind, double DaySpan, const ChartSettings &s, CurveDrawer &curves)
{
    const double Y = s.ZeroLineY;
    const auto at = [&](std::int16_t period) { return placeCycle(DaySpan, period, s.DayWidth); };
    const auto forward = [&](const Cycle &cycle) {
        const CyclePlacement p = at(cycle.period);
        curves.MakeCurve(p.X, Y, p.d, cycle.color);
    };
    const auto reverse = [&](const Cycle &cycle) {
        const CyclePlacement p = at(cycle.period);
        curves.MakeReverseCurve(p.X, Y, p.d, cycle.color);
    };

    switch (kind) {
    case ChartKind::None:
        break;
    case ChartKind::Primary: {
        const Cycle cycles[] = {{s.PhysicalPeriod, PhysicalColor},
                                {s.EmotionalPeriod, EmotionalColor},
                                {s.IntellectualPeriod, IntellectualColor}};
        // All forward waves go first, so every reverse wave lies over them.
        for (const Cycle &cycle : cycles)
            forward(cycle);
        for (const Cycle &cycle : cycles)
            reverse(cycle);
        break;
    }
    case ChartKind::Secondary: {
        struct Pair
        {
            std::int16_t first, second;
            Rgb color;
        };
        const Pair pairs[] = {{s.PhysicalPeriod, s.EmotionalPeriod, PassionColor},
                              {s.IntellectualPeriod, s.EmotionalPeriod, WisdomColor},
                              {s.IntellectualPeriod, s.PhysicalPeriod, MasteryColor}};
        // The pair's own colour is passed as the first cycle's; the second cycle adds only its
        // placement.
        for (const Pair &pair : pairs) {
            const CyclePlacement a = at(pair.first), b = at(pair.second);
            curves.MakeSecCurve(a.X, Y, a.d, pair.color, b.X, Y, b.d);
        }
        break;
    }
    case ChartKind::Divine: {
        const Cycle cycles[] = {{s.IntuitivePeriod, IntuitiveColor},
                                {s.AestheticPeriod, AestheticColor},
                                {s.AwarenessPeriod, AwarenessColor},
                                {s.SpiritualPeriod, SpiritualColor}};
        // Unlike the primary chart, each cycle is finished in both directions before the next, so
        // a later cycle covers both parts of an earlier one.
        for (const Cycle &cycle : cycles) {
            forward(cycle);
            reverse(cycle);
        }
        break;
    }
    }
}

} // namespace chart
