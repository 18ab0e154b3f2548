#include "birth_list/rules/data_file.h"

#include "toolkit/rules/cp949.h"
#include "toolkit/rules/program_folder.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <future>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace birth_list;
using namespace Qt::StringLiterals;

namespace {

QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

QString units(std::initializer_list<char16_t> codeUnits)
{
    QString text;
    for (char16_t unit : codeUnits)
        text.append(QChar(unit));
    return text;
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return "(unreadable)";
    return file.readAll();
}

bool runningAsRoot()
{
    return geteuid() == 0;
}

bool makeFifo(const QString &path)
{
    return ::mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

// A socket bound to `path` leaves a socket file there.
bool makeSocket(const QString &path)
{
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (size_t(name.size()) >= sizeof address.sun_path)
        return false;
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound =
        ::bind(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// The kind of node at `path` itself (S_IFIFO, S_IFSOCK, S_IFREG...), 0 when there is none.
mode_t nodeType(const QString &path)
{
    struct stat status = {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

// Loads on a thread of its own, so that a load that waits on a FIFO fails the test instead of
// hanging it. Past a generous deadline the FIFO is given a writer that closes again at once,
// which ends any wait; *waited tells that it came to that.
LoadResult loadWithDeadline(const QString &fileName, bool *waited)
{
    auto load = std::async(std::launch::async, [fileName] { return List_Load(fileName); });
    *waited = load.wait_for(std::chrono::seconds(30)) != std::future_status::ready;
    if (*waited) {
        const int fd = ::open(QFile::encodeName(fileName).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
    }
    return load.get();
}

// The non-empty lines of a file, as the bytes stand. A line ends at CR LF or at a lone CR.
QByteArrayList byteLines(const QByteArray &bytes)
{
    QByteArrayList lines;
    qsizetype start = 0;
    while (start < bytes.size()) {
        const qsizetype cr = bytes.indexOf('\r', start);
        const qsizetype end = cr < 0 ? bytes.size() : cr;
        if (end > start)
            lines << bytes.sliced(start, end - start);
        if (cr < 0)
            break;
        start = cr + 1;
        if (start < bytes.size() && bytes[start] == '\n')
            ++start;
    }
    return lines;
}

// The immutable flag of a file or folder, which stops root as well. Cleared again on leaving.
class Immutable
{
public:
    explicit Immutable(const QString &path) : m_path(QFile::encodeName(path))
    {
        m_set = setFlag(true);
    }
    ~Immutable()
    {
        if (m_set)
            setFlag(false);
    }
    Immutable(const Immutable &) = delete;
    Immutable &operator=(const Immutable &) = delete;
    bool isSet() const { return m_set; }

private:
    bool setFlag(bool on)
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    bool m_set = false;
};

} // namespace

class TestDataFile : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void loadAndSaveBack_data();
    void loadAndSaveBack();
    void save_data();
    void save();
    void missingFile();
    void unreadableFile_data();
    void unreadableFile();
    void saveRefused_data();
    void saveRefused();
    void fullDisk_data();
    void fullDisk();
    void largeList();
    void randomBytes_data();
    void randomBytes();
    void dataFilePath_data();
    void dataFilePath();

private:
    std::optional<QTemporaryDir> m_dir;
    QString path(const QString &name = DataFileName) const { return m_dir->filePath(name); }
    // Puts what `kind` names where the data file goes: a FIFO, a socket, or a folder holding a file
    // "inside" with `bytes`. False when it cannot, or for any other kind.
    bool putInPlaceOfTheFile(const QString &kind, const QByteArray &bytes) const;
};

bool TestDataFile::putInPlaceOfTheFile(const QString &kind, const QByteArray &bytes) const
{
    if (kind == u"fifo")
        return makeFifo(path());
    if (kind == u"socket")
        return makeSocket(path());
    if (kind != u"folder" || !QDir(m_dir->path()).mkdir(DataFileName))
        return false;
    writeBytes(path(DataFileName + u"/inside"_s), bytes);
    return true;
}

void TestDataFile::init()
{
    m_dir.emplace();
    QVERIFY(m_dir->isValid());
}

// A file as another program or an older save left it, the entries read from it, and the bytes a
// save of those entries writes.
void TestDataFile::loadAndSaveBack_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("saved");

    QTest::newRow("empty file") << QByteArray() << QStringList() << QByteArray();
    QTest::newRow("blank line, no line end at the end")
        << QByteArray("A|1/2/2000\r\n\r\nB|3/4/1981")
        << QStringList{u"A|1/2/2000"_s, u"B|3/4/1981"_s}
        << QByteArray("A|1/2/2000\r\nB|3/4/1981\r\n");
    QTest::newRow("lone CR") << QByteArray("A|1/2/2000\rB|3/4/1981\r")
                             << QStringList{u"A|1/2/2000"_s, u"B|3/4/1981"_s}
                             << QByteArray("A|1/2/2000\r\nB|3/4/1981\r\n");
    QTest::newRow("lone LF") << QByteArray("A|1/2/2000\nB|3/4/1981\n")
                             << QStringList{u"A|1/2/2000\nB|3/4/1981\n"_s}
                             << QByteArray("A|1/2/2000\nB|3/4/1981\n\r\n");
    QTest::newRow("LF after CR LF") << QByteArray("A\r\n\nB\r\n") << QStringList{u"A"_s, u"\nB"_s}
                                    << QByteArray("A\r\n\nB\r\n");
    QTest::newRow("CR CR LF") << QByteArray("A\r\r\nB") << QStringList{u"A"_s, u"B"_s}
                              << QByteArray("A\r\nB\r\n");
    QTest::newRow("line ends only") << QByteArray("\r\n\r\r\n\r") << QStringList() << QByteArray();
    QTest::newRow("line of three blanks")
        << QByteArray("   \r\nA|1/2/2000\r\n") << QStringList{u"   "_s, u"A|1/2/2000"_s}
        << QByteArray("   \r\nA|1/2/2000\r\n");
    QTest::newRow("duplicates") << QByteArray("A|1/2/2000\r\nA|1/2/2000\r\n")
                                << QStringList{u"A|1/2/2000"_s, u"A|1/2/2000"_s}
                                << QByteArray("A|1/2/2000\r\nA|1/2/2000\r\n");
    QTest::newRow("any form") << QByteArray("Mother\r\n|||\r\nA|31/2/2000\r\n")
                              << QStringList{u"Mother"_s, u"|||"_s, u"A|31/2/2000"_s}
                              << QByteArray("Mother\r\n|||\r\nA|31/2/2000\r\n");
    // 홍길동|7/11/1981, 어머니|15/8/1945 and 똠방각하|1/1/2000 as a Korean system writes them.
    QTest::newRow("hangul names") << hex("c8abb1e6b5bf7c372f31312f313938310d0a"
                                         "beeeb8d3b4cf7c31352f382f313934350d0a"
                                         "8c63b9e6b0a2c7cf7c312f312f32303030")
                                  << QStringList{u"홍길동|7/11/1981"_s, u"어머니|15/8/1945"_s,
                                                 u"똠방각하|1/1/2000"_s}
                                  << hex("c8abb1e6b5bf7c372f31312f313938310d0a"
                                         "beeeb8d3b4cf7c31352f382f313934350d0a"
                                         "8c63b9e6b0a2c7cf7c312f312f323030300d0a");
    // 0xFF, a lead byte before "|", a lead byte that ends the line and one that ends the file.
    QTest::newRow("bytes invalid in the code page")
        << hex("ff417c312f322f323030300d0a"
               "c8abb17c312f322f323030300d0a"
               "427cc80d0a"
               "c8")
        << QStringList{units({0xDCFF, u'A', u'|', u'1', u'/', u'2', u'/', u'2', u'0', u'0', u'0'}),
                       u"홍"_s + units({0xDCB1}) + u"|1/2/2000"_s, u"B|"_s + units({0xDCC8}),
                       units({0xDCC8})}
        << hex("ff417c312f322f323030300d0a"
               "c8abb17c312f322f323030300d0a"
               "427cc80d0a"
               "c80d0a");
    // A2 E8, an invalid pair the C library reports only after it, before a line end and as the
    // last line; a lead byte before a lone CR.
    QTest::newRow("invalid pairs before line ends")
        << hex("41a2e80d0a"
               "b10d"
               "a2e8")
        << QStringList{units({u'A', 0xDCA2, 0xDCE8}), units({0xDCB1}), units({0xDCA2, 0xDCE8})}
        << hex("41a2e80d0a"
               "b10d0a"
               "a2e80d0a");
}

void TestDataFile::loadAndSaveBack()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, saved);

    writeBytes(path(), file);
    const LoadResult loaded = List_Load(path());
    QCOMPARE(loaded.status, LoadResult::Status::Read);
    QCOMPARE(loaded.entries, entries);

    QString reason;
    QVERIFY2(List_Save(loaded.entries, path(), &reason), qPrintable(reason));
    QCOMPARE(readBytes(path()), saved);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{DataFileName});
}

// Entries as the list holds them, the new ones typed in included, and the file a save writes.
void TestDataFile::save_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("file");

