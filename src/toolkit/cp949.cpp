#include "toolkit/cp949.h"

#include <QSysInfo>

#include <cerrno>
#include <iconv.h>

namespace toolkit {

namespace {

constexpr char Cp949Name[] = "CP949";
constexpr char16_t EscapeBase = 0xDC00;
constexpr char16_t FirstEscape = EscapeBase + 0x80;
constexpr char16_t LastEscape = EscapeBase + 0xFF;
constexpr char Unrepresentable = '?';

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
    // so the file still comes back byte for byte.
    bool isOpen() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // Converts as far as it can; true when all the input was taken, otherwise errno tells why.
    bool convert(char *&in, size_t &inLeft, char *&out, size_t &outLeft)
    {
        return iconv(m_cd, &in, &inLeft, &out, &outLeft) != static_cast<size_t>(-1);
    }

    // Back to the initial shift state after an error.
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

private:
    iconv_t m_cd;
};

// A byte that starts no valid character: ASCII stands for itself (the code page never rejects
// it, but nothing is lost if it did), any other byte becomes its surrogate.
QChar escapedByte(uchar byte)
{
    return byte < 0x80 ? QChar(byte) : QChar(char16_t(EscapeBase + byte));
}

// A lone U+DC80..U+DCFF: a low surrogate that is not the second half of a pair.
bool isEscape(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= FirstEscape && unit <= LastEscape && (i == 0 || !text[i - 1].isHighSurrogate());
}

// Encodes a stretch of text without escapes, writing "?" for what the code page lacks.
void encodeRun(Converter &cd, QStringView run, QByteArray &bytes)
{
    char *in = reinterpret_cast<char *>(const_cast<QChar *>(run.data()));
    size_t inLeft = size_t(run.size()) * sizeof(char16_t);
    while (inLeft > 0) {
        const QChar *at = reinterpret_cast<const QChar *>(in);
        if (!cd.isOpen()) {
            bytes.append(at->unicode() < 0x80 ? char(at->unicode()) : Unrepresentable);
            in += sizeof(char16_t);
            inLeft -= sizeof(char16_t);
            continue;
        }
        // A code unit gives at most two bytes, so room for as many bytes as are left to read
        // is always enough; iconv says E2BIG otherwise and the loop makes more room.
        const qsizetype start = bytes.size();
        bytes.resize(start + qsizetype(inLeft));
        char *out = bytes.data() + start;
        size_t outLeft = inLeft;
        const bool done = cd.convert(in, inLeft, out, outLeft);
        const int error = errno;
        bytes.resize(out - bytes.data());
        if (done)
            break;
        if (error == E2BIG)
            continue;
        // EILSEQ: a character the code page lacks or a lone surrogate; EINVAL: the run ends
        // with the first half of a pair. Either way one character becomes "?".
        cd.reset();
        at = reinterpret_cast<const QChar *>(in);
        const bool pair =
            inLeft >= 2 * sizeof(char16_t) && at[0].isHighSurrogate() && at[1].isLowSurrogate();
        const size_t skipped = (pair ? 2 : 1) * sizeof(char16_t);
        bytes.append(Unrepresentable);
        in += skipped;
        inLeft -= skipped;
    }
}

} // namespace

QString decodeCp949(QByteArrayView bytes)
{
    QString text;
    if (bytes.isEmpty())
        return text;
    Converter cd(utf16Name(), Cp949Name);
    // Every character of the code page is one or two bytes and one UTF-16 code unit, so one
    // code unit per byte is room enough; iconv says E2BIG otherwise and the loop makes more.
    text.resize(bytes.size());
    qsizetype written = 0;
    char *in = const_cast<char *>(bytes.data());
    size_t inLeft = size_t(bytes.size());
    while (inLeft > 0) {
        if (cd.isOpen()) {
            char *out = reinterpret_cast<char *>(text.data() + written);
            size_t outLeft = size_t(text.size() - written) * sizeof(char16_t);
            const bool done = cd.convert(in, inLeft, out, outLeft);
            const int error = errno;
            written = reinterpret_cast<QChar *>(out) - text.data();
            if (done)
                break;
            if (error == E2BIG) {
                text.resize(text.size() + qsizetype(inLeft) + 1);
                continue;
            }
            // EILSEQ: the byte at `in` starts no valid character; EINVAL: the bytes end inside
            // one. Either way that one byte is kept as it is and the next is read afresh.
            cd.reset();
        }
        if (written == text.size())
            text.resize(text.size() + qsizetype(inLeft));
        text[written++] = escapedByte(uchar(*in));
        ++in;
        --inLeft;
    }
    text.resize(written);
    return text;
}

QByteArray encodeCp949(QStringView text)
{
    QByteArray bytes;
    if (text.isEmpty())
        return bytes;
    Converter cd(Cp949Name, utf16Name());
    bytes.reserve(text.size() * 2);
    qsizetype i = 0;
    while (i < text.size()) {
        qsizetype runEnd = i;
        while (runEnd < text.size() && !isEscape(text, runEnd))
            ++runEnd;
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
