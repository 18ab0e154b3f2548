#include "toolkit/cp949.h"

#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <iconv.h>

namespace toolkit {

namespace {

constexpr char Cp949Name[] = "CP949";
constexpr char16_t EscapeBase = 0xDC00;
constexpr char16_t FirstEscape = EscapeBase + 0x80;
constexpr char16_t LastEscape = EscapeBase + 0xFF;
constexpr char Unrepresentable = '?';
// A character of the code page is one byte (ASCII) or two (a lead and a trail byte).
constexpr qsizetype MaxCharBytes = 2;

// The text side of both conversions: UTF-16 in this machine's byte order, without a byte order
// mark, so that iconv reads and writes a QString's own code units.
constexpr const char *utf16Name()
{
    return QSysInfo::ByteOrder == QSysInfo::LittleEndian ? "UTF-16LE" : "UTF-16BE";
}

// One iconv conversion, closed when it goes out of scope.
class Converter
{
public:
    Converter(const char *to, const char *from) : m_cd(iconv_open(to, from)) {}
    ~Converter()
    {
        if (isOpen())
            iconv_close(m_cd);
    }
    Converter(const Converter &) = delete;
    Converter &operator=(const Converter &) = delete;

    // Without the C library's conversion modules every non-ASCII byte is kept as its surrogate,
    // so a file still comes back byte for byte.
    bool isOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    enum class Outcome
    {
        Done,       // every byte was taken and converted reversibly
        Incomplete, // the input ends inside a character
        Invalid     // a byte sequence or character that does not convert
    };

    // Converts the whole of `in` and appends the result to `out`; unless it is done, `out` is
    // left as it was. Where iconv stops after an error is not relied on: glibc's decoder steps
    // past some invalid pairs before it reports them.
    Outcome convert(QByteArrayView in, QByteArray &out)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        const qsizetype start = out.size();
        char *src = const_cast<char *>(in.data());
        size_t srcLeft = size_t(in.size());
        qsizetype written = start;
        // Both ways a byte of input gives at most two bytes of output; should that ever fall
        // short, iconv says E2BIG and the room is doubled.
        out.resize(start + 2 * in.size() + 8);
        for (;;) {
            char *dst = out.data() + written;
            size_t dstLeft = size_t(out.size() - written);
            const size_t result = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            const int error = errno;
            written = dst - out.data();
            if (result != static_cast<size_t>(-1)) {
                // A count of irreversible conversions means something was substituted.
                out.resize(result == 0 ? written : start);
                return result == 0 ? Outcome::Done : Outcome::Invalid;
            }
            if (error == E2BIG) {
                out.resize(start + 2 * (out.size() - start));
                continue;
            }
            out.resize(start);
            return error == EINVAL ? Outcome::Incomplete : Outcome::Invalid;
        }
    }

private:
    iconv_t m_cd;
};

void appendUnit(QByteArray &utf16, char16_t unit)
{
    utf16.append(reinterpret_cast<const char *>(&unit), sizeof unit);
}

// A byte that starts no valid character: ASCII stands for itself (the code page never rejects
// it, but nothing is lost should it do so), any other byte becomes its surrogate.
char16_t escapedByte(char byte)
{
    const auto value = uchar(byte);
    return value < 0x80 ? char16_t(value) : char16_t(EscapeBase + value);
}

// Decodes one character at a time: a byte, else a byte with the next, else the byte is kept
// as its surrogate and the next one read afresh.
void decodeByCharacter(Converter &cd, QByteArrayView bytes, QByteArray &utf16)
{
    qsizetype i = 0;
    while (i < bytes.size()) {
        qsizetype taken = 0;
        for (qsizetype n = 1; cd.isOpen() && n <= MaxCharBytes && i + n <= bytes.size(); ++n) {
            const qsizetype before = utf16.size();
            const auto outcome = cd.convert(bytes.sliced(i, n), utf16);
            if (outcome == Converter::Outcome::Done && utf16.size() > before)
                taken = n;
            if (outcome != Converter::Outcome::Incomplete)
                break;
        }
        if (taken == 0) {
            appendUnit(utf16, escapedByte(bytes[i]));
            taken = 1;
        }
        i += taken;
    }
}

// A lone U+DC80..U+DCFF: a low surrogate that is not the second half of a pair.
bool isEscape(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= FirstEscape && unit <= LastEscape && (i == 0 || !text[i - 1].isHighSurrogate());
}

QByteArrayView rawUnits(QStringView text)
{
    return {reinterpret_cast<const char *>(text.utf16()),
            text.size() * qsizetype(sizeof(char16_t))};
}

// Encodes a stretch of text without escapes, writing "?" for each character the code page lacks.
void encodeRun(Converter &cd, QStringView run, QByteArray &bytes)
{
    if (cd.isOpen() && cd.convert(rawUnits(run), bytes) == Converter::Outcome::Done)
        return;
    // One character at a time, so that only the ones that do not convert become "?".
    qsizetype i = 0;
    while (i < run.size()) {
        const bool pair =
            i + 1 < run.size() && run[i].isHighSurrogate() && run[i + 1].isLowSurrogate();
        const QStringView character = run.sliced(i, pair ? 2 : 1);
        const qsizetype before = bytes.size();
        bool done = false;
        if (cd.isOpen()) {
            done = cd.convert(rawUnits(character), bytes) == Converter::Outcome::Done &&
                   bytes.size() > before;
        } else if (character[0].unicode() < 0x80) {
            bytes.append(char(character[0].unicode()));
            done = true;
        }
        if (!done)
            bytes.append(Unrepresentable);
        i += character.size();
    }
}

} // namespace

QString decodeCp949(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // Opening a conversion costs more than converting a line; each thread keeps its own.
    static thread_local Converter cd(utf16Name(), Cp949Name);
    QByteArray utf16;
    // Valid text, the usual case, converts in one go; otherwise the invalid bytes are sought.
    if (!cd.isOpen() || cd.convert(bytes, utf16) != Converter::Outcome::Done) {
        utf16.reserve(2 * bytes.size());
        decodeByCharacter(cd, bytes, utf16);
    }
    QString text(utf16.size() / qsizetype(sizeof(char16_t)), Qt::Uninitialized);
    std::memcpy(text.data(), utf16.constData(), size_t(utf16.size()));
    return text;
}

QByteArray encodeCp949(QStringView text)
{
    QByteArray bytes;
    if (text.isEmpty())
        return bytes;
    static thread_local Converter cd(Cp949Name, utf16Name());
    bytes.reserve(2 * text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype runEnd = i;
        while (runEnd < text.size() && !isEscape(text, runEnd))
            ++runEnd;
        if (runEnd > i)
            encodeRun(cd, text.sliced(i, runEnd - i), bytes);
        if (runEnd < text.size()) {
            bytes.append(char(text[runEnd].unicode() - EscapeBase));
            ++runEnd;
        }
        i = runEnd;
    }
    return bytes;
}

} // namespace toolkit