    QTest::newRow("empty list") << QStringList() << QByteArray();
    QTest::newRow("CR LF after every line") << QStringList{u"A|1/2/2000"_s, u"Mina|7/11/1981"_s}
                                            << QByteArray("A|1/2/2000\r\nMina|7/11/1981\r\n");
    QTest::newRow("hangul") << QStringList{u"홍길동|7/11/1981"_s}
                            << hex("c8abb1e6b5bf7c372f31312f313938310d0a");
    QTest::newRow("characters the code page lacks")
        << QStringList{u"Zoë 😀|1/2/2000"_s, u"홍😀|1/2/2000"_s}
        << QByteArray("Zo? ?|1/2/2000\r\n") + hex("c8ab3f") + "|1/2/2000\r\n";
    // The high surrogate that ends the first entry and the escaped byte that starts the second
    // do not make one character.
    QTest::newRow("escaped byte after a lone high surrogate")
        << QStringList{u"A"_s + units({0xD83D}), units({0xDCFF}) + u"B"_s, units({0xD83D})}
        << QByteArray("A?\r\n\xff"
                      "B\r\n?\r\n");
}

void TestDataFile::save()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, file);

    QVERIFY(!QFile::exists(path()));
    QString reason;
    QVERIFY2(List_Save(entries, path(), &reason), qPrintable(reason));
    QCOMPARE(readBytes(path()), file);

    // Writing again replaces the whole file.
    writeBytes(path(), QByteArray("Old|1/1/1900\r\n").repeated(100));
    QVERIFY2(List_Save(entries, path(), &reason), qPrintable(reason));
    QCOMPARE(readBytes(path()), file);
}

