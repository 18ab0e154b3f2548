/*
 * Checks where a cycle is placed on the chart and which curve calls each kind of chart makes. The
 * placement tests call placeCycle directly with a span in days, a period and a day width of 240
 * twips. The call tests hand drawChartCurves a recorder in place of the real routines, so
 * arguments and order can be compared without drawing anything. The span is the condition date
 * minus the birth date and may be negative.
 */
#include "chart/rules/cycle_model.h"

#include "toolkit/rules/date_services.h"

#include <QTest>

using namespace chart;
namespace {

// One call of a curve routine with its arguments.
struct CurveCall
{
    // Tells which of the three routines was called, since two of them take the same arguments.
    enum class Routine
    {
        MakeCurve,
        MakeReverseCurve,
        MakeSecCurve
    };
    Routine routine;
    double X, Y, d;
    Rgb c;
    // The zeros stand for calls with one cycle, so that the defaulted comparison also holds for
    // them. It compares doubles exactly, which suits the whole twips expected here.
    double x2 = 0, y2 = 0, d2 = 0; // MakeSecCurve's second cycle
    friend bool operator==(const CurveCall &, const CurveCall &) = default;
};
using Routine = CurveCall::Routine;

// Keeps the calls a chart makes, in order.
class CallRecorder final : public CurveDrawer
{
public:
    // The arguments come by reference; the push stores their values, so the list stays valid after
    // the caller's variables change or go.
    void MakeCurve(const double &X, const double &Y, const double &d, const Rgb &c) override
    {
        calls.push_back({Routine::MakeCurve, X, Y, d, c});
    }
    void MakeReverseCurve(const double &X, const double &Y, const double &d, const Rgb &c) override
    {
        calls.push_back({Routine::MakeReverseCurve, X, Y, d, c});
    }
    void MakeSecCurve(const double &x1, const double &y1, const double &d1, const Rgb &c1,
                      const double &x2, const double &y2, const double &d2) override
    {
        calls.push_back({Routine::MakeSecCurve, x1, y1, d1, c1, x2, y2, d2});
    }

    std::vector<CurveCall> calls;
};

std::vector<CurveCall> chartCurveCalls(ChartKind kind, double DaySpan,
                                       const ChartSettings &settings)
{
    CallRecorder recorder;
    drawChartCurves(kind, DaySpan, settings, recorder);
    return recorder.calls;
}

ChartSettings standardSettings()
{
    return StandardSettings;
}

// Positive when the condition date is the later one: 7 November 1981 to 1 January 2009 gives 9917.
double daySpan(QDate birth, QDate condition)
{
    return toolkit::dateValueOf(condition) - toolkit::dateValueOf(birth);
}

} // namespace

class TestCycleModel : public QObject
{
    Q_OBJECT

private slots:
    void placesEachCycle_data();
    void placesEachCycle();
    void phaseIsNeverNegativeNorThePeriod();
    void secondaryCallsOf1981And2009();
    void callOrderOfEachKind();
};

// The columns follow from each other: phase = span modulo period, offset = 240 * (16 - phase), X =
// offset + 240 and d = offset + 240 * period. For 9917 days and period 23 the phase is 4, since
// 431 * 23 = 9913; the offset is 240 * 12 = 2880, X is 3120 and d is 2880 + 5520 = 8400.
void TestCycleModel::placesEachCycle_data()
{
    QTest::addColumn<double>("span");
    QTest::addColumn<int>("period");
    QTest::addColumn<double>("phase");
    QTest::addColumn<int>("offset");
    QTest::addColumn<double>("X");
    QTest::addColumn<double>("d");

    // Born 7 November 1981, the chart for 1 January 2009.
    const double span = daySpan(QDate(1981, 11, 7), QDate(2009, 1, 1));
    QTest::newRow("physical") << span << 23 << 4.0 << 2880 << 3120.0 << 8400.0;
    QTest::newRow("emotional") << span << 28 << 5.0 << 2640 << 2880.0 << 9360.0;
    QTest::newRow("intellectual") << span << 33 << 17.0 << -240 << 0.0 << 7680.0;
    QTest::newRow("intuitive") << span << 38 << 37.0 << -5040 << -4800.0 << 4080.0;
    QTest::newRow("aesthetic") << span << 43 << 27.0 << -2640 << -2400.0 << 7680.0;
    QTest::newRow("awareness") << span << 48 << 29.0 << -3120 << -2880.0 << 8400.0;
    QTest::newRow("spiritual") << span << 53 << 6.0 << 2400 << 2640.0 << 15120.0;

    // Equal dates: every wave rises at the right edge of the condition day's column.
    QTest::newRow("equal dates 23") << 0.0 << 23 << 0.0 << 3840 << 4080.0 << 9360.0;
    QTest::newRow("equal dates 53") << 0.0 << 53 << 0.0 << 3840 << 4080.0 << 16560.0;
    // The condition date one day before the birth date.
    QTest::newRow("a day before 23") << -1.0 << 23 << 22.0 << -1440 << -1200.0 << 4080.0;
    QTest::newRow("a day before 53") << -1.0 << 53 << 52.0 << -8640 << -8400.0 << 4080.0;
    // Exact multiples start the cycle on the condition day.
    QTest::newRow("23 days") << 23.0 << 23 << 0.0 << 3840 << 4080.0 << 9360.0;
    QTest::newRow("46 days") << 46.0 << 23 << 0.0 << 3840 << 4080.0 << 9360.0;
    QTest::newRow("minus 23 days") << -23.0 << 23 << 0.0 << 3840 << 4080.0 << 9360.0;
    // A condition date long before the birth date still gives a phase in range.
    QTest::newRow("minus 9917 days") << -span << 23 << 19.0 << -720 << -480.0 << 4800.0;
}

