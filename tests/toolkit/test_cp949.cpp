#include "toolkit/cp949.h"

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

void TestCp949::everyOneAndTwoByteSequence()
{
    for (int first = 0; first < 256; ++first) {
        for (int second = -1; second < 256; ++second) {
            QByteArray bytes(1, char(first));
            if (second >= 0)
                bytes.append(char(second));
            const QByteArray back = encodeCp949(decodeCp949(bytes));
            if (back != bytes)
                QFAIL(qPrintable(QStringLiteral("%1 comes back as %2")
                                     .arg(QString::fromLatin1(bytes.toHex()),
                                          QString::fromLatin1(back.toHex()))));
        }
    }
}

void TestCp949::longAndArbitraryBytes()
{
    const QByteArray names = QByteArray::fromHex("c8abb1e6b5bf").repeated(100'000);
    QCOMPARE(decodeCp949(names), u"홍길동"_s.repeated(100'000));
    QCOMPARE(encodeCp949(u"홍길동"_s.repeated(100'000)), names);

    QRandomGenerator random(949);
    QByteArray noise(1 << 20, Qt::Uninitialized);
    for (char &byte : noise)
        byte = char(random.bounded(256));
    QCOMPARE(encodeCp949(decodeCp949(noise)), noise);
}

QTEST_GUILESS_MAIN(TestCp949)
#include "test_cp949.moc"
