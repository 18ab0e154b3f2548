/*
 * Turns a pointer's x into a date value by measuring its distance in days from the condition day's
 * column.
 */
#include "chart/rules/pointer_readout.h"

#include "chart/rules/chart_settings.h"

namespace chart {

toolkit::DateValue pointerDateValue(toolkit::DateValue ConditionDate, float x,
                                    std::int16_t DayWidth)
{
    const float days = x / static_cast<float>(DayWidth);
    // With DayWidth 100 and x 1750, days is 17.5, a day and a half after column 16.
    return ConditionDate - (ConditionDayColumn - static_cast<double>(days));
}

} // namespace chart
