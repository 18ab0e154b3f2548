/*
 * Joins three borrowed selectors into one date, always in the order day, month, year. A
 * default-made row has no selectors, so none of these methods may be called on it.
 */
#include "main_window/widgets/date_row.h"

#include "toolkit/widgets/selector_combo.h"

namespace main_window {

QString DateRow::dayText() const
{
    return m_day->text();
}

QString DateRow::monthText() const
{
    return m_month->text();
}

QString DateRow::yearText() const
{
    return m_year->text();
}

QString DateRow::text() const
{
    return toolkit::joinDateText(dayText(), monthText(), yearText());
}

bool DateRow::isValid() const
{
    return toolkit::bIsValidDateRow(dayText(), monthText(), yearText());
}

toolkit::DateValue DateRow::dateValue() const
{
    // The parse result is used unchecked, so isValid() has to be asked first.
    return toolkit::dateValueOf(*toolkit::parseDateText(text()));
}

void DateRow::setDate(QDate date)
{
    // An invalid QDate has 0 for all three parts, and the selectors would show that.
    m_day->setText(toolkit::numberText(date.day()));
    m_month->setText(toolkit::numberText(date.month()));
    m_year->setText(toolkit::numberText(date.year()));
}

} // namespace main_window
