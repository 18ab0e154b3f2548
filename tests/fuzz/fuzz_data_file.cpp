// The data file of the birth-date list, from any bytes: loaded, saved, loaded and saved again.
// The entries survive the round trip, the second save writes the very bytes of the first, and
// those are the file's own lines, byte for byte, each ended by CR LF.
#include "birth_list/rules/data_file.h"
#include "fuzz_check.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>

using namespace birth_list;

namespace {

// Every save syncs its file to the disk before it takes the old one's place; in memory, where
// there is one, that costs nothing and the fuzzer runs several times faster.
QTemporaryDir &folder()
{
    static QTemporaryDir dir(QFileInfo(QStringLiteral("/dev/shm")).isWritable()
                                 ? QStringLiteral("/dev/shm/vosmaren-fuzz-XXXXXX")
                                 : QDir::tempPath() + QStringLiteral("/vosmaren-fuzz-XXXXXX"));
    return dir;
}

bool writeBytes(const QString &path, QByteArrayView bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(bytes.data(), bytes.size()) == bytes.size();
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

// What a save must write for the file `bytes`: each of its non-empty lines, as the bytes stand,
// then CR LF. A line ends at CR LF or at a lone CR; a lone LF is part of its line.
QByteArray linesWithCrLf(QByteArrayView bytes)
{
    QByteArray expected;
    QByteArray line;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r') {
            line += bytes[i];
            continue;
        }
        if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        if (!line.isEmpty())
            expected += line + "\r\n";
        line.clear();
    }
    if (!line.isEmpty())
        expected += line + "\r\n";
    return expected;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FUZZ_CHECK(folder().isValid());
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString original = folder().filePath(QStringLiteral("original.dat"));
    const QString first = folder().filePath(QStringLiteral("first.dat"));
    const QString second = folder().filePath(QStringLiteral("second.dat"));
    FUZZ_CHECK(writeBytes(original, bytes));

    const LoadResult loaded = List_Load(original);
    FUZZ_CHECK(loaded.status == LoadResult::Status::Read);
    for (const QString &entry : loaded.entries) {
        FUZZ_CHECK(!entry.isEmpty());
        FUZZ_CHECK(!entry.contains(u'\r'));
    }

    QString errorText;
    FUZZ_CHECK(List_Save(loaded.entries, first, &errorText));
    const QByteArray firstBytes = readBytes(first);
    // One CR per entry, each followed by LF, and nothing after the last.
    FUZZ_CHECK(firstBytes.count('\r') == loaded.entries.size());
    FUZZ_CHECK(firstBytes.count("\r\n") == loaded.entries.size());
    FUZZ_CHECK(firstBytes.isEmpty() == loaded.entries.isEmpty());
    FUZZ_CHECK(firstBytes.isEmpty() || firstBytes.endsWith("\r\n"));
    FUZZ_CHECK(firstBytes == linesWithCrLf(bytes));

    const LoadResult reloaded = List_Load(first);
    FUZZ_CHECK(reloaded.status == LoadResult::Status::Read);
    FUZZ_CHECK(reloaded.entries == loaded.entries);

    FUZZ_CHECK(List_Save(reloaded.entries, second, &errorText));
    FUZZ_CHECK(readBytes(second) == firstBytes);
    return 0;
}