void TestDataFile::missingFile()
{
    const LoadResult loaded = List_Load(path());
    QCOMPARE(loaded.status, LoadResult::Status::Missing);
    QVERIFY(loaded.entries.isEmpty());
    QVERIFY(!QFile::exists(path()));
}

void TestDataFile::unreadableFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder of that name") << u"folder"_s;
    QTest::newRow("a read that fails") << u"failing read"_s;
    QTest::newRow("no read permission") << u"no permission"_s;
    QTest::newRow("a FIFO of that name") << u"fifo"_s;
    QTest::newRow("a socket of that name") << u"socket"_s;
    QTest::newRow("a device") << u"device"_s;
}

// A file that exists but cannot be read, or is no regular file, yields no entries and says so,
// so that the close does not replace what it holds. Nothing is waited for.
void TestDataFile::unreadableFile()
{
    QFETCH(QString, kind);
    QString fileName = path();
    if (kind == u"fifo" || kind == u"socket" || kind == u"folder") {
        QVERIFY(putInPlaceOfTheFile(kind, "kept"));
    } else if (kind == u"device") {
        fileName = u"/dev/null"_s;
    } else if (kind == u"failing read") {
        // Opens, but every read of it fails (EIO at offset 0), for root too.
        fileName = u"/proc/self/mem"_s;
        if (!QFile::exists(fileName))
            QSKIP("no /proc/self/mem on this system");
    } else {
        if (runningAsRoot())
            QSKIP("root reads a file whatever its permissions");
        writeBytes(path(), "A|1/2/2000\r\n");
        QVERIFY(QFile::setPermissions(path(), {}));
    }

    bool waited = false;
    const LoadResult loaded = loadWithDeadline(fileName, &waited);
    QVERIFY2(!waited, "the load waited on the file");
    QCOMPARE(loaded.status, LoadResult::Status::Unreadable);
    QVERIFY(loaded.entries.isEmpty());
    if (kind == u"folder")
        QCOMPARE(readBytes(path(DataFileName + u"/inside"_s)), QByteArray("kept"));
}

