/*
 * Converts between calendar dates, day/month/year text and day-count values with a time fraction.
 * Row checks join the three fields and parse the result, so validation and parsing share the same
 * rules. Formatting splits a value into day and seconds, then adapts the locale's short formats to
 * show full years and seconds.
 */
#include "toolkit/rules/date_services.h"

#include <QTime>

#include <cmath>

namespace toolkit {

namespace {

std::optional<int> digitsValue(QStringView field)
{
    if (field.isEmpty())
        return std::nullopt;
    // Leading zeros add nothing; what is left must fit the number.
    while (field.size() > 1 && field.front() == u'0')
        field = field.sliced(1);
    // Nine digits reach at most 999,999,999, which fits an int, so the loop below cannot overflow.
    // "0011" has already shrunk to "11".
    if (field.size() > 9)
        return std::nullopt;
    int value = 0;
    for (QChar ch : field) {
        if (ch < u'0' || ch > u'9')
            return std::nullopt;
        value = value * 10 + (ch.unicode() - u'0');
    }
    return value;
}

QString fourDigitYearFormat(QString format)
{
    // Without this test each half of "yyyy" would be doubled as well.
    if (format.contains(QLatin1String("yyyy")))
        return format;
    return format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
}

QString timeWithSecondsFormat(QString format)
{
    if (format.contains(u's'))
        return format;
    const qsizetype minutes = format.lastIndexOf(QLatin1String("mm"));
    if (minutes < 0)
        return format + QLatin1String(":ss");
    // Seconds go right after the minutes, ahead of any AM/PM mark: "h:mm AP" becomes "h:mm:ss AP".
    return format.insert(minutes + 2, QLatin1String(":ss"));
}

} // namespace

DateValue dateValueOf(QDate date)
{
    // 1 January 1900 gives 2, as the epoch itself is 0.
    return static_cast<DateValue>(date.toJulianDay() - DateValueEpoch.toJulianDay());
}

std::optional<QDate> parseDateText(QStringView dateText)
{
    const auto firstSlash = dateText.indexOf(u'/');
    if (firstSlash < 0)
        return std::nullopt;
    const auto secondSlash = dateText.indexOf(u'/', firstSlash + 1);
    // Exactly two slashes are accepted, so a slash inside a joined field makes the whole row
    // invalid.
    if (secondSlash < 0 || dateText.indexOf(u'/', secondSlash + 1) >= 0)
        return std::nullopt;
    const auto day = digitsValue(dateText.first(firstSlash));
    const auto month = digitsValue(dateText.sliced(firstSlash + 1, secondSlash - firstSlash - 1));
    const auto year = digitsValue(dateText.sliced(secondSlash + 1));
    if (!day || !month || !year || *year < 100 || *year > 9999)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    if (!date.isValid())
        return std::nullopt;
    return date;
}

QString joinDateText(QStringView day, QStringView month, QStringView year)
{
    return day.toString() + u'/' + month.toString() + u'/' + year.toString();
}

bool bIsValidDateRow(QStringView day, QStringView month, QStringView year)
{
    return parseDateText(joinDateText(day, month, year)).has_value();
}

bool bIsLeapYear(std::int16_t inYear)
{
    return (inYear % 4 == 0 && inYear % 100 != 0) || inYear % 400 == 0;
}

QString dateValueText(DateValue value, const QLocale &locale)
{
    // The whole part names the day; the fraction is the time of day, counted forward from that
    // day's midnight also before the epoch. Whole seconds, rounded to the nearest, as a
    // date-to-text conversion shows them: a time that rounds up to midnight is 00:00:00 of the
    // next calendar day.
    const double whole = std::trunc(value);
    // For -1.25 the whole part is -1 and the fraction 0.25, or 21600 seconds: 06:00 on 29 December
    // 1899.
    long long seconds = std::llround(std::fabs(value - whole) * 86400.0);
    QDate date = DateValueEpoch.addDays(static_cast<qint64>(whole));
    if (seconds >= 86400) {
        seconds -= 86400;
        date = date.addDays(1);
    }
    const QTime time = QTime(0, 0).addSecs(static_cast<int>(seconds));

    const QString timeText =
        locale.toString(time, timeWithSecondsFormat(locale.timeFormat(QLocale::ShortFormat)));
    // Tested after the midnight carry: 0.999999 rounds to 86400 seconds, moves to 31 December and
    // shows as a date alone.
    if (date == DateValueEpoch)
        return timeText;
    const QString dateText =
        locale.toString(date, fourDigitYearFormat(locale.dateFormat(QLocale::ShortFormat)));
    if (seconds == 0)
        return dateText;
    return dateText + u' ' + timeText;
}

} // namespace toolkit
