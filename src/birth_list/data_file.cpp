#include "birth_list/data_file.h"

#include "toolkit/cp949.h"
#include "toolkit/program_folder.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <cerrno>
#include <system_error>

namespace birth_list {

namespace {

constexpr char CR = '\r';
constexpr char LF = '\n';
constexpr QByteArrayView LineEnd{"\r\n"};

// The lines of a text: a line ends at CR LF or at a lone CR, a lone LF is part of its line, and
// the last line counts without a line end. Empty lines are left out.
template <typename Text, typename Line> QStringList linesOf(Text text, Line line)
{
    QStringList entries;
    qsizetype start = 0;
    while (start < text.size()) {
        const qsizetype cr = text.indexOf(CR, start);
        const qsizetype end = cr < 0 ? text.size() : cr;
        if (end > start)
            entries.append(line(text.sliced(start, end - start)));
        if (cr < 0)
            break;
        start = cr + 1;
        if (start < text.size() && text[start] == LF)
            ++start;
    }
    return entries;
}

bool holdsEscapedBytes(QStringView text)
{
    return std::any_of(text.begin(), text.end(),
                       [](QChar ch) { return ch.unicode() >= 0xDC80 && ch.unicode() <= 0xDCFF; });
}

// The entries of the file's bytes. CR and LF are never part of a two-byte character, so a file of
// valid text reads in one conversion and is then cut into lines; a file with invalid bytes is cut
// first, so that each line keeps its own bytes.
QStringList entriesOf(QByteArrayView bytes)
{
    const QString text = toolkit::decodeCp949(bytes);
    if (!holdsEscapedBytes(text))
        return linesOf(QStringView(text), [](QStringView line) { return line.toString(); });
    return linesOf(bytes, [](QByteArrayView line) { return toolkit::decodeCp949(line); });
}

bool fail(QString *errorText, const QString &reason)
{
    if (errorText)
        *errorText = reason;
    return false;
}

} // namespace

QString DataFilePath()
{
    return toolkit::pathInFolder(toolkit::programFolder(), DataFileName);
}

LoadResult List_Load(const QString &FileName)
{
    LoadResult result;
    if (!QFileInfo::exists(FileName)) {
        result.status = LoadResult::Status::Missing;
        return result;
    }
    QFile file(FileName);
    // A directory of that name, a file without read access or one that fails halfway is not
    // read at all: a part of it would be saved back as if it were the whole.
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = LoadResult::Status::Unreadable;
        return result;
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.status = LoadResult::Status::Unreadable;
        return result;
    }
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
    QByteArray content;
    for (const QString &entry : entries) {
        content += toolkit::encodeCp949(entry);
        content += LineEnd;
    }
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
