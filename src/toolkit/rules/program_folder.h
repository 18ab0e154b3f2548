#pragma once

#include <QString>

#include <optional>

namespace toolkit {

// The folder that holds the program. Tests may point it elsewhere.
QString programFolder();
void setProgramFolderForTesting(std::optional<QString> folder);

// The folder's text, this platform's separator, then the file name: joined as they stand.
QString pathInFolder(const QString &folder, const QString &fileName);

} // namespace toolkit
