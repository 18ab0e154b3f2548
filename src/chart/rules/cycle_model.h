#pragma once

#include "chart/rules/chart_settings.h"
#include "chart/rules/curves.h"

#include <cstdint>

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

// Draws the curves of one chart kind, later ones over earlier ones, for a condition day DaySpan
// days after the birth day.
void drawChartCurves(ChartKind kind, double DaySpan, const ChartSettings &settings,
                     CurveDrawer &curves);

} // namespace chart
