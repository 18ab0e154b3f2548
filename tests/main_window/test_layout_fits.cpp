#include "main_window_fixture.h"
#include "message_box_guard.h"
#include "text_fit.h"

#include "chart/rules/chart_canvas.h"
#include "chart/widgets/chart_area.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRawFont>
#include <QTest>

using namespace main_window;

namespace {

// The chart area is 521 x 313 pixels; its scale labels' boxes reach past its right edge.
constexpr int ChartWidth = 521;
constexpr int ChartHeight = 313;
constexpr QRgb Magenta = 0xff00ff;

// The labels that size themselves to their texts: the readout and its caption, the legend's.
QList<const QWidget *> autoSizedLabels(const MainFrmControls &ui)
{
    return {ui.Label21, ui.Label20, ui.Label3[1], ui.Label3[3], ui.Label3[5], ui.Label5,
            ui.Label7,  ui.Label9,  ui.Label15,   ui.Label22,   ui.Label17,   ui.Label19};
}

// The chart area painted into an image with room around it, so that whatever a label draws past
// the area's edges shows on the magenta beyond.
QImage paintedWithRoom(const QFont &font, qreal ratio)
{
    QImage image(QSize(ChartWidth + 40, ChartHeight + 30) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Magenta);
    QPainter painter(&image);
    painter.setClipRect(QRect(0, 0, ChartWidth + 40, ChartHeight + 30));
    chart::ChartArea::paint(painter, chart::ChartRecord(), font);
    return image;
}

} // namespace

class TestLayoutFits : public GuardedTest
{
    Q_OBJECT

private slots:
    void interfaceFontIsInstalled();
    void textsFitTheirBoxes();
    void autoSizedLabelsRunIntoNothing_data();
    void autoSizedLabelsRunIntoNothing();
    void scaleLabelsShowWhole_data();
    void scaleLabelsShowWhole();
    void chartAreaPaintsItsLabelsInTheWindowsFont();
};

// The window names a face the machine has (no search for a missing one), and its Hangul comes
// from the Korean face.
void TestLayoutFits::interfaceFontIsInstalled()
{
    MainWindowFixture f;
    const QFont font = f.window().font();
    QVERIFY2(QFontDatabase::families().contains(font.family()), qPrintable(font.family()));
    QCOMPARE(QFontInfo(font).family(), font.family());
    QCOMPARE(font.pointSizeF(), 8.0);
    QCOMPARE(QRawFont::fromFont(font, QFontDatabase::Korean).familyName(), u"NanumGothic"_qs);
    for (const QWidget *control : f.window().findChildren<QWidget *>()) {
        if (control->font() != font) {
            // Only the marks of the list panel ask for a font of their own.
            QVERIFY2(control == f.ui().Label31[0] || control == f.ui().Label31[1],
                     control->metaObject()->className());
        }
    }
    for (const QLabel *mark : f.ui().Label31) {
        QCOMPARE(QFontInfo(mark->font()).family(), mark->font().family());
        QCOMPARE(mark->font().pointSizeF(), 15.75);
        QVERIFY(mark->font().bold());
    }
}

// The marks set a 15.75-point face in boxes of 17 pixels that the list box and a caption lie over,
// as the layout has it; every other label, each button and each selector holds its text.
void TestLayoutFits::textsFitTheirBoxes()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    const QStringList failures =
        textsOutsideTheirBoxes(&f.window(), autoSizedLabels(ui), {ui.Label31[0], ui.Label31[1]});
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestLayoutFits::autoSizedLabelsRunIntoNothing_data()
{
    QTest::addColumn<int>("pointerX"); // pixels over the chart area
    QTest::newRow("at start, no readout") << -1;
    QTest::newRow("readout, left edge") << 0;
    QTest::newRow("readout, condition day") << 260;
    QTest::newRow("readout, right edge") << ChartWidth - 1;
}

// The readout shows the date and the time under the pointer; its longest texts come at the end
// of a year, in the afternoon.
void TestLayoutFits::autoSizedLabelsRunIntoNothing()
{
    QFETCH(int, pointerX);
    MainWindowFixture f(QDate(2009, 12, 25));
    const MainFrmControls &ui = f.ui();
    if (pointerX >= 0) {
        QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
        // The pointer over the area, as the area tells of it.
        emit ui.Picture1->pointerMoved(float(pointerX * 15), 1500.0f);
        QVERIFY(!ui.Label20->isHidden());
        QVERIFY(!ui.Label20->text().isEmpty());
    }
    const QStringList failures = autoSizedCollisions(autoSizedLabels(ui));
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(u'\n')));
}

void TestLayoutFits::scaleLabelsShowWhole_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

// "+100%" and "-100%" start 33 pixels short of the chart's right edge: each shows whole, with
// its last column of the area free, and nothing of it falls past the area.
void TestLayoutFits::scaleLabelsShowWhole()
{
    QFETCH(qreal, ratio);
    MainWindowFixture f;
    const QImage image = paintedWithRoom(f.ui().Picture1->font(), ratio);
    const int r = int(ratio);
    const int lastColumn = (ChartWidth - 1) * r; // the first device column of the last pixel
    struct Box
    {
        const char *text;
        int top, bottom; // logical rows of the label's box
    };
    for (const Box &box : {Box{"+100%", 0, 16}, Box{"-100%", 296, ChartHeight - 1}}) {
        int ink = 0;
        for (int y = box.top * r; y < (box.bottom + 1) * r; ++y) {
            // Right of the last day line (column 496) only the label's text draws.
            for (int x = 497 * r; x < lastColumn; ++x)
                ink += (image.pixel(x, y) & 0xffffff) != 0;
            for (int x = lastColumn; x < ChartWidth * r; ++x)
                QVERIFY2((image.pixel(x, y) & 0xffffff) == 0,
                         qPrintable(QStringLiteral("%1: ink in the last column, device row %2")
                                        .arg(QLatin1String(box.text))
                                        .arg(y)));
            for (int x = ChartWidth * r; x < image.width(); ++x)
                QVERIFY2((image.pixel(x, y) & 0xffffff) == Magenta,
                         qPrintable(QStringLiteral("%1: ink past the chart, device row %2")
                                        .arg(QLatin1String(box.text))
                                        .arg(y)));
        }
        QVERIFY2(ink > 10 * r * r, box.text);
    }
    // Below the area nothing at all: "-100%" stays inside the bottom of its box.
    for (int y = ChartHeight * r; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixel(x, y) & 0xffffff, Magenta);
}

// What the area shows on screen is what ChartArea::paint draws with the window's font.
void TestLayoutFits::chartAreaPaintsItsLabelsInTheWindowsFont()
{
    MainWindowFixture f;
    chart::ChartArea *area = f.ui().Picture1;
    QCOMPARE(area->font(), f.window().font());
    const QImage shown = area->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QImage painted(shown.size(), QImage::Format_RGB32);
    painted.setDevicePixelRatio(shown.devicePixelRatio());
    painted.fill(Magenta);
    {
        QPainter painter(&painted);
        chart::ChartArea::paint(painter, chart::ChartRecord(), f.window().font());
    }
    QCOMPARE(shown, painted);
}

QTEST_MAIN(TestLayoutFits)
#include "test_layout_fits.moc"
