#pragma once

#include "birth_list/rules/data_file.h"

#include <optional>

namespace birth_list {

// What closing the main window does with the list. The file is written anew from the list, unless
// it could not be read at start: that run never saw its entries, and a save would replace them.
// The user hears of it only when something is lost: the list differs from the one read at start
// (names added or removed in this run; a name added and removed again changes nothing) and the
// change cannot be kept, because the save failed, the file is read-only, or it was left alone as
// unreadable. Returns what to tell the user, or nothing.
std::optional<QString> saveAtClose(const QStringList &entries, const QStringList &readAtStart,
                                   LoadResult::Status statusAtStart, const QString &FileName);

} // namespace birth_list
