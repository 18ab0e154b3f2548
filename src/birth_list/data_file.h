#pragma once

#include <QString>
#include <QStringList>

// The data file of the birth-date list: one entry a line, in code page 949, lines ended by CR LF.
// It is read once at start and written once at close.
namespace birth_list {

inline const QString DataFileName = QStringLiteral("DOB_VOSMRN3.DAT");

// The program's folder joined with the file name.
QString DataFilePath();

struct LoadResult
{
    enum class Status
    {
        Read,      // the file was read (it may have been empty)
        Missing,   // there is no such file: the list starts empty
        Unreadable // the file exists but could not be read: it must not be overwritten
    };
    Status status = Status::Missing;
    QStringList entries; // the non-empty lines, in file order
};

// Reads the file. A line ends at CR LF or at a lone CR; a lone LF stays in the text; the last line
// counts without a line end; empty lines are skipped.
LoadResult List_Load(const QString &FileName);

// Writes every entry as one line ended by CR LF, replacing the file only once every line is
// written: a save that fails leaves the old file whole. Returns false, with a reason, on failure.
bool List_Save(const QStringList &entries, const QString &FileName, QString *errorText = nullptr);

} // namespace birth_list
