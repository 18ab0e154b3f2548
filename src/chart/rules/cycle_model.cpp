#include "chart/rules/cycle_model.h"

#include "toolkit/rules/date_services.h"

#include <cmath>

namespace chart {

CyclePlacement placeCycle(double DaySpan, int period, std::int16_t DayWidth)
{
    // The remainder rounds its quotient toward minus infinity, so it is never negative, also for
    // a condition date before the birth date.
    const double p = period;
    const double CyclePhase = (DaySpan / p - std::floor(DaySpan / p)) * p;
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

void addForward(std::vector<CurveCall> &calls, const CyclePlacement &at, double Y, Rgb c)
{
    calls.push_back({CurveCall::Routine::MakeCurve, at.X, Y, at.d, c});
}

void addReverse(std::vector<CurveCall> &calls, const CyclePlacement &at, double Y, Rgb c)
{
    calls.push_back({CurveCall::Routine::MakeReverseCurve, at.X, Y, at.d, c});
}

} // namespace

std::vector<CurveCall> chartCurveCalls(ChartKind kind, double DaySpan, const ChartSettings &s)
{
    const double Y = s.ZeroLineY;
    const auto at = [&](std::int16_t period) { return placeCycle(DaySpan, period, s.DayWidth); };
    std::vector<CurveCall> calls;

    switch (kind) {
    case ChartKind::None:
        break;
    case ChartKind::Primary: {
        const Cycle cycles[] = {{s.PhysicalPeriod, PhysicalColor},
                                {s.EmotionalPeriod, EmotionalColor},
                                {s.IntellectualPeriod, IntellectualColor}};
        for (const Cycle &cycle : cycles)
            addForward(calls, at(cycle.period), Y, cycle.color);
        for (const Cycle &cycle : cycles)
            addReverse(calls, at(cycle.period), Y, cycle.color);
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
        for (const Pair &pair : pairs) {
            const CyclePlacement a = at(pair.first), b = at(pair.second);
            calls.push_back(
                {CurveCall::Routine::MakeSecCurve, a.X, Y, a.d, pair.color, b.X, Y, b.d});
        }
        break;
    }
    case ChartKind::Divine: {
        const Cycle cycles[] = {{s.IntuitivePeriod, IntuitiveColor},
                                {s.AestheticPeriod, AestheticColor},
                                {s.AwarenessPeriod, AwarenessColor},
                                {s.SpiritualPeriod, SpiritualColor}};
        for (const Cycle &cycle : cycles) {
            addForward(calls, at(cycle.period), Y, cycle.color);
            addReverse(calls, at(cycle.period), Y, cycle.color);
        }
        break;
    }
    }
    return calls;
}

bool bIsValidDateRow(QStringView day, QStringView month, QStringView year)
{
    return toolkit::parseDateText(toolkit::joinDateText(day, month, year)).has_value();
}

} // namespace chart
