// The data file at its largest and oddest. A load of a file of random bytes against one pass of
// the C library's converter over the same bytes, and a save of a long list against writing the
// bytes it writes through a save file. Both are paired: subject and baseline run alternately.

#include "bench_support.h"

#include "birth_list/rules/data_file.h"
#include "toolkit/rules/cp949.h"

#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStringList>
#include <QSysInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <vector>

namespace {

constexpr quint32 Seed = 949;
constexpr qsizetype RandomBytes = 50 * 1024 * 1024;
constexpr int Entries = 200'000;

QByteArray randomBytes(qsizetype size)
{
    QRandomGenerator random(Seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (char &byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// Names of two to four Hangul syllables, some with a Latin name after them, and a birth date. One
// entry in a hundred holds a byte that is not valid code page 949 (as a file edited elsewhere
// leaves it), one in a hundred a character the code page lacks.
QStringList longList()
{
    QRandomGenerator random(Seed);
    QStringList entries;
    entries.reserve(Entries);
    for (int i = 0; i < Entries; ++i) {
        QString name;
        for (int k = 2 + random.bounded(3); k > 0; --k)
            name += QChar(char16_t(0xAC00 + random.bounded(11172)));
        if (random.bounded(4) == 0)
            name += QStringLiteral(" Kim");
        if (i % 100 == 1)
            name += QChar(char16_t(0xDC80 + random.bounded(128)));
        if (i % 100 == 2)
            name += QStringLiteral("😀");
        entries << QStringLiteral("%1|%2/%3/%4")
                       .arg(name)
                       .arg(1 + random.bounded(28))
                       .arg(1 + random.bounded(12))
                       .arg(1900 + random.bounded(201));
    }
    return entries;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    return file.readAll();
}

// One pass of iconv over all of some bytes, what does not convert stepped over (//IGNORE), into
// a buffer made once beforehand.
class IgnoringPass
{
public:
    IgnoringPass(const char *to, const char *from, qsizetype room)
        : m_cd(iconv_open(to, from)), m_out(room, Qt::Uninitialized)
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            qFatal("no iconv conversion from %s to %s", from, to);
    }
    ~IgnoringPass() { iconv_close(m_cd); }
    IgnoringPass(const IgnoringPass &) = delete;
    IgnoringPass &operator=(const IgnoringPass &) = delete;

    qsizetype run(QByteArrayView bytes)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char *src = const_cast<char *>(bytes.data());
        size_t srcLeft = size_t(bytes.size());
        char *dst = m_out.data();
        size_t dstLeft = size_t(m_out.size());
        // With //IGNORE glibc reports what it stepped over only when it stops; it stops too at
        // a lead byte that ends the input.
        while (srcLeft > 0) {
            const size_t before = srcLeft;
            if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1) ||
                errno != EILSEQ || srcLeft == before)
                break;
        }
        return m_out.size() - qsizetype(dstLeft);
    }

private:
    iconv_t m_cd;
    QByteArray m_out;
};

} // namespace

int main()
{
    QTemporaryDir folder;
    if (!folder.isValid())
        qFatal("no temporary folder");

    // Loading random bytes.
    const QByteArray noise = randomBytes(RandomBytes);
    const QString noisePath = folder.filePath(QStringLiteral("random.dat"));
    writeFile(noisePath, noise);
    const birth_list::LoadResult loaded = birth_list::List_Load(noisePath);
    qsizetype units = 0;
    for (const QString &entry : loaded.entries)
        units += entry.size();
    std::printf("random bytes: %lld bytes (seed %u), read as %lld entries of %lld units\n",
                qlonglong(noise.size()), Seed, qlonglong(loaded.entries.size()), qlonglong(units));
    IgnoringPass toUtf16(QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE//IGNORE"
                                                                       : "UTF-16BE//IGNORE",
                         "CP949", 2 * RandomBytes + 16);
    // The entries read are kept to the end, as the program keeps them: freeing them is no part
    // of a load.
    std::vector<birth_list::LoadResult> kept;
    const Paired load = pairedMs(
        7,
        [&] {
            kept.push_back(birth_list::List_Load(noisePath));
            if (kept.back().status != birth_list::LoadResult::Status::Read)
                qFatal("the random bytes did not load");
        },
        [&] { toUtf16.run(noise); });
    kept.clear();
    reportPaired("List_Load of the random bytes",
                 "one iconv pass over them to UTF-16, invalid bytes ignored", load, 2.0);

    // Saving a long list.
    const QStringList entries = longList();
    const QString listPath = folder.filePath(QStringLiteral("list.dat"));
    const QString plainPath = folder.filePath(QStringLiteral("plain.dat"));
    QString reason;
    if (!birth_list::List_Save(entries, listPath, &reason))
        qFatal("the list was not saved: %s", qPrintable(reason));
    const QByteArray listBytes = readFile(listPath);
    std::printf("\nlong list: %d entries (seed %u), %lld bytes in the file\n", Entries, Seed,
                qlonglong(listBytes.size()));
    const Paired save = pairedMs(
        21,
        [&] {
            if (!birth_list::List_Save(entries, listPath))
                qFatal("the list was not saved");
        },
        [&] {
            QSaveFile file(plainPath);
            if (!file.open(QIODevice::WriteOnly) || file.write(listBytes) != listBytes.size() ||
                !file.commit())
                qFatal("the bytes were not saved");
        });
    reportPaired("List_Save of the long list", "the same bytes through QSaveFile (write, commit)",
                 save, 2.0);

    // What the C library's converter alone takes for the list's text, in its quickest form (one
    // step, from UCS-4): no save can take less than this and the write together.
    QString text;
    for (const QString &entry : entries)
        text += entry + QStringLiteral("\r\n");
    const auto *textUnits = reinterpret_cast<const char16_t *>(text.utf16());
    const std::vector<char32_t> wide(textUnits, textUnits + text.size());
    IgnoringPass fromWide("CP949//IGNORE", "WCHAR_T", 2 * text.size() + 16);
    const double convertMs = medianMs(21, [&] {
        fromWide.run({reinterpret_cast<const char *>(wide.data()),
                      qsizetype(wide.size() * sizeof(char32_t))});
    });
    std::printf("  %-56s %9.3f ms   (x%.2f of the write, for reference)\n",
                "one iconv pass over the list's text alone", convertMs,
                convertMs / save.baselineMs);
    return 0;
}
