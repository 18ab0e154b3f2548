/*
 * Saves the list at close and words a message when a change is lost. An unreadable start returns
 * before the save, so that file is never touched.
 */
#include "birth_list/rules/save_at_close.h"

#include <QFileInfo>

namespace birth_list {

namespace {

const QString LeftAsUnreadText = QStringLiteral(
    "The name list file DOB_VOSMRN3.DAT could not be read when the program started, so it was "
    "left as it is. The changes to the name list made since then are lost.");
const QString NotSavedOverText = QStringLiteral(
    "The name list could not be saved to DOB_VOSMRN3.DAT (%1). The file keeps its earlier "
    "content; the changes to the name list made since the program started are lost.");
const QString NotCreatedText = QStringLiteral(
    "The name list could not be saved to DOB_VOSMRN3.DAT (%1), so the changes to the name list "
    "made since the program started are lost.");

} // namespace

std::optional<QString> saveAtClose(const QStringList &entries, const QStringList &readAtStart,
                                   LoadResult::Status statusAtStart, const QString &FileName)
{
    // Order counts: the same names in another sequence are a change.
    const bool changed = entries != readAtStart;
    if (statusAtStart == LoadResult::Status::Unreadable)
        return changed ? std::optional(LeftAsUnreadText) : std::nullopt;
    // Asked before the save, so the message describes the file as it stood beforehand.
    const bool existed = QFileInfo::exists(FileName);
    QString reason;
    // The save comes first in the condition, so an unchanged list is written too; only its failure
    // goes unreported.
    if (List_Save(entries, FileName, &reason) || !changed)
        return std::nullopt;
    return (existed ? NotSavedOverText : NotCreatedText).arg(reason);
}

} // namespace birth_list
