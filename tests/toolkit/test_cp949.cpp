#include "toolkit/rules/cp949.h"

#include <QRandomGenerator>
#include <QTest>

using toolkit::decodeCp949;
using toolkit::encodeCp949;
using namespace Qt::StringLiterals;

namespace {

QString units(std::initializer_list<char16_t> codeUnits)
{
    QString text;
    for (char16_t unit : codeUnits)
        text.append(QChar(unit));
    return text;
}

// The code units of a text in hex, lone surrogates included.
QString unitsInHex(const QString &text)
{
    QStringList hexUnits;
    for (QChar unit : text)
        hexUnits << QString::number(unit.unicode(), 16).rightJustified(4, u'0');
    return hexUnits.join(u' ');
}

} // namespace

class TestCp949 : public QObject
{
    Q_OBJECT

private slots:
    void bothWays_data();
    void bothWays();
    void unrepresentable_data();
    void unrepresentable();
    void everyCharacterOfThePlane();
    void everyOneAndTwoByteSequence();
    void longAndArbitraryBytes();
    void longTextLikeItsPieces();
};

// Bytes and the text they read as; writing the text gives the same bytes back. The Hangul bytes
// are what `iconv -f UTF-8 -t CP949` writes.
void TestCp949::bothWays_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    QTest::newRow("empty") << QByteArray() << QString();
    QTest::newRow("ascii entry") << QByteArray("Mother|7/11/1981") << u"Mother|7/11/1981"_s;
    QTest::newRow("NUL byte") << QByteArray("A\0B", 3) << units({u'A', 0, u'B'});
    QTest::newRow("hong gildong") << QByteArray::fromHex("c8abb1e6b5bf") << u"홍길동"_s;
    QTest::newRow("eomeoni entry")
        << QByteArray::fromHex("beeeb8d3b4cf7c372f31312f31393831") << u"어머니|7/11/1981"_s;
    QTest::newRow("ascii and hangul")
        << QByteArray::fromHex("4d6f7468657220bef6b8b6") << u"Mother 엄마"_s;
    QTest::newRow("unified hangul extension")
        << QByteArray::fromHex("8c63b9e6b0a2c7cf94ee") << u"똠방각하뷁"_s;
    QTest::newRow("hanja") << QByteArray::fromHex("f9d3edae") << u"漢字"_s;
    QTest::newRow("euro sign") << QByteArray::fromHex("a2e6") << u"€"_s;

    // Bytes that are no valid character are kept one by one as U+DC00 + the byte.
    QTest::newRow("0xFF") << QByteArray::fromHex("ff") << units({0xDCFF});
    QTest::newRow("0x80 between letters")
        << QByteArray::fromHex("418042") << units({u'A', 0xDC80, u'B'});
    QTest::newRow("lone lead byte at the end")
        << QByteArray::fromHex("c8abb1") << units({u'홍', 0xDCB1});
    QTest::newRow("lead byte before a blank")
        << QByteArray::fromHex("b120c8ab") << units({0xDCB1, u' ', u'홍'});
    QTest::newRow("lead byte before a line end")
        << QByteArray::fromHex("b10d0a") << units({0xDCB1, u'\r', u'\n'});
    QTest::newRow("two invalid bytes in a row")
        << QByteArray::fromHex("ffff41") << units({0xDCFF, 0xDCFF, u'A'});
    // glibc reports A2 E8 only once it has stepped past the pair; E8 then lacks a trail byte.
    QTest::newRow("invalid pair reported late")
        << QByteArray::fromHex("41a2e841") << units({u'A', 0xDCA2, 0xDCE8, u'A'});
    QTest::newRow("invalid bytes between valid text")
        << QByteArray::fromHex("c8ab80b1e6ffb5bf") << units({u'홍', 0xDC80, u'길', 0xDCFF, u'동'});
}

void TestCp949::bothWays()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(decodeCp949(bytes), text);
    QCOMPARE(encodeCp949(text), bytes);
}

void TestCp949::unrepresentable_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("emoji") << u"😀"_s << QByteArray("?");
    QTest::newRow("emoji between hangul") << u"홍😀길"_s << QByteArray::fromHex("c8ab3fb1e6");
    QTest::newRow("accented letter") << u"café"_s << QByteArray("caf?");
    QTest::newRow("byte order mark") << u"\uFEFFA"_s << QByteArray("?A");
    QTest::newRow("byte order mark between letters") << u"A\uFEFFB"_s << QByteArray("A?B");
    // U+1F480 is D83D DC80: its low half is in the escape range but belongs to the pair.
    QTest::newRow("pair ending in the escape range") << u"A💀B"_s << QByteArray("A?B");
    QTest::newRow("lone high surrogate") << units({0xD83D, u'A'}) << QByteArray("?A");
    QTest::newRow("lone high surrogate at the end") << units({u'A', 0xD83D}) << QByteArray("A?");
    QTest::newRow("high surrogate before an escape")
        << units({0xD800, 0xD800, 0xDCFF}) << QByteArray("??");
    QTest::newRow("low surrogate below the escapes") << units({0xDC7F}) << QByteArray("?");
    QTest::newRow("low surrogate above the escapes") << units({0xDD00}) << QByteArray("?");
}

