#pragma once

#include <QDate>
#include <QLocale>
#include <QString>
#include <QStringView>

#include <cstdint>
#include <optional>

// The date services the program relies on: OLE Automation date values, the day/month/year text
// of a selector row and its calendar rules, and the text of a date value.
namespace toolkit {

// Days since 30 December 1899 at 00:00; the fraction is the time of day.
using DateValue = double;

inline const QDate DateValueEpoch{1899, 12, 30};

DateValue dateValueOf(QDate date);

// Reads "day/month/year" (the text a row of three selectors joins to), always in that order
// whatever the locale. Each field is one or more ASCII digits; leading zeros are allowed. The text
// is a date when the three numbers form a real calendar date in the years 100 to 9999.
std::optional<QDate> parseDateText(QStringView dateText);

// "7", "11", "1981" -> "7/11/1981": the texts as they stand, nothing trimmed.
QString joinDateText(QStringView day, QStringView month, QStringView year);

// The number as the selectors show it: plain decimal, no leading zeros.
inline QString numberText(int n)
{
    return QString::number(n);
}

// The test of one selector row: its day/month/year text forms a real calendar date.
bool bIsValidDateRow(QStringView day, QStringView month, QStringView year);

// The Gregorian leap-year rule. Nothing in the program asks it; it is kept with the date rules.
bool bIsLeapYear(std::int16_t inYear);

// The text of a date value in the locale's short date format (always with a four-digit year),
// then a blank and the time of day with seconds when the value has a fraction; the time alone
// on the epoch's own day, 30 December 1899 (the whole-day part 0). Negative values follow the OLE
// rule: the fraction counts forward from the day that the whole part names. Times are rounded to
// the second, and one that rounds up to midnight belongs to the next calendar day.
QString dateValueText(DateValue value, const QLocale &locale = QLocale());

} // namespace toolkit
