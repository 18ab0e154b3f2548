// The day/month/year text of a row of date selectors, from any bytes read as UTF-8.
#include "fuzz_check.h"
#include "toolkit/rules/date_services.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringView>

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace {

bool isAsciiDigits(QStringView field)
{
    return !field.isEmpty() && std::all_of(field.begin(), field.end(),
                                           [](QChar ch) { return ch >= u'0' && ch <= u'9'; });
}

// The number a field of digits writes, as the selectors show it: its leading zeros removed.
QStringView withoutLeadingZeros(QStringView field)
{
    while (field.size() > 1 && field.front() == u'0')
        field = field.sliced(1);
    return field;
}

// A field of more than nine characters is not read, not even when it is leading zeros before a
// day; the fields up to that length must all be read.
constexpr qsizetype LongestField = 9;

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QDate> date = toolkit::parseDateText(text);
    const QList<QStringView> fields = QStringView(text).split(u'/');
    const bool digitFields =
        fields.size() == 3 && std::all_of(fields.begin(), fields.end(), isAsciiDigits);

    if (!date) {
        // Three fields of digits that name a real day in the years 100 to 9999 are a date.
        if (!digitFields || std::any_of(fields.begin(), fields.end(),
                                        [](QStringView f) { return f.size() > LongestField; }))
            return 0;
        const int day = fields[0].toInt();
        const int month = fields[1].toInt();
        const int year = fields[2].toInt();
        FUZZ_CHECK(year < 100 || year > 9999 || !QDate::isValid(year, month, day));
        return 0;
    }

    FUZZ_CHECK(date->isValid());
    FUZZ_CHECK(date->year() >= 100 && date->year() <= 9999);
    // Exactly two "/" and nothing but ASCII digits around them, the numbers those of the date.
    FUZZ_CHECK(digitFields);
    FUZZ_CHECK(withoutLeadingZeros(fields[0]) == toolkit::numberText(date->day()));
    FUZZ_CHECK(withoutLeadingZeros(fields[1]) == toolkit::numberText(date->month()));
    FUZZ_CHECK(withoutLeadingZeros(fields[2]) == toolkit::numberText(date->year()));

    // The text the selectors join for that date reads back as the same date.
    const QString joined =
        toolkit::joinDateText(toolkit::numberText(date->day()), toolkit::numberText(date->month()),
                              toolkit::numberText(date->year()));
    FUZZ_CHECK(toolkit::parseDateText(joined) == date);
    return 0;
}
