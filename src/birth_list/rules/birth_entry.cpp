/*
 * Reads, builds and checks the text lines of the list, keeping no state between calls. A date is
 * found in steps: List_ParseEntry splits the entry, entryBirthDate hands its date text to the
 * toolkit's parser, and birthDateForName does this for the entries whose name matches. Where just
 * the name is needed, the entry is cut at its first separator without that scan.
 */
#include "birth_list/rules/birth_entry.h"

#include "toolkit/rules/date_services.h"

#include <algorithm>

namespace birth_list {

ParsedEntry List_ParseEntry(QStringView entry)
{
    ParsedEntry parsed;
    const qsizetype first = entry.indexOf(Separator);
    if (first < 0)
        return parsed;
    parsed.hasName = true;
    parsed.name = entry.first(first).toString();

    const QStringView datePart = entry.sliced(first + 1);
    parsed.dateText.reserve(datePart.size());
    bool lastTaken = false;
    for (qsizetype i = 0; i < datePart.size(); ++i) {
        if (datePart[i] == Separator) {
            // A further "|" is dropped; the character after it is taken without a look at it.
            lastTaken = false;
            // With nothing after the dropped "|", lastTaken stays false and the date text gathered
            // so far is cleared below.
            if (++i == datePart.size())
                break;
        }
        parsed.dateText.append(datePart[i]);
        lastTaken = true;
    }
    parsed.hasDateText = lastTaken;
    if (!parsed.hasDateText)
        parsed.dateText.clear();
    return parsed;
}

std::optional<QDate> entryBirthDate(QStringView entry)
{
    const ParsedEntry parsed = List_ParseEntry(entry);
    if (!parsed.hasDateText)
        return std::nullopt;
    return toolkit::parseDateText(parsed.dateText);
}

QStringList entryNames(const QStringList &entries)
{
    QStringList names;
    names.reserve(entries.size());
    for (const QString &entry : entries) {
        const qsizetype first = entry.indexOf(Separator);
        if (first >= 0)
            names.append(entry.first(first));
    }
    return names;
}

std::optional<QDate> birthDateForName(const QStringList &entries, const QString &name)
{
    std::optional<QDate> chosen;
    for (const QString &entry : entries) {
        const qsizetype first = entry.indexOf(Separator);
        // Code unit for code unit: case counts and nothing is trimmed.
        if (first < 0 || QStringView(entry).first(first) != name)
            continue;
        // A matching entry whose date is invalid leaves the earlier choice standing.
        if (const auto date = entryBirthDate(entry))
            chosen = date;
    }
    return chosen;
}

QString buildEntry(const QString &name, const QString &day, const QString &month,
                   const QString &year)
{
    return name + Separator + toolkit::joinDateText(day, month, year);
}

QString singleLineName(QString name)
{
    // CR LF has to go first: replaced singly, its two characters would leave two blanks instead of
    // one.
    return name.replace(QStringLiteral("\r\n"), QStringLiteral(" "))
        .replace(u'\r', u' ')
        .replace(u'\n', u' ');
}

bool isBlankName(QStringView name)
{
    // An empty name counts as blank too, since all_of is true for an empty range.
    return std::all_of(name.begin(), name.end(), [](QChar ch) { return ch == u' '; });
}

} // namespace birth_list
