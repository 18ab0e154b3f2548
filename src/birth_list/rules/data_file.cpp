#include "birth_list/rules/data_file.h"

#include "toolkit/rules/cp949.h"
#include "toolkit/rules/program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace birth_list {

namespace {

constexpr char16_t CR = u'\r';
constexpr char16_t LF = u'\n';
constexpr QStringView LineEnd{u"\r\n"};

// A file is decoded in blocks of whole lines of about this many bytes (more when a line is longer).
constexpr qsizetype BlockBytes = 1 << 20;

// Appends the lines of a text: a line ends at CR LF or at a lone CR, a lone LF is part of its
// line, and the last line counts without a line end. Empty lines are left out.
void appendLines(QStringView text, QStringList &entries)
{
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype cr = text.indexOf(CR, start);
        const qsizetype end = cr < 0 ? text.size() : cr;
        if (end > start)
            entries.append(text.sliced(start, end - start).toString());
        if (cr < 0)
            break;
        start = cr + 1;
        if (start < text.size() && text[start] == LF)
            ++start;
    }
}

// The entries of the file's bytes, cut from the decoded text. CR and LF are never part of a
// two-byte character, and a byte that starts none is kept by itself, so each line keeps its own
// bytes. For the same reason a block of bytes that ends just before a CR decodes as it does
// within the whole file: the file is decoded a block of whole lines at a time, and no copy of
// all its text is held besides the entries.
QStringList entriesOf(QByteArrayView bytes)
{
    QStringList entries;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = bytes.size();
        if (end - start > BlockBytes) {
            const qsizetype cr = bytes.indexOf(char(CR), start + BlockBytes);
            if (cr >= 0)
                end = cr;
        }
        appendLines(toolkit::decodeCp949(bytes.sliced(start, end - start)), entries);
        start = end;
    }
    return entries;
}

// The whole list as one text, every entry followed by CR LF, for one conversion. The line ends
// keep the entries apart there too: a high surrogate that ends one entry is followed by CR, so
// the escaped byte that may start the next entry stays a lone surrogate and is written as that
// byte.
QString joinedLines(const QStringList &entries)
{
    qsizetype length = 0;
    for (const QString &entry : entries)
        length += entry.size() + LineEnd.size();
    QString text;
    text.reserve(length);
    for (const QString &entry : entries) {
        text += entry;
        text += LineEnd;
    }
    return text;
}

bool fail(QString *errorText, const QString &reason)
{
    if (errorText)
        *errorText = reason;
    return false;
}

} // namespace

QString DataFilePath(const QString &programFolder)
{
    return toolkit::pathInFolder(programFolder, DataFileName);
}

LoadResult List_Load(const QString &FileName)
{
    LoadResult result;
    if (!QFileInfo::exists(FileName)) {
        result.status = LoadResult::Status::Missing;
        return result;
    }
    // A folder of that name, a file without read access or one that fails halfway is not read at
    // all: a part of it would be saved back as if it were the whole. Nor is anything but a
    // regular file: a FIFO, a device or a socket holds no list. The file is opened without
    // waiting (a FIFO would otherwise hold the start until some program writes to it) and what
    // was opened is looked at before a byte is read.
    result.status = LoadResult::Status::Unreadable;
    const int fd =
        ::open(QFile::encodeName(FileName).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return result;
    struct stat status = {};
    QFile file;
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return result;
    result.status = LoadResult::Status::Read;
    result.entries = entriesOf(bytes);
    return result;
}

bool List_Save(const QStringList &entries, const QString &FileName, QString *errorText)
{
    // The lines go to a new file beside the old one, which takes its place only when every line
    // is written; until then, and on any failure, the old file stays as it was.
    constexpr QFileDevice::Permissions AnyWrite =
        QFileDevice::WriteOwner | QFileDevice::WriteGroup | QFileDevice::WriteOther;
    const QFileInfo existing(FileName);
    // Without a single write bit the file is marked read-only, and that holds for everybody; a
    // user who may not write it is refused by the save file itself.
    if (existing.isFile() && !(existing.permissions() & AnyWrite))
        return fail(errorText, QStringLiteral("the file is read-only"));
    // A FIFO, a device or a socket of that name is not replaced by a regular file; a folder is
    // refused by the save file itself.
    if (existing.exists() && !existing.isFile() && !existing.isDir())
        return fail(errorText, QStringLiteral("the file is not a regular file"));
    const QByteArray content = toolkit::encodeCp949(joinedLines(entries));
    QSaveFile file(FileName);
    if (!file.open(QIODevice::WriteOnly))
        return fail(errorText, file.errorString());
    // The flush is checked here: commit() would pass over a failure of the write it does last
    // (a full disk) and put a cut-off file in place of the old one.
    errno = 0;
    const bool written = file.write(content) == content.size() && file.flush();
    const int writeErrno = errno;
    if (!written) {
        // The new file is thrown away when `file` goes. The system's own word on the failed
        // write says more than the file's error text, which is often "Unknown error" here.
        if (writeErrno != 0)
            return fail(errorText,
                        QString::fromStdString(std::generic_category().message(writeErrno)));
        return fail(errorText, file.errorString());
    }
    if (!file.commit())
        return fail(errorText, file.errorString());
    return true;
}

} // namespace birth_list
