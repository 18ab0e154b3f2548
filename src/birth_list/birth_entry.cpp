/*
 * Answers with the empty result whatever the input: no name, no date, no items, an empty entry
 * text, and each name counted as blank.
 */
#include "birth_list/birth_entry.h"

namespace birth_list {

ParsedEntry List_ParseEntry(QStringView)
{
    return {};
}
std::optional<QDate> entryBirthDate(QStringView)
{
    return std::nullopt;
}
QStringList entryNames(const QStringList &)
{
    return {};
}
std::optional<QDate> birthDateForName(const QStringList &, const QString &)
{
    return std::nullopt;
}
QString buildEntry(const QString &, const QString &, const QString &, const QString &)
{
    return {};
}
bool isBlankName(QStringView)
{
    return true;
}

} // namespace birth_list
