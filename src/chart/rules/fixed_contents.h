#pragma once

#include "chart/rules/chart_settings.h"

#include <QString>

#include <vector>

// What the chart area always shows under the curves: the day grid, the zero line, the block of the
// condition day and the scale labels. Everything is in twips of the drawing surface.
namespace chart {

inline constexpr double ChartAreaWidth = 7815;
inline constexpr double ChartAreaHeight = 4695;

struct FixedLine
{
    double x1, y1, x2, y2;
    Rgb color;
};

struct FixedLabel
{
    double left, top, width, height;
    QString text;
    bool opaque; // black background; a transparent label shows what lies beneath
};

struct FixedBlock
{
    double left, top, width, height;
    Rgb color;
};

// In painting order, the lowest first: the block, then the lines, then the labels.
struct FixedContents
{
    FixedBlock conditionDay;        // Shape1
    std::vector<FixedLine> lines;   // Line3(29) ... Line3(0), Line7, Line3(30)
    std::vector<FixedLabel> labels; // Label24(0) "+100%", Label24(1) "-100%", Label24(2) "0%"
};

const FixedContents &fixedContents();

} // namespace chart
