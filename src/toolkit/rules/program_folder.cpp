/*
 * Finds the running executable's folder and joins paths.
 */
#include "toolkit/rules/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace toolkit {

QString programFolder()
{
    return QCoreApplication::applicationDirPath();
}

QString pathInFolder(const QString &folder, const QString &fileName)
{
    // A folder that already ends in a separator gets a second one.
    return folder + QDir::separator() + fileName;
}

} // namespace toolkit