void TestDataFile::saveRefused_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("missing folder") << u"missing folder"_s;
    QTest::newRow("a folder of that name") << u"folder"_s;
    QTest::newRow("read-only file") << u"read-only file"_s;
    QTest::newRow("immutable file") << u"immutable file"_s;
    QTest::newRow("read-only folder") << u"read-only folder"_s;
    QTest::newRow("folder nobody may write") << u"proc"_s;
    QTest::newRow("a FIFO of that name") << u"fifo"_s;
    QTest::newRow("a socket of that name") << u"socket"_s;
}

// A save that cannot be made says so, and leaves what was there as it was.
void TestDataFile::saveRefused()
{
    QFETCH(QString, kind);
    const QByteArray oldBytes = hex("c8abb1e6b5bf7c372f31312f313938310d0a") + "\xff\r\n";
    QString fileName = path();
    std::optional<Immutable> immutable;

    if (kind == u"missing folder") {
        fileName = path(u"no such folder/"_s + DataFileName);
    } else if (kind == u"fifo" || kind == u"socket" || kind == u"folder") {
        QVERIFY(putInPlaceOfTheFile(kind, oldBytes));
    } else if (kind == u"read-only file") {
        // No write bit at all: refused even for root, who could write it.
        writeBytes(path(), oldBytes);
        QVERIFY(QFile::setPermissions(path(), QFile::ReadOwner | QFile::ReadGroup));
    } else if (kind == u"immutable file") {
        // Write bits set, yet nobody may change it.
        writeBytes(path(), oldBytes);
        immutable.emplace(path());
        if (!immutable->isSet())
            QSKIP("cannot set the immutable flag here");
    } else if (kind == u"read-only folder") {
        // The file itself may be written, but no new file can go beside it.
        writeBytes(path(), oldBytes);
        if (runningAsRoot()) {
            immutable.emplace(m_dir->path());
            if (!immutable->isSet())
                QSKIP("running as root and cannot set the immutable flag here");
        } else {
            QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner));
        }
    } else {
        fileName = u"/proc/"_s + DataFileName;
    }

    QString reason;
    QVERIFY(!List_Save({u"New|1/1/2000"_s}, fileName, &reason));
    QVERIFY(!reason.isEmpty());

    if (kind == u"missing folder") {
        QVERIFY(!QFile::exists(path(u"no such folder"_s)));
    } else if (kind == u"folder") {
        QVERIFY(QFileInfo(path()).isDir());
        QCOMPARE(readBytes(path(DataFileName + u"/inside"_s)), oldBytes);
    } else if (kind == u"fifo" || kind == u"socket") {
        QCOMPARE(nodeType(path()), kind == u"fifo" ? S_IFIFO : S_IFSOCK);
    } else if (kind != u"proc") {
        QCOMPARE(readBytes(path()), oldBytes);
    }
    immutable.reset();
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
             kind == u"missing folder" || kind == u"proc" ? QStringList()
                                                          : QStringList{DataFileName});
}

// A disk that fills up while the new file is written: the old file stays whole and the
// half-written new one is thrown away. A file size limit stands in for the full disk; it binds
// root as well.
void TestDataFile::fullDisk_data()
{
    QTest::addColumn<int>("count");
    // About 6 KB stay in the save file's buffer until the last write; 60 KB go out at once.
    QTest::newRow("in the last write") << 300;
    QTest::newRow("in the first write") << 3000;
}