void TestCp949::unrepresentable()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);
    QCOMPARE(encodeCp949(text), bytes);
}

// Every character of the Basic Multilingual Plane is written as bytes that read back as that
// character, or as "?"; no character is dropped, and Hangul syllables and ASCII are all there.
void TestCp949::everyCharacterOfThePlane()
{
    for (char32_t code = 0; code <= 0xFFFF; ++code) {
        const auto unit = char16_t(code);
        if (QChar::isSurrogate(unit))
            continue;
        const QString text{QChar(unit)};
        const QByteArray bytes = encodeCp949(text);
        const bool mustExist = code < 0x80 || (code >= 0xAC00 && code <= 0xD7A3);
        const bool lacking = bytes == "?" && code != u'?';
        if (bytes.isEmpty() || (lacking && mustExist) || (!lacking && decodeCp949(bytes) != text))
            QFAIL(qPrintable(QStringLiteral("U+%1 is written as \"%2\"")
                                 .arg(uint(code), 4, 16, QChar(u'0'))
                                 .arg(QString::fromLatin1(bytes.toHex()))));
    }
}

// Each sequence comes back as it was, and reads the same between other text: a line end after
// it stays a line end, and whatever the sequence holds that is invalid takes nothing with it.
void TestCp949::everyOneAndTwoByteSequence()
{
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            QByteArray bytes(1, char(first));
            if (second >= 0)
                bytes.append(char(second));
            const QString text = decodeCp949(bytes);
            const QByteArray back = encodeCp949(text);
            if (back != bytes)
                QFAIL(qPrintable(QStringLiteral("%1 comes back as %2")
                                     .arg(QString::fromLatin1(bytes.toHex()),
                                          QString::fromLatin1(back.toHex()))));
            const QString inLine = decodeCp949("A" + bytes + "\r\n");
            if (inLine != u"A"_s + text + u"\r\n"_s)
                QFAIL(qPrintable(QStringLiteral("%1 in a line reads as %2")
                                     .arg(QString::fromLatin1(bytes.toHex()), unitsInHex(inLine))));
        }
    }
}

void TestCp949::longAndArbitraryBytes()
{
    const QByteArray names = QByteArray::fromHex("c8abb1e6b5bf").repeated(100'000);
    QCOMPARE(decodeCp949(names), u"홍길동"_s.repeated(100'000));
    QCOMPARE(encodeCp949(u"홍길동"_s.repeated(100'000)), names);
    // Seven bytes a name: the text is converted a part at a time, and parts end inside
    // characters too.
    const QByteArray spaced = QByteArray::fromHex("c8abb1e6b5bf20").repeated(100'000);
    QCOMPARE(decodeCp949(spaced), u"홍길동 "_s.repeated(100'000));
    QCOMPARE(encodeCp949(u"홍길동 "_s.repeated(100'000)), spaced);
    // After "A" every pair of surrogates starts at an odd unit, so some pair lies across the end
    // of a part; it is still one character.
    QCOMPARE(encodeCp949(u"A"_s + u"😀"_s.repeated(100'000)),
             "A" + QByteArray("?").repeated(100'000));

    QRandomGenerator random(949);
    QByteArray noise(1 << 20, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QCOMPARE(encodeCp949(decodeCp949(noise)), noise);
}

// Long input converts as its pieces do one by one: the conversion goes on after every invalid
// byte and every character the code page lacks exactly where the pieces say.
void TestCp949::longTextLikeItsPieces()
{
    QRandomGenerator random(949);
    QByteArray noise(1 << 18, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    // Two bytes that read as one character are that character, else the first byte is one
    // character or its surrogate.
    QString expectedText;
    for (qsizetype i = 0; i < noise.size();) {
        const QString two = decodeCp949(noise.sliced(i, std::min<qsizetype>(2, noise.size() - i)));
        const qsizetype taken = two.size() == 1 && noise.size() - i >= 2 ? 2 : 1;
        expectedText += taken == 2 ? two : decodeCp949(noise.sliced(i, 1));
        i += taken;
    }
    QCOMPARE(decodeCp949(noise), expectedText);

    // None of these pieces pairs up with the next one.
    const QStringList pieces{
        u"A"_s,          u"\r\n"_s,       u"홍"_s,         u"€"_s,
        u"😀"_s,          u"\uFEFF"_s,     u"é"_s,          units({0xD83D, u'A'}),
        units({0xDC7F}), units({0xDC80}), units({0xDCFF}), units({0xDD00})};
    QString text;
    QByteArray expectedBytes;
    for (int i = 0; i < 100'000; ++i) {
        const QString &piece = pieces[random.bounded(int(pieces.size()))];
        text += piece;
        expectedBytes += encodeCp949(piece);
    }
    QCOMPARE(encodeCp949(text), expectedBytes);
}

QTEST_GUILESS_MAIN(TestCp949)
#include "test_cp949.moc"
