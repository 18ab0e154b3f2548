#pragma once

#include <QString>
#include <QStringList>

// The data file of the birth-date list: one entry a line, in code page 949, lines ended by CR LF,
// no header. It is read once at start and written once at close. Bytes that are not valid code
// page 949 come back from a load and a save byte for byte (see toolkit/cp949.h).
namespace birth_list {

inline const QString DataFileName = QStringLiteral("DOB_VOSMRN3.DAT");

// The program's folder joined with the file name as they stand: a folder ending in a separator
// gives two in a row.
QString DataFilePath(const QString &programFolder);

struct LoadResult
{
    enum class Status
    {
        Read,      // the file was read (it may have been empty)
        Missing,   // there is no such file: the list starts empty
        Unreadable // the file exists but could not be read (a folder of that name, no read access,
                   // a read that failed) or is no regular file (a FIFO, a device, a socket, none
                   // of them waited on): no entries, and it must not be overwritten
    };
    Status status = Status::Missing;
    QStringList entries; // the non-empty lines, in file order
};

// Reads the whole file. A line ends at CR LF or at a lone CR; a lone LF stays in the text; the last
// line counts without a line end; empty lines are skipped; every other line is one entry, whatever
// its form (blanks only, no "|"). There is no limit on the number or length of lines.
LoadResult List_Load(const QString &FileName);

// Writes every entry as one line ended by CR LF (an empty list gives a file of zero bytes),
// replacing the file only once every line is written: a save that fails leaves the old file
// whole. A character the code page lacks is written as "?". A file without any write bit is
// read-only and is not replaced, nor is one the user may not write, nor anything of that name
// that is not a regular file (a FIFO, a device, a socket). Returns false, with a short English
// reason in *errorText, when the file cannot be opened, written or put in place.
bool List_Save(const QStringList &entries, const QString &FileName, QString *errorText = nullptr);

} // namespace birth_list
