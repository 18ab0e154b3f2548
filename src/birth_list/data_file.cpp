#include "birth_list/data_file.h"

#include "toolkit/program_folder.h"

namespace birth_list {

QString DataFilePath()
{
    return toolkit::pathInFolder(toolkit::programFolder(), DataFileName);
}
LoadResult List_Load(const QString &)
{
    return {};
}
bool List_Save(const QStringList &, const QString &, QString *)
{
    return false;
}

} // namespace birth_list
