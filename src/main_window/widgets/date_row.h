#pragma once

#include "toolkit/rules/date_services.h"

#include <QDate>
#include <QString>

namespace toolkit {
class SelectorCombo;
}

namespace main_window {

// The three selectors of one date row: day, month and year, read and set together.
class DateRow
{
public:
    DateRow() = default;
    DateRow(toolkit::SelectorCombo *day, toolkit::SelectorCombo *month,
            toolkit::SelectorCombo *year)
        : m_day(day), m_month(month), m_year(year)
    {}

    QString dayText() const;
    QString monthText() const;
    QString yearText() const;
    // "day/month/year", the texts as they stand.
    QString text() const;
    // Whether the three texts form a real calendar date.
    bool isValid() const;
    // The row's date value; the row must be valid.
    toolkit::DateValue dateValue() const;
    // Each selector shows its part of the date as a plain number.
    void setDate(QDate date);

private:
    toolkit::SelectorCombo *m_day = nullptr;
    toolkit::SelectorCombo *m_month = nullptr;
    toolkit::SelectorCombo *m_year = nullptr;
};

} // namespace main_window
