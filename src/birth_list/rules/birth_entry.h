#pragma once

#include <QDate>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

// One entry of the birth-date list is one line of text: the name, "|", then day/month/year.
// These are the rules that read entries and build them; the list itself is the list box.
namespace birth_list {

inline constexpr QChar Separator = u'|';

// The scan of one entry, one character at a time: the name is everything before the first "|",
// which belongs to neither text; the date text is the rest, where a further "|" is dropped and
// the character after it taken without a look at it (so of "||" the second is taken). An entry
// yields a date text only when its last character was taken into it: not when it has no "|",
// ends with its first "|" or ends with a dropped "|".
//   Mother|7/1|1/1981 -> Mother, 7/11/1981     Mother|7/11/1981|| -> Mother, 7/11/1981|
//   Mother|7/11/1981| -> Mother, none          Mother -> no name, none
struct ParsedEntry
{
    bool hasName = false; // the entry holds a "|"
    QString name;         // empty without a "|"
    bool hasDateText = false;
    QString dateText; // empty when the entry yields none
};
ParsedEntry List_ParseEntry(QStringView entry);

// The entry's birth date, when it yields a date text that reads as a real calendar date (day,
// month, year in that order, whatever the locale).
std::optional<QDate> entryBirthDate(QStringView entry);

// The name selector's items: the name of every entry that holds a "|", in list order; an entry
// without one adds nothing. Duplicate and empty names are items like any other.
QStringList entryNames(const QStringList &entries);

// The birth date a choice of `name` puts into the birth row: every entry is examined, and the last
// one whose name equals `name` exactly and whose date is valid decides. Nothing when none does.
std::optional<QDate> birthDateForName(const QStringList &entries, const QString &name);

// A new entry from the name box and the entry row, each text as it stands: the name with its
// blanks kept, "|", then day/month/year.
QString buildEntry(const QString &name, const QString &day, const QString &month,
                   const QString &year);

// A name as the list keeps it: on one line. A line break pasted into the name box would split the
// entry in two in the data file, so each CR LF, CR or LF becomes one blank.
QString singleLineName(QString name);

// A name that holds nothing once its leading and trailing spaces are removed is not added. Only
// the plain space U+0020 counts: a tab or an ideographic space is part of a name like any other
// character.
bool isBlankName(QStringView name);

} // namespace birth_list
