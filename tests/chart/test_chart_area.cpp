#include "message_box_guard.h"

#include "chart/rules/curves.h"
#include "chart/rules/cycle_model.h"
#include "chart/rules/fixed_contents.h"
#include "chart/widgets/chart_area.h"
#include "toolkit/rules/twips.h"

#include <QImage>
#include <QPainter>
#include <QTest>

using namespace chart;

namespace {

// The chart area painted into an image, `ratio` device pixels to a logical pixel.
QImage painted(const ChartRecord &record, qreal ratio)
{
    QImage image(QSize(521, 313) * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    QPainter painter(&image);
    ChartArea::paint(painter, record, QFont());
    return image;
}

// The colour at a logical pixel (the top-left device pixel of it).
QRgb at(const QImage &image, int x, int y)
{
    const qreal r = image.devicePixelRatio();
    return image.pixel(int(x * r), int(y * r)) & 0xffffff;
}

constexpr QRgb Black = 0x000000, White = 0xffffff, Grey = 0x404040, Teal = 0x008080,
               Blue = 0x0000ff;

// One step of a session with the chart area: a clearing, the curves of one of the three charts
// of 7/11/1981 and 1/1/2009, or curves that run on past both edges of the area.
enum class Step
{
    Clear,
    Primary,
    Secondary,
    Divine,
    PastBothEdges,
};

void draw(Step step, ChartCanvas &canvas)
{
    CurveRoutines routines(canvas, StandardSettings.DayWidth);
    const auto chart = [&](ChartKind kind) {
        drawChartCurves(kind, 9917, StandardSettings, routines);
    };
    switch (step) {
    case Step::Clear:
        break;
    case Step::Primary:
        chart(ChartKind::Primary);
        break;
    case Step::Secondary:
        chart(ChartKind::Secondary);
        break;
    case Step::Divine:
        chart(ChartKind::Divine);
        break;
    case Step::PastBothEdges:
        // Lines along the right edge and beyond it, then curves steep through the zero line at
        // x 0 and at the area's right edge (x 7815) over them.
        canvas.setForeColor(SpiritualColor);
        canvas.setPoint(7790, 100);
        canvas.lineTo(7812, 4600);
        canvas.lineTo(7900, 20);
        canvas.lineTo(7814, 2400);
        routines.MakeCurve(-1185, 2280, 1185, WisdomColor);
        routines.MakeReverseCurve(9000, 2280, 11370, EmotionalColor); // from x -2130 to 9000
        routines.MakeReverseCurve(-700, 2280, 4000, MasteryColor);    // wholly left of x 0
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(QList<Step>)

class TestChartArea : public GuardedTest
{
    Q_OBJECT

private slots:
    void fixedContents_data();
    void fixedContents();
    void curvesLieOverTheFixedContents_data();
    void curvesLieOverTheFixedContents();
    void clearingKeepsTheFixedContents();
    void highDensityScreensGetTheirOwnPixels();
    void theWidgetShowsWhatItsRecordHolds_data();
    void theWidgetShowsWhatItsRecordHolds();
    void drawingOrClearingRepaintsTheAreaOnce();
};

void TestChartArea::fixedContents_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::newRow("ratio 1") << qreal(1);
    QTest::newRow("ratio 2") << qreal(2);
}

void TestChartArea::fixedContents()
{
    QFETCH(qreal, ratio);
    const QImage image = painted(ChartRecord(), ratio);
    // Day lines from y 120 to 4440 twips (pixel rows 8 to 296): grey, white around the condition
    // day (x 3840 and 4080 twips are pixel columns 256 and 272).
    for (int row : {8, 100, 295}) {
        QCOMPARE(at(image, 16, row), Grey);
        QCOMPARE(at(image, 240, row), Grey);
        QCOMPARE(at(image, 256, row), White);
        QCOMPARE(at(image, 272, row), White);
        QCOMPARE(at(image, 496, row), Grey);
    }
    QCOMPARE(at(image, 16, 7), Black);
    QCOMPARE(at(image, 16, 296), Black); // a line ends short of its end point
    // The block fills the column between them, up to and under the right line.
    for (int column : {257, 264, 271})
        QCOMPARE(at(image, column, 150), Teal);
    QCOMPARE(at(image, 264, 7), Black);
    QCOMPARE(at(image, 264, 296), Teal); // the block reaches y 4455
    QCOMPARE(at(image, 273, 150), Black);
    // The zero line at y 2280 twips runs over the grid lines to the last one; beyond, the opaque
    // "0%" box hides it and the last grid line.
    for (int column : {0, 16, 100, 256, 495})
        QCOMPARE(at(image, column, 152), White);
    for (int column : {516, 520}) // right of the label's text
        QCOMPARE(at(image, column, 152), Black);
    for (int row : {144, 160}) // the last grid line inside the box, above and below the text
        QCOMPARE(at(image, 496, row), Black);
    QCOMPARE(at(image, 496, 143), Grey);
    QCOMPARE(at(image, 496, 161), Grey);
    // The label's text shows white in its box.
    bool text = false;
    for (int x = 496; x < 516; ++x)
        for (int y = 144; y < 161; ++y)
            text |= at(image, x, y) == White;
    QVERIFY(text);
    QCOMPARE(at(image, 100, 200), Black);
    // Nothing is left unpainted.
    QCOMPARE(image.pixel(image.width() - 1, image.height() - 1) & 0xffffff, Black);
}

void TestChartArea::curvesLieOverTheFixedContents_data()
{
    fixedContents_data();
}

void TestChartArea::curvesLieOverTheFixedContents()
{
    QFETCH(qreal, ratio);
    ChartRecord record;
    std::int16_t dayWidth = 240;
    CurveRoutines routines(record, dayWidth);
    // The 23-day wave of equal dates: +100 % at x 5400, back on the zero line near 6720.
    routines.MakeCurve(4080, 2280, 9360, PhysicalColor);
    // A wave over the condition day's column and the white lines.
    routines.MakeCurve(3600, 2280, 16560 - 240 - 3840 + 3600, {255, 0, 0});
    const QImage image = painted(record, ratio);
    QCOMPARE(at(image, 360, 8), Blue);
    QCOMPARE(at(image, 272, 152), Blue);      // the blue wave starts at x 4080 on the zero line
    QCOMPARE(at(image, 240, 152), 0xff0000u); // the red one at x 3600 on it, over the grid line
    bool redOverBlock = false;
    for (int row = 8; row <= 296; ++row)
        redOverBlock |= at(image, 264, row) == 0xff0000u;
    QVERIFY(redOverBlock);
}

void TestChartArea::clearingKeepsTheFixedContents()
{
    ChartRecord record;
    std::int16_t dayWidth = 240;
    CurveRoutines(record, dayWidth).MakeCurve(4080, 2280, 9360, PhysicalColor);
    record.clear();
    QVERIFY(record.strokes().empty());
    QCOMPARE(painted(record, 1), painted(ChartRecord(), 1));
}

void TestChartArea::highDensityScreensGetTheirOwnPixels()
{
    ChartRecord record;
    std::int16_t dayWidth = 240;
    CurveRoutines(record, dayWidth).MakeSecCurve(3120, 2280, 8400, PassionColor, 2880, 2280, 9360);
    const QImage sharp = painted(record, 2);
    const QImage coarse = painted(record, 1).scaled(sharp.size());

    // Lines stay one logical pixel wide...
    QCOMPARE(sharp.pixel(2 * 240, 100) & 0xffffff, Grey);
    QCOMPARE(sharp.pixel(2 * 240 + 1, 100) & 0xffffff, Grey);
    QCOMPARE(sharp.pixel(2 * 240 + 2, 100) & 0xffffff, Black);
    // ...while the curve is drawn at the device's resolution, not scaled up.
    int differing = 0;
    for (int y = 0; y < sharp.height(); ++y)
        for (int x = 0; x < sharp.width(); ++x)
            differing += (sharp.pixel(x, y) != coarse.pixel(x, y));
    QVERIFY2(differing > 200, qPrintable(QString::number(differing)));
}

void TestChartArea::theWidgetShowsWhatItsRecordHolds_data()
{
    QTest::addColumn<QList<Step>>("steps");
    QTest::newRow("a chart") << QList<Step>{Step::Primary};
    QTest::newRow("a chart after another") << QList<Step>{Step::Divine, Step::Clear, Step::Primary};
    QTest::newRow("a chart cleared") << QList<Step>{Step::Secondary, Step::Clear};
    QTest::newRow("curves over a chart on show") << QList<Step>{Step::Primary, Step::PastBothEdges};
    QTest::newRow("curves past both edges") << QList<Step>{Step::PastBothEdges};
    QTest::newRow("every chart in turn")
        << QList<Step>{Step::Primary, Step::Clear, Step::Secondary,    Step::Clear,
                       Step::Divine,  Step::Clear, Step::PastBothEdges};
}

// The area paints on its own what the curve routines drew on it, after every step, at the
// screen's pixel ratio: the same pixels as a painting of a record that kept every line.
void TestChartArea::theWidgetShowsWhatItsRecordHolds()
{
    QFETCH(QList<Step>, steps);
    ChartArea area;
    area.resize(toolkit::sizeFromTwips(ChartAreaWidth, ChartAreaHeight));
    const qreal ratio = area.devicePixelRatioF();
    ChartRecord whole;
    for (int i = 0; i < steps.size(); ++i) {
        if (steps[i] == Step::Clear) {
            area.clear();
            whole.clear();
        }
        draw(steps[i], area.canvas());
        draw(steps[i], whole);

        QImage shown(area.size() * ratio, QImage::Format_RGB32);
        shown.setDevicePixelRatio(ratio);
        area.render(&shown);
        QVERIFY2(shown == painted(whole, ratio),
                 qPrintable(QStringLiteral("after step %1").arg(i)));
    }
}

// Counts the paints of a widget.
class PaintCounter : public QObject
{
public:
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return QObject::eventFilter(watched, event);
    }
};

// Whoever draws on the area, or clears it, need not ask for its repaint: a chart's many lines
// bring one repaint, and one after the next paint again.
void TestChartArea::drawingOrClearingRepaintsTheAreaOnce()
{
    ChartArea area;
    area.resize(toolkit::sizeFromTwips(ChartAreaWidth, ChartAreaHeight));
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    PaintCounter counter(&area);
    QCoreApplication::processEvents();
    counter.paints = 0;

    draw(Step::Divine, area.canvas());
    QTRY_COMPARE(counter.paints, 1);
    QCoreApplication::processEvents();
    QCOMPARE(counter.paints, 1);

    area.canvas().setPoint(100, 100);
    QTRY_COMPARE(counter.paints, 2);
    area.canvas().lineTo(200, 200);
    QTRY_COMPARE(counter.paints, 3);
    area.clear();
    QTRY_COMPARE(counter.paints, 4);
    QVERIFY(area.record().strokes().empty());
}

QTEST_MAIN(TestChartArea)
#include "test_chart_area.moc"