void TestDataFile::fullDisk()
{
    QFETCH(int, count);
    const QByteArray oldBytes = QByteArray("Old|1/1/1900\r\n").repeated(10);
    writeBytes(path(), oldBytes);
    QStringList entries;
    for (int i = 0; i < count; ++i)
        entries << u"Person %1|7/11/1981"_s.arg(i);

    rlimit unlimited{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &unlimited) == 0);
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limited = unlimited;
    limited.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &limited) == 0);
    QString reason;
    const bool saved = List_Save(entries, path(), &reason);
    setrlimit(RLIMIT_FSIZE, &unlimited);
    std::signal(SIGXFSZ, oldSignal);

    QVERIFY(!saved);
    QVERIFY(!reason.isEmpty());
    QCOMPARE(readBytes(path()), oldBytes);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files), QStringList{DataFileName});
}

// Beyond 32,767 lines and 32,767 characters nothing is cut off.
void TestDataFile::largeList()
{
    constexpr int Count = 40'000;
    QStringList entries;
    entries.reserve(Count + 1);
    QByteArray expected;
    for (int i = 0; i < Count; ++i) {
        entries << u"Person %1|7/11/1981"_s.arg(i);
        expected += "Person " + QByteArray::number(i) + "|7/11/1981\r\n";
    }
    entries << QString(Count, u'홍') + u"|1/2/2000"_s;
    expected += hex("c8ab").repeated(Count) + "|1/2/2000\r\n";

    QString reason;
    QVERIFY2(List_Save(entries, path(), &reason), qPrintable(reason));
    QCOMPARE(readBytes(path()), expected);
    const LoadResult loaded = List_Load(path());
    QCOMPARE(loaded.status, LoadResult::Status::Read);
    QCOMPARE(loaded.entries.size(), Count + 1);
    QCOMPARE(loaded.entries, entries);
}

void TestDataFile::randomBytes_data()
{
    QTest::addColumn<QList<qsizetype>>("lineEnds");
    // Where the file's CRs are: all that fall at random, or only the ones listed.
    QTest::newRow("random bytes") << QList<qsizetype>{-1};
    QTest::newRow("lines longer than a megabyte") << QList<qsizetype>{1'500'000, 2'700'000};
    QTest::newRow("one line of three megabytes") << QList<qsizetype>{};
}

// A file of random bytes, most lines holding bytes that are not valid code page 949: each line
// reads as it does on its own, whatever lies around it, and is written back byte for byte; the
// file read again gives the same entries.
void TestDataFile::randomBytes()
{
    QFETCH(QList<qsizetype>, lineEnds);
    QRandomGenerator random(949);
    QByteArray bytes(3'000'000, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    if (lineEnds != QList<qsizetype>{-1}) {
        bytes.replace('\r', 'A');
        for (qsizetype at : lineEnds)
            bytes[at] = '\r';
    }
    writeBytes(path(), bytes);

    QStringList expectedEntries;
    QByteArray expectedFile;
    for (const QByteArray &line : byteLines(bytes)) {
        expectedEntries << toolkit::decodeCp949(line);
        expectedFile += line + "\r\n";
    }
    const LoadResult loaded = List_Load(path());
    QCOMPARE(loaded.status, LoadResult::Status::Read);
    QCOMPARE(loaded.entries.size(), expectedEntries.size());
    QVERIFY(loaded.entries == expectedEntries);
    QString reason;
    QVERIFY2(List_Save(loaded.entries, path(), &reason), qPrintable(reason));
    QVERIFY(readBytes(path()) == expectedFile);
    const LoadResult reloaded = List_Load(path());
    QCOMPARE(reloaded.status, LoadResult::Status::Read);
    QVERIFY(reloaded.entries == loaded.entries);
}

void TestDataFile::dataFilePath_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("path");

    QTest::newRow("plain") << u"/opt/vosmaren"_s << u"/opt/vosmaren/DOB_VOSMRN3.DAT"_s;
    QTest::newRow("folder ending in a separator")
        << u"/opt/vosmaren/"_s << u"/opt/vosmaren//DOB_VOSMRN3.DAT"_s;
}

void TestDataFile::dataFilePath()
{
    QFETCH(QString, folder);
    QTEST(DataFilePath(folder), "path");
}

QTEST_GUILESS_MAIN(TestDataFile)
#include "test_data_file.moc"
