#pragma once

#include "toolkit/rules/date_services.h"

#include <cstdint>

namespace chart {

// The date value under the pointer: every DayWidth of x is one day, x = DayWidth x 16 is 00:00 of
// the condition date. x / DayWidth is worked in single precision, the rest in double.
toolkit::DateValue pointerDateValue(toolkit::DateValue ConditionDate, float x,
                                    std::int16_t DayWidth);

} // namespace chart
