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

// The scan of one entry: the name is everything before the first "|"; the date text is the rest,
// where a further "|" is dropped and the character after it taken as it is. An entry yields a
// date text only when its last character was taken into it.
struct ParsedEntry
{
    bool hasName = false; // the entry holds a "|"
    QString name;
    bool hasDateText = false;
    QString dateText;
};
ParsedEntry List_ParseEntry(QStringView entry);

// The entry's birth date, when it yields a date text that is a real calendar date.
std::optional<QDate> entryBirthDate(QStringView entry);

// The name selector's items: the name of every entry that holds a "|", in list order.
QStringList entryNames(const QStringList &entries);

// The birth date a choice of `name` puts into the birth row: every entry is examined, and the last
// one whose name equals `name` exactly and whose date is valid decides. Nothing when none does.
std::optional<QDate> birthDateForName(const QStringList &entries, const QString &name);

// A new entry from the name box and the entry row, each text as it stands.
QString buildEntry(const QString &name, const QString &day, const QString &month,
                   const QString &year);

// A name that holds nothing once its leading and trailing spaces are removed is not added.
bool isBlankName(QStringView name);

} // namespace birth_list
