// The scan of one entry of the birth-date list, on any UTF-16 text (the input's bytes taken two at
// a time, low byte first, lone surrogates included).
#include "birth_list/rules/birth_entry.h"
#include "fuzz_check.h"
#include "toolkit/rules/date_services.h"

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstdint>

using namespace birth_list;

namespace {

QString textOf(const uint8_t *data, size_t size)
{
    QString text;
    text.reserve(qsizetype(size / 2));
    for (size_t i = 0; i + 1 < size; i += 2)
        text.append(QChar(char16_t(data[i] | (data[i + 1] << 8))));
    return text;
}

// The date part as the scan must give it: of every run of "|" half is dropped (each dropped one
// takes the character after it as it stands, so "||" leaves one), and a date text exists only
// when the last run is even, its last "|" taken rather than dropped.
struct ExpectedDate
{
    bool has = false;
    QString text;
};

ExpectedDate expectedDate(QStringView datePart)
{
    ExpectedDate expected;
    qsizetype run = 0;
    for (QChar ch : datePart) {
        if (ch == Separator) {
            ++run;
            continue;
        }
        expected.text += QString(run / 2, Separator) + ch;
        run = 0;
    }
    expected.text += QString(run / 2, Separator);
    expected.has = !datePart.isEmpty() && run % 2 == 0;
    if (!expected.has)
        expected.text.clear();
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString entry = textOf(data, size);
    const ParsedEntry parsed = List_ParseEntry(entry);
    const qsizetype first = entry.indexOf(Separator);

    FUZZ_CHECK(parsed.hasName == (first >= 0));
    FUZZ_CHECK(parsed.hasDateText || parsed.dateText.isEmpty());
    if (first < 0) {
        FUZZ_CHECK(parsed.name.isEmpty());
        FUZZ_CHECK(!parsed.hasDateText);
        FUZZ_CHECK(!entryBirthDate(entry));
        FUZZ_CHECK(entryNames({entry}).isEmpty());
        return 0;
    }

    FUZZ_CHECK(parsed.name == QStringView(entry).first(first));
    FUZZ_CHECK(entryNames({entry}) == QStringList{parsed.name});
    const QStringView datePart = QStringView(entry).sliced(first + 1);
    FUZZ_CHECK(parsed.dateText.size() <= datePart.size());
    if (parsed.hasDateText) {
        // The entry's last character was taken into the date text.
        FUZZ_CHECK(!parsed.dateText.isEmpty());
        FUZZ_CHECK(parsed.dateText.back() == entry.back());
    }
    if (!datePart.contains(Separator)) {
        FUZZ_CHECK(parsed.hasDateText == !datePart.isEmpty());
        FUZZ_CHECK(parsed.dateText == datePart);
    }
    const ExpectedDate expected = expectedDate(datePart);
    FUZZ_CHECK(parsed.hasDateText == expected.has);
    FUZZ_CHECK(parsed.dateText == expected.text);

    const std::optional<QDate> date = entryBirthDate(entry);
    if (parsed.hasDateText)
        FUZZ_CHECK(date == toolkit::parseDateText(parsed.dateText));
    else
        FUZZ_CHECK(!date);
    FUZZ_CHECK(birthDateForName({entry}, parsed.name) == date);

    if (date) {
        // The entry the program writes for that name and date reads back as both.
        const QString written =
            buildEntry(parsed.name, toolkit::numberText(date->day()),
                       toolkit::numberText(date->month()), toolkit::numberText(date->year()));
        const ParsedEntry rereading = List_ParseEntry(written);
        FUZZ_CHECK(rereading.hasName && rereading.name == parsed.name);
        FUZZ_CHECK(entryBirthDate(written) == date);
    }
    return 0;
}