void TestCycleModel::placesEachCycle()
{
    QFETCH(double, span);
    QFETCH(int, period);
    QFETCH(double, phase);
    QFETCH(int, offset);
    QFETCH(double, X);
    QFETCH(double, d);

    const CyclePlacement at = placeCycle(span, period, 240);
    // The phase is a floating-point result and gets a tolerance; the positions derived from it
    // must match exactly.
    QVERIFY2(qAbs(at.CyclePhase - phase) < 1e-6, qPrintable(QString::number(at.CyclePhase)));
    QCOMPARE(int(at.CycleOffset), offset);
    QCOMPARE(at.X, X);
    QCOMPARE(at.d, d);
}

void TestCycleModel::phaseIsNeverNegativeNorThePeriod()
{
    // Every span between two dates of the years 1900 to 2100, in either direction.
    const double widest = daySpan(QDate(1900, 1, 1), QDate(2100, 12, 31));
    for (int period : {23, 28, 33, 38, 43, 48, 53}) {
        // Whole numbers of this size are exact in a double, so adding 1.0 does not drift over the
        // loop.
        for (double span = -widest; span <= widest; span += 1.0) {
            const CyclePlacement at = placeCycle(span, period, 240);
            // The remainder in C++ takes the sign of the span, so the period is added and the
            // remainder taken again: -1 gives -1, then 22, then 22.
            const long long r = ((static_cast<long long>(span) % period) + period) % period;
            // The offset shows a wrong phase at once: a phase equal to the period 23 would give
            // -1680 instead of 3840. Testing by hand keeps the check cheap over about a million
            // spans.
            if (at.CycleOffset != 240 * (16 - r))
                QFAIL(qPrintable(QStringLiteral("span %1 period %2: offset %3")
                                     .arg(span)
                                     .arg(period)
                                     .arg(at.CycleOffset)));
        }
    }
}

void TestCycleModel::secondaryCallsOf1981And2009()
{
    const double example = daySpan(QDate(1981, 11, 7), QDate(2009, 1, 1));
    const std::vector<CurveCall> calls =
        chartCurveCalls(ChartKind::Secondary, example, standardSettings());
    // Each call joins two of the three cycles with periods 23, 28 and 33, whose X and d are those
    // of the placement rows above: 3120 and 8400, 2880 and 9360, 0 and 7680.
    const std::vector<CurveCall> expected = {
        {Routine::MakeSecCurve, 3120, 2280, 8400, PassionColor, 2880, 2280, 9360},
        {Routine::MakeSecCurve, 0, 2280, 7680, WisdomColor, 2880, 2280, 9360},
        {Routine::MakeSecCurve, 0, 2280, 7680, MasteryColor, 3120, 2280, 8400},
    };
    QVERIFY(calls == expected);
}

void TestCycleModel::callOrderOfEachKind()
{
    const ChartSettings s = standardSettings();
    // Turns calls into text of routine and colour alone, so a failed comparison shows the order
    // that was made. Positions are left out.
    const auto describe = [](const std::vector<CurveCall> &calls) {
        QStringList out;
        for (const CurveCall &call : calls) {
            const char *name = call.routine == Routine::MakeCurve          ? "fwd"
                               : call.routine == Routine::MakeReverseCurve ? "rev"
                                                                           : "mean";
            out << QStringLiteral("%1 %2,%3,%4")
                       .arg(name)
                       .arg(call.c.r)
                       .arg(call.c.g)
                       .arg(call.c.b);
        }
        return out.join(u"; ");
    };
    // The primary chart makes its three forward curves before the reverse ones, while the divine
    // chart pairs them cycle by cycle. Where curves cross, a later one is painted over an earlier
    // one, so the order matters.
    QCOMPARE(describe(chartCurveCalls(ChartKind::Primary, 0, s)),
             "fwd 0,0,255; fwd 255,0,0; fwd 0,255,0; rev 0,0,255; rev 255,0,0; rev 0,255,0");
    QCOMPARE(describe(chartCurveCalls(ChartKind::Divine, 0, s)),
             "fwd 255,200,100; rev 255,200,100; fwd 100,200,255; rev 100,200,255; "
             "fwd 200,255,100; rev 200,255,100; fwd 255,255,255; rev 255,255,255");
    QVERIFY(chartCurveCalls(ChartKind::None, 0, s).empty());

    // The forward and the reverse curve of a cycle take the same arguments, Y is the zero line.
    const auto divine = chartCurveCalls(ChartKind::Divine, 9917, s);
    // Steps by two because a cycle's forward call is followed directly by its reverse call.
    for (std::size_t i = 0; i < divine.size(); i += 2) {
        QCOMPARE(divine[i].X, divine[i + 1].X);
        QCOMPARE(divine[i].d, divine[i + 1].d);
        QCOMPARE(divine[i].Y, 2280.0);
    }
}

QTEST_GUILESS_MAIN(TestCycleModel)
#include "test_cycle_model.moc"
