/*
 * Checks the points that the curve routines record, in twips, against worked values. Each test
 * draws on a fresh record and reads its first stroke: a start point, then one line per twip. A
 * wave follows 2280 - 2160 * sin(6.28 * (x - X) / (d - X)), so it rises from the zero line at X
 * and ends its period at d. Forward curves run from X to the last grid line at 7440, reverse ones
 * end at X, and mean curves run from 0 to 7440.
 */
#include "chart/rules/curves.h"

#include <QTest>

using namespace chart;

namespace {

// The recorded points of the one stroke a routine draws.
struct Drawn
{
    // Members are initialised in the order of declaration, so routines must come after the two it
    // is built from.
    ChartRecord record;
    std::int16_t dayWidth = 240;
    CurveRoutines routines{record, dayWidth};

    // Needs a routine to have drawn first: front() of an empty list is undefined.
    const std::vector<QPointF> &points() const { return record.strokes().front().points; }
    // Compares x exactly, which works because the counter moves in steps of 1. Where no point
    // matches, the NaN makes the callers' "<" checks fail.
    double yAt(double x) const
    {
        for (const QPointF &p : points())
            if (p.x() == x)
                return p.y();
        return qQNaN();
    }
};

constexpr Rgb Some{1, 2, 3};

} // namespace

class TestCurves : public QObject
{
    Q_OBJECT

private slots:
    void forwardWaveOfEqualDates();
    void reverseWaveEndsWhereTheForwardBegins();
    void meanCurveFromTheLeftEdge();
    void meanOfOneCycleWithItselfIsItsWave();
    void counterKeepsTheStartsFraction();
    void startAtOrPastTheEnd_data();
    void startAtOrPastTheEnd();
    void halfWaveAngleIsNotPi();
};

void TestCurves::forwardWaveOfEqualDates()
{
    Drawn drawn;
    drawn.routines.MakeCurve(4080, 2280, 9360, PhysicalColor);
    QCOMPARE(drawn.record.strokes().size(), std::size_t(1));
    QCOMPARE(drawn.record.strokes().front().color, PhysicalColor);
    QCOMPARE(drawn.record.foreColor(), PhysicalColor);
    const auto &points = drawn.points();
    QCOMPARE(points.front(), QPointF(4080, 2280));
    // The point, then one line per twip from 4080 to 7440, both included.
    QCOMPARE(points.size(), std::size_t(1 + 3361));
    QCOMPARE(points[1], QPointF(4080, 2280)); // the first line has no length
    // A quarter of the way, 1320 of 5280 twips, the angle is 1.57 and the sine just under 1, so y
    // is 2280 - 2159.9993.
    QVERIFY(qAbs(drawn.yAt(5400) - 120.0007) < 0.001);
    QVERIFY(qAbs(drawn.yAt(6720) - 2276.56) < 0.01);
    QCOMPARE(points.back().x(), 7440.0);
    QVERIFY(qAbs(points.back().y() - 3909.55) < 0.01);
    // Coordinates are handed on in single precision.
    for (const QPointF &p : points)
        QCOMPARE(p.y(), double(float(p.y())));
}

void TestCurves::reverseWaveEndsWhereTheForwardBegins()
{
    Drawn drawn;
    drawn.routines.MakeReverseCurve(4080, 2280, 9360, EmotionalColor);
    const auto &points = drawn.points();
    // The start is X - (d - 240) = 4080 - 9120, far left of the area; the points still run from
    // left to right.
    QCOMPARE(points.front(), QPointF(-5040, 2280));
    QCOMPARE(points[1].x(), -5040.0);
    QCOMPARE(points.back().x(), 4080.0);
    QCOMPARE(points.back().y(), 2280.0);
    QCOMPARE(points.size(), std::size_t(1 + 9121));
    // One unbroken wave: the reverse curve's values are those of the forward formula.
    QCOMPARE(drawn.yAt(0), double(float(waveY(0, 4080, 2280, 9360))));
}

void TestCurves::meanCurveFromTheLeftEdge()
{
    Drawn drawn;
    drawn.routines.MakeSecCurve(3120, 2280, 8400, PassionColor, 2880, 2280, 9360);
    const auto &points = drawn.points();
    QCOMPARE(drawn.record.strokes().front().color, PassionColor);
    QCOMPARE(points.front().x(), 0.0);
    QVERIFY(qAbs(points.front().y() - 2068.64) < 0.01);
    // At 3840 the first wave is near 648.2 and the second near 548.0; the curve takes their mean.
    QVERIFY(qAbs(drawn.yAt(3840) - 598.11) < 0.01);
    QCOMPARE(points.back().x(), 7440.0);
    QVERIFY(qAbs(points.back().y() - 4297.50) < 0.01);
    QCOMPARE(points.size(), std::size_t(1 + 7441)); // 7441 lines
}

void TestCurves::meanOfOneCycleWithItselfIsItsWave()
{
    Drawn mean, wave;
    mean.routines.MakeSecCurve(2640, 2280, 15120, Some, 2640, 2280, 15120);
    wave.routines.MakeCurve(2640, 2280, 15120, Some);
    for (double x : {2640.0, 3000.0, 5000.5 - 0.5, 7440.0})
        QCOMPARE(mean.yAt(x), wave.yAt(x));
    QCOMPARE(mean.points().front().x(), 0.0);
    QCOMPARE(wave.points().front().x(), 2640.0);
}

void TestCurves::counterKeepsTheStartsFraction()
{
    Drawn drawn;
    drawn.routines.MakeCurve(100.5, 2280, 7000, Some);
    const auto &points = drawn.points();
    QCOMPARE(points[1].x(), 100.5);
    QCOMPARE(points[2].x(), 101.5);
    // The next step, 7440.5, would lie past the last grid line, so the curve stops short of it.
    QCOMPARE(points.back().x(), 7439.5);
}

void TestCurves::startAtOrPastTheEnd_data()
{
    QTest::addColumn<double>("X");
    QTest::addColumn<int>("points");
    QTest::newRow("at the last grid line") << 7440.0 << 2; // the point and one line of no length
    QTest::newRow("past it") << 7440.5 << 1;               // only the point
    QTest::newRow("far past it") << 9000.0 << 1;
}

void TestCurves::startAtOrPastTheEnd()
{
    QFETCH(double, X);
    QFETCH(int, points);
    Drawn drawn;
    drawn.routines.MakeCurve(X, 2280, X + 5280, Some);
    QCOMPARE(int(drawn.points().size()), points);
    QCOMPARE(drawn.points().front(), QPointF(X, 2280));
}

// With an exact pi both values would be 2280, far outside the tolerance of 0.01.
void TestCurves::halfWaveAngleIsNotPi()
{
    // Half a wave after X the sine is sin(3.14), 3.44 twips above the zero line; at d it is
    // sin(6.28), 6.88 twips below.
    QVERIFY(qAbs(waveY(4080 + 2640, 4080, 2280, 9360) - (2280 - 3.44)) < 0.01);
    QVERIFY(qAbs(waveY(9360, 4080, 2280, 9360) - (2280 + 6.88)) < 0.01);
}

QTEST_GUILESS_MAIN(TestCurves)
#include "test_curves.moc"
