#pragma once

#include "chart/rules/chart_settings.h"

#include <QString>
#include <QStringView>

#include <vector>

// Where each cycle stands on the chart for a given number of days since birth, and which curves
// each chart kind draws, in drawing order.
namespace chart {

struct CyclePlacement
{
    double CyclePhase;        // days since the cycle's latest start on or before the condition day
    std::int16_t CycleOffset; // x of that start, whole twips
    double X;                 // where the drawn wave rises through zero: one day after the start
    double d;                 // where the full wave after X ends: the cycle's next start
};

CyclePlacement placeCycle(double DaySpan, int period, std::int16_t DayWidth);

// One call of a curve routine with its arguments.
struct CurveCall
{
    enum class Routine
    {
        MakeCurve,
        MakeReverseCurve,
        MakeSecCurve
    };
    Routine routine;
    double X, Y, d;
    Rgb c;
    double x2 = 0, y2 = 0, d2 = 0; // MakeSecCurve's second cycle
    friend bool operator==(const CurveCall &, const CurveCall &) = default;
};

// The curve calls of one chart kind, in the order they are drawn (later over earlier).
std::vector<CurveCall> chartCurveCalls(ChartKind kind, double DaySpan,
                                       const ChartSettings &settings);

// The test of one selector row: its day/month/year text forms a real calendar date.
bool bIsValidDateRow(QStringView day, QStringView month, QStringView year);

} // namespace chart
