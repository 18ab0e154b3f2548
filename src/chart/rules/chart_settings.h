#pragma once

#include <cstdint>

// The chart's settings and the curve colours, shared by the chart and the legend.
namespace chart {

struct Rgb
{
    std::uint8_t r = 0, g = 0, b = 0;
    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr Rgb PhysicalColor{0, 0, 255};
inline constexpr Rgb EmotionalColor{255, 0, 0};
inline constexpr Rgb IntellectualColor{0, 255, 0};
inline constexpr Rgb PassionColor{255, 255, 0};
inline constexpr Rgb WisdomColor{255, 0, 255};
inline constexpr Rgb MasteryColor{0, 255, 255};
inline constexpr Rgb IntuitiveColor{255, 200, 100};
inline constexpr Rgb AestheticColor{100, 200, 255};
inline constexpr Rgb AwarenessColor{200, 255, 100};
inline constexpr Rgb SpiritualColor{255, 255, 255};

// Set once while the main window loads; every chart command reads them.
struct ChartSettings
{
    std::int16_t PhysicalPeriod = 0;
    std::int16_t EmotionalPeriod = 0;
    std::int16_t IntellectualPeriod = 0;
    std::int16_t IntuitivePeriod = 0;
    std::int16_t AestheticPeriod = 0;
    std::int16_t AwarenessPeriod = 0;
    std::int16_t SpiritualPeriod = 0;
    double ZeroLineY = 0.0;    // twips: the 0 % line
    std::int16_t DayWidth = 0; // twips: one day on the chart
};

// The settings the main window sets while it loads: the seven periods in days, the zero line and
// the width of a day in twips.
inline constexpr ChartSettings StandardSettings{23, 28, 33, 38, 43, 48, 53, 2280.0, 240};

// Which chart is on show; never goes back to None once a chart has been drawn.
enum class ChartKind : std::int16_t
{
    None = 0,
    Primary = 1,
    Secondary = 2,
    Divine = 3
};

// x = DayWidth x 16 is 00:00 of the condition day.
inline constexpr int ConditionDayColumn = 16;

} // namespace chart
