// The pictures and icons built into the program: their containers are read byte by byte, so a
// wrong header field shows even where a lenient reader would pass over it.

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QtEndian>

namespace {

QByteArray resource(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

quint16 u16(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

quint32 u32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

qint32 i32(const QByteArray &bytes, qsizetype at)
{
    return qFromLittleEndian<qint32>(bytes.constData() + at);
}

qsizetype rowBytes(int width, int bits)
{
    return (qsizetype(width) * bits + 31) / 32 * 4;
}

struct Rgb
{
    int r, g, b;
};

// A pixel of a 24-bit bottom-up BMP, counted from the top-left corner.
Rgb bmpPixel(const QByteArray &bmp, int x, int y)
{
    const int width = i32(bmp, 18), height = i32(bmp, 22);
    const qsizetype at = u32(bmp, 10) + (height - 1 - y) * rowBytes(width, 24) + x * 3;
    return {quint8(bmp[at + 2]), quint8(bmp[at + 1]), quint8(bmp[at])};
}

bool greenish(Rgb c)
{
    return c.g > c.r + 60 && c.g > c.b + 60;
}

bool violet(Rgb c)
{
    return c.b > c.g + 80 && c.r > c.g + 40;
}

struct IconEntry
{
    int size;
    int bits;
};

} // namespace

Q_DECLARE_METATYPE(QList<IconEntry>)

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void bitmaps_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("title") << u":/images/title.bmp"_qs;
        QTest::newRow("background") << u":/images/background.bmp"_qs;
    }

    void bitmaps()
    {
        QFETCH(QString, path);
        const QByteArray bmp = resource(path);
        QVERIFY(bmp.size() > 54);
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(u32(bmp, 2), quint32(bmp.size()));
        QCOMPARE(u32(bmp, 14), 40u); // BITMAPINFOHEADER
        QCOMPARE(i32(bmp, 18), 467); // width
        QCOMPARE(i32(bmp, 22), 334); // height, bottom-up
        QCOMPARE(u16(bmp, 26), 1);   // planes
        QCOMPARE(u16(bmp, 28), 24);  // bits per pixel
        QCOMPARE(u32(bmp, 30), 0u);  // no compression
        QCOMPARE(u32(bmp, 10), 54u); // no palette before the pixels
        QCOMPARE(bmp.size() - 54, rowBytes(467, 24) * 334);

        // What the window's background reader makes of it.
        const QImage image = QImage::fromData(bmp, "BMP");
        QCOMPARE(image.size(), QSize(467, 334));
    }

    // The background is the title picture with the lower band of its mark violet instead of
    // green: rows 107 to 129 differ, and nothing else.
    void backgroundDiffersInTheBandRowsAlone()
    {
        const QByteArray title = resource(u":/images/title.bmp"_qs);
        const QByteArray background = resource(u":/images/background.bmp"_qs);
        QVERIFY(title.size() == background.size() && title.size() > 54);
        const qsizetype stride = rowBytes(467, 24);
        for (int y = 0; y < 334; ++y) {
            const qsizetype at = 54 + (333 - y) * stride;
            const bool same = title.mid(at, stride) == background.mid(at, stride);
            const bool bandRow = y >= 107 && y <= 129;
            if (!bandRow)
                QVERIFY2(same, qPrintable(QStringLiteral("row %1").arg(y)));
        }
        int green = 0, violetInTitle = 0, violetInBackground = 0, greenInBackground = 0;
        // The mark's half of the picture: the maker's purple name shares these rows further left.
        for (int y = 107; y <= 129; ++y) {
            for (int x = 300; x < 467; ++x) {
                green += greenish(bmpPixel(title, x, y));
                violetInTitle += violet(bmpPixel(title, x, y));
                greenInBackground += greenish(bmpPixel(background, x, y));
                violetInBackground += violet(bmpPixel(background, x, y));
            }
        }
        QVERIFY(green > 500);
        QCOMPARE(violetInTitle, 0);
        QCOMPARE(greenInBackground, 0);
        QVERIFY(violetInBackground > 500);
        // The band lies at the upper right of the picture.
        QVERIFY(greenish(bmpPixel(title, 400, 118)) || greenish(bmpPixel(title, 390, 118)));
    }

