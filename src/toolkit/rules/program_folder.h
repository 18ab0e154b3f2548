#pragma once

#include <QString>

namespace toolkit {

// The folder that holds the program.
QString programFolder();

// The folder's text, this platform's separator, then the file name: joined as they stand.
QString pathInFolder(const QString &folder, const QString &fileName);

} // namespace toolkit
