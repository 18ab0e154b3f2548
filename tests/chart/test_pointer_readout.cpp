/*
 * Checks the date and time text for a pointer position on the chart. pointerDateValue turns x into
 * a day count, the condition day plus (x - 3840) / 240, and dateValueText writes that in the
 * Korean locale. Whole days show no time, and values within a day of the epoch show no date.
 */
#include "chart/rules/pointer_readout.h"

#include <QTest>

using namespace chart;

class TestPointerReadout : public QObject
{
    Q_OBJECT

private slots:
    void readout_data();
    void readout();
};

void TestPointerReadout::readout_data()
{
    QTest::addColumn<QDate>("condition");
    QTest::addColumn<float>("x");
    QTest::addColumn<QString>("text");

    const QDate jan1(2009, 1, 1);
    QTest::newRow("the condition day's left line") << jan1 << 3840.f << "2009. 1. 1.";
    QTest::newRow("noon of the condition day") << jan1 << 3960.f << "2009. 1. 1. 오후 12:00:00";
    QTest::newRow("the day after") << jan1 << 4080.f << "2009. 1. 2.";
    QTest::newRow("the day before") << jan1 << 3600.f << "2008. 12. 31.";
    QTest::newRow("the left edge") << jan1 << 0.f << "2008. 12. 16.";
    QTest::newRow("the last grid line") << jan1 << 7440.f << "2009. 1. 16.";
    // 15 twips of 240 are 0.0625 of a day, which is 1:30 in the morning.
    QTest::newRow("one pixel is an hour and a half")
        << jan1 << 3855.f << "2009. 1. 1. 오전 1:30:00";
    QTest::newRow("no chart yet") << QDate(1899, 12, 30) << 0.f << "1899. 12. 14.";
    QTest::newRow("earliest condition, left edge") << QDate(1900, 1, 1) << 0.f << "1899. 12. 16.";
    QTest::newRow("within a day of the epoch, after")
        << QDate(1900, 1, 1) << 3420.f << "오전 6:00:00";
    // 1 January 1900 is day 2, so x 3180 gives 2 - 2.75 = -0.75. The fraction counts forward even
    // below zero: 0.75 of a day is 18:00.
    QTest::newRow("within a day of the epoch, before")
        << QDate(1900, 1, 1) << 3180.f << "오후 6:00:00";
    // The value is exactly 0 here, and midnight is written out instead of an empty text.
    QTest::newRow("the epoch itself") << QDate(1900, 1, 1) << 3360.f << "오전 12:00:00";
    QTest::newRow("a day past the epoch") << QDate(1900, 1, 1) << 3600.f << "1899. 12. 31.";
    QTest::newRow("late years keep four digits") << QDate(2100, 12, 31) << 7440.f << "2101. 1. 15.";
}

void TestPointerReadout::readout()
{
    QFETCH(QDate, condition);
    QFETCH(float, x);
    QFETCH(QString, text);
    const toolkit::DateValue v = pointerDateValue(toolkit::dateValueOf(condition), x, 240);
    QCOMPARE(toolkit::dateValueText(v, QLocale(QLocale::Korean, QLocale::SouthKorea)), text);
}

QTEST_GUILESS_MAIN(TestPointerReadout)
#include "test_pointer_readout.moc"