    void logo()
    {
        const QByteArray jpeg = resource(u":/images/logo.jpg"_qs);
        QCOMPARE(jpeg.left(2), QByteArray("\xFF\xD8"));
        QFile file(u":/images/logo.jpg"_qs);
        QImageReader reader(&file);
        QCOMPARE(reader.format(), QByteArray("jpeg"));
        QCOMPARE(reader.size(), QSize(386, 247));
        const QImage image = reader.read();
        QCOMPARE(image.size(), QSize(386, 247));
        QVERIFY(!image.isGrayscale());
        QVERIFY(image.format() != QImage::Format_Grayscale8);
    }

    void icons_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QList<IconEntry>>("entries");
        QTest::newRow("program") << u":/icons/program.ico"_qs
                                 << QList<IconEntry>{{16, 4}, {16, 8},  {16, 32}, {32, 4},
                                                     {32, 8}, {32, 32}, {48, 8},  {48, 24}};
        QTest::newRow("main window") << u":/icons/main_window.ico"_qs << QList<IconEntry>{{32, 4}};
    }

    void icons()
    {
        QFETCH(QString, path);
        QFETCH(QList<IconEntry>, entries);
        const QByteArray ico = resource(path);
        QVERIFY(ico.size() >= 6);
        QCOMPARE(u16(ico, 0), 0); // reserved
        QCOMPARE(u16(ico, 2), 1); // icon, not cursor
        QCOMPARE(int(u16(ico, 4)), entries.size());
        qsizetype next = 6 + 16 * entries.size(); // the images follow the directory in order
        for (int i = 0; i < entries.size(); ++i) {
            const IconEntry want = entries[i];
            const qsizetype e = 6 + 16 * i;
            QCOMPARE(int(quint8(ico[e])), want.size);
            QCOMPARE(int(quint8(ico[e + 1])), want.size);
            QCOMPARE(int(quint8(ico[e + 2])), want.bits == 4 ? 16 : 0); // colours in the palette
            QCOMPARE(int(quint8(ico[e + 3])), 0);
            QCOMPARE(u16(ico, e + 4), 1);
            QCOMPARE(int(u16(ico, e + 6)), want.bits);
            const qsizetype bytes = u32(ico, e + 8), at = u32(ico, e + 12);
            QCOMPARE(at, next);
            QVERIFY(at + bytes <= ico.size());
            next = at + bytes;

            // The image: a BITMAPINFOHEADER whose height counts the colours and the mask.
            QCOMPARE(u32(ico, at), 40u);
            QCOMPARE(i32(ico, at + 4), want.size);
            QCOMPARE(i32(ico, at + 8), want.size * 2);
            QCOMPARE(u16(ico, at + 12), 1);
            QCOMPARE(int(u16(ico, at + 14)), want.bits);
            QCOMPARE(u32(ico, at + 16), 0u);
            const qsizetype palette = want.bits <= 8 ? 4 * (qsizetype(1) << want.bits) : 0;
            const qsizetype colours = rowBytes(want.size, want.bits) * want.size;
            const qsizetype mask = rowBytes(want.size, 1) * want.size;
            QCOMPARE(bytes, 40 + palette + colours + mask);
        }
        QCOMPARE(next, ico.size());

        // Qt's reader, which the windows' icons go through, takes every image.
        QFile file(path);
        QImageReader reader(&file, "ico");
        QCOMPARE(reader.imageCount(), entries.size());
        for (int i = 0; i < entries.size(); ++i) {
            QVERIFY(reader.jumpToImage(i));
            const QImage image = reader.read();
            QCOMPARE(image.size(), QSize(entries[i].size, entries[i].size));
        }
    }

    void programIconOffersEverySize()
    {
        const QIcon icon(u":/icons/program.ico"_qs);
        const QList<QSize> sizes = icon.availableSizes();
        for (int size : {16, 32, 48})
            QVERIFY2(sizes.contains(QSize(size, size)), qPrintable(QString::number(size)));
    }
};

QTEST_MAIN(TestPictures)
#include "test_pictures.moc"
