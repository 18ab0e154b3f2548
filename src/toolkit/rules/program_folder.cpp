#include "toolkit/rules/program_folder.h"

#include <QCoreApplication>
#include <QDir>

namespace toolkit {

namespace {
std::optional<QString> g_folderOverride;
}

QString programFolder()
{
    if (g_folderOverride)
        return *g_folderOverride;
    return QCoreApplication::applicationDirPath();
}

void setProgramFolderForTesting(std::optional<QString> folder)
{
    g_folderOverride = std::move(folder);
}

QString pathInFolder(const QString &folder, const QString &fileName)
{
    return folder + QDir::separator() + fileName;
}

} // namespace toolkit
