#include "toolkit/rules/cp949.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <span>

namespace toolkit {

namespace {

constexpr char Cp949Name[] = "CP949";
// The C library's wide characters: UCS-4 in this machine's byte order, which the code page
// converts to and from in one step (UTF-16 takes a second step through it, and a character that
// does not convert costs that second step a conversion of its whole buffer over again).
constexpr char WideName[] = "WCHAR_T";
constexpr char16_t EscapeBase = 0xDC00;
constexpr char16_t FirstEscape = EscapeBase + 0x80;
constexpr char16_t LastEscape = EscapeBase + 0xFF;
constexpr char Unrepresentable = '?';
// Wide characters converted in one call, and the most bytes decoded in one call.
constexpr qsizetype WideChunk = 4096;

// One iconv conversion, closed when it goes out of scope.
//
// Every character of the code page is one byte below 0x80 (ASCII, read as itself) or two bytes,
// a lead byte from 0x81 on and a trail byte, for one character of the Basic Multilingual Plane
// from U+0080 on. So the output of a call alone tells how much of the input became characters,
// and the conversion goes on from there. Where iconv leaves its input pointer after a stop is
// not relied on: glibc's decoder steps past some invalid pairs before it reports them.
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

    // The code page has no shift states, so this is needed once per text, not after each stop.
    void reset() { iconv(m_cd, nullptr, nullptr, nullptr, nullptr); }

    struct Stop
    {
        qsizetype written; // bytes of output
        int error;         // 0 when the call took the whole input, else errno
    };

    // One call: converts `in` into the `room` bytes at `out` until the input ends, the output is
    // full or a character does not convert.
    Stop convert(QByteArrayView in, char *out, qsizetype room)
    {
        char *src = const_cast<char *>(in.data());
        size_t srcLeft = size_t(in.size());
        char *dst = out;
        size_t dstLeft = size_t(room);
        const size_t result = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
        return {dst - out, result == static_cast<size_t>(-1) ? errno : 0};
    }

private:
    iconv_t m_cd;
};

// A byte that starts no valid character: ASCII stands for itself (the code page never rejects
// it, but nothing is lost should it do so), any other byte becomes its surrogate.
char16_t escapedByte(char byte)
{
    const auto value = uchar(byte);
    return value < 0x80 ? char16_t(value) : char16_t(EscapeBase + value);
}

// A lone U+DC80..U+DCFF: a low surrogate that is not the second half of a pair.
bool isEscape(QStringView text, qsizetype i)
{
    const char16_t unit = text[i].unicode();
    return unit >= FirstEscape && unit <= LastEscape && (i == 0 || !text[i - 1].isHighSurrogate());
}

// Encodes `units`, the units of `text` from `from` on widened one by one (no escape among them),
// writing "?" for each character the code page lacks and going on after it; a surrogate pair is
// one character, even when its low half lies beyond `units`. Returns how many units of `text`
// were used up: all of `units`, or one more for such a low half.
qsizetype encodeWide(Converter &cd, QStringView text, qsizetype from,
                     std::span<const char32_t> units, char *&out, const char *end)
{
    qsizetype k = 0;
    while (k < qsizetype(units.size())) {
        if (cd.isOpen()) {
            const auto rest = units.subspan(size_t(k));
            const Converter::Stop stop = cd.convert(
                {reinterpret_cast<const char *>(rest.data()), qsizetype(rest.size_bytes())}, out,
                end - out);
            const char *const written = out + stop.written;
            if (stop.error == 0) {
                out += stop.written;
                return qsizetype(units.size());
            }
            // One unit for each character written.
            while (out < written) {
                out += uchar(*out) < 0x80 ? 1 : 2;
                ++k;
            }
            if (k == qsizetype(units.size()))
                break;
        } else if (units[size_t(k)] < 0x80) {
            *out++ = char(units[size_t(k)]);
            ++k;
            continue;
        }
        const qsizetype at = from + k;
        const bool pair =
            at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate();
        *out++ = Unrepresentable;
        k += pair ? 2 : 1;
    }
    return k;
}

} // namespace

QString decodeCp949(QByteArrayView bytes)
{
    if (bytes.isEmpty())
        return {};
    // Opening a conversion costs more than converting a line; each thread keeps its own.
    static thread_local Converter cd(WideName, Cp949Name);
    // Every byte gives at most one unit of text.
    QString text(bytes.size(), Qt::Uninitialized);
    char16_t *out = reinterpret_cast<char16_t *>(text.data());
    qsizetype length = 0;
    qsizetype i = 0;
    if (cd.isOpen())
        cd.reset();
    char32_t wide[WideChunk];
    while (i < bytes.size()) {
        bool goesOn = false;
        if (cd.isOpen()) {
            // The valid bytes from i on, a chunk at a time (no more bytes than the wide
            // characters have room for); then the byte after them, if the chunk did not merely
            // end there, starts no character and is kept as its surrogate.
            const QByteArrayView chunk = bytes.sliced(i, std::min(WideChunk, bytes.size() - i));
            const bool last = i + chunk.size() == bytes.size();
            const Converter::Stop stop =
                cd.convert(chunk, reinterpret_cast<char *>(wide), sizeof wide);
            const qsizetype count = stop.written / qsizetype(sizeof(char32_t));
            if (stop.error == 0) {
                std::copy_n(wide, count, out + length);
                length += count;
                i += chunk.size();
                continue;
            }
            // A stop comes every few characters in a file of invalid bytes: one short loop
            // copies what came out and finds the byte it stopped at, one byte for each character
            // below U+0080 and two for any other.
            for (qsizetype k = 0; k < count; ++k) {
                out[length++] = char16_t(wide[k]);
                i += wide[k] < 0x80 ? 1 : 2;
            }
            goesOn = count > 0 && (stop.error == E2BIG || (stop.error == EINVAL && !last));
        }
        if (!goesOn)
            out[length++] = escapedByte(bytes[i++]);
    }
    text.resize(length);
    return text;
}

QByteArray encodeCp949(QStringView text)
{
    if (text.isEmpty())
        return {};
    static thread_local Converter cd(Cp949Name, WideName);
    // Every unit gives at most two bytes.
    QByteArray bytes(2 * text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    const char *const end = out + bytes.size();
    if (cd.isOpen())
        cd.reset();
    char32_t wide[WideChunk];
    qsizetype i = 0;
    while (i < text.size()) {
        if (isEscape(text, i)) {
            *out++ = char(text[i].unicode() - EscapeBase);
            ++i;
            continue;
        }
        // The units up to the next escape, a chunk at a time, each widened as it stands: a
        // surrogate is no character of the code page either way.
        qsizetype n = 0;
        while (n < WideChunk && i + n < text.size() && !isEscape(text, i + n)) {
            wide[n] = text[i + n].unicode();
            ++n;
        }
        i += encodeWide(cd, text, i, std::span<const char32_t>(wide, size_t(n)), out, end);
    }
    bytes.resize(out - bytes.data());
    return bytes;
}

} // namespace toolkit
