/*
 * Checks the date rules both ways, from text to date and from day count to text, along with the
 * check of a three-field row and the leap year rule. Qt Test runs a function that has a matching
 * _data function once per row of its table, and the columns are fetched by name, so a column has
 * to be renamed in both. The tests share no state and need no order.
 */
#include "toolkit/rules/date_services.h"

#include <QTest>

using namespace toolkit;

class TestDateServices : public QObject
{
    Q_OBJECT

private slots:
    void parsesDayMonthYear_data();
    void parsesDayMonthYear();
    void dateValuesCountFromTheEpoch();
    void textOfDateValues_data();
    void textOfDateValues();
    void aRowIsValidWhenItsTextIsADate_data();
    void aRowIsValidWhenItsTextIsADate();
    void leapYears_data();
    void leapYears();
};

// Every calendar case of the program is here, once; the layers above keep a row or two that show
// they ask this rule.
void TestDateServices::parsesDayMonthYear_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("expected"); // invalid: not a date

    QTest::newRow("plain") << "7/11/1981" << QDate(1981, 11, 7);
    QTest::newRow("day first whatever the locale") << "1/2/2000" << QDate(2000, 2, 1);
    QTest::newRow("leading zeros") << "07/01/2009" << QDate(2009, 1, 7);
    QTest::newRow("leap day 2000") << "29/2/2000" << QDate(2000, 2, 29);
    QTest::newRow("leap day 1900") << "29/2/1900" << QDate();
    QTest::newRow("leap day 2100") << "29/2/2100" << QDate();
    QTest::newRow("30 February") << "30/2/2004" << QDate();
    QTest::newRow("31 April") << "31/4/2009" << QDate();
    QTest::newRow("31 June") << "31/6/2009" << QDate();
    QTest::newRow("31 September") << "31/9/2009" << QDate();
    QTest::newRow("31 November") << "31/11/2009" << QDate();
    QTest::newRow("31 December") << "31/12/2009" << QDate(2009, 12, 31);
    QTest::newRow("month 13") << "1/13/2009" << QDate();
    QTest::newRow("day 0") << "0/1/2009" << QDate();
    QTest::newRow("empty day") << "/11/1981" << QDate();
    QTest::newRow("empty year") << "7/11/" << QDate();
    // Two slashes still make three fields, so here it is the empty fields that must cause the
    // refusal.
    QTest::newRow("all empty") << "//" << QDate();
    QTest::newRow("blank around a number") << " 7/11/1981" << QDate();
    QTest::newRow("sign") << "+7/11/1981" << QDate();
    QTest::newRow("letters") << "7/Nov/1981" << QDate();
    QTest::newRow("four fields") << "1/2/11/1981" << QDate();
    QTest::newRow("two fields") << "11/1981" << QDate();
    QTest::newRow("outside the selectors' years") << "1/1/2150" << QDate(2150, 1, 1);
    QTest::newRow("a year the date range lacks") << "1/1/99" << QDate();
    // QChar::isDigit is true for the full-width seven, so a check built on that alone would let it
    // through.
    QTest::newRow("full-width digits") << QString::fromUtf16(u"７/11/1981") << QDate();
    QTest::newRow("many leading zeros") << "0000000007/0000000011/0000001981" << QDate(1981, 11, 7);
    // The day is beyond a 32-bit int, which ends at 2147483647, so it must be refused rather than
    // wrap to some other number.
    QTest::newRow("huge number") << "99999999999/1/2000" << QDate();
}

void TestDateServices::parsesDayMonthYear()
{
    QFETCH(QString, text);
    QFETCH(QDate, expected);
    const std::optional<QDate> parsed = parseDateText(text);
    // A failed QCOMPARE leaves the function, so a text wrongly taken or refused is reported here,
    // before any date is read.
    QCOMPARE(parsed.has_value(), expected.isValid());
    if (parsed)
        QCOMPARE(*parsed, expected);
}

void TestDateServices::dateValuesCountFromTheEpoch()
{
    // Day 0 is 30 December 1899, which makes 1 January 1900 day 2 and earlier dates negative.
    QCOMPARE(dateValueOf(QDate(1899, 12, 30)), 0.0);
    QCOMPARE(dateValueOf(QDate(1900, 1, 1)), 2.0);
    // 27 years of 365 days give 9855, their 7 leap days make it 9862, and the 55 days from 7
    // November to 1 January 9917.
    QCOMPARE(dateValueOf(QDate(2009, 1, 1)) - dateValueOf(QDate(1981, 11, 7)), 9917.0);
    QCOMPARE(dateValueOf(QDate(1899, 12, 16)), -14.0);
}

void TestDateServices::textOfDateValues_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("korean");
    QTest::addColumn<QString>("english");

    // The rows below add the time of day to this as a fraction: 0.5 is noon, and 0.0625 of 24
    // hours is 1.5 hours.
    const double jan1 = dateValueOf(QDate(2009, 1, 1));
    QTest::newRow("a date alone") << jan1 << "2009. 1. 1."
                                  << "1/1/2009";
    QTest::newRow("noon") << jan1 + 0.5 << "2009. 1. 1. 오후 12:00:00"
                          << "1/1/2009 12:00:00 PM";
    QTest::newRow("an hour and a half") << jan1 + 0.0625 << "2009. 1. 1. 오전 1:30:00"
                                        << "1/1/2009 1:30:00 AM";
    QTest::newRow("rounded to the second")
        << jan1 + 0.5 + 0.4 / 86400 << "2009. 1. 1. 오후 12:00:00"
        << "1/1/2009 12:00:00 PM";
    // 0.2 of a second short of midnight rounds up to a full day, which must move the date on and
    // then drop the time, not show 1 January at 12:00:00 AM.
    QTest::newRow("rounds up into the next day") << jan1 + 1 - 0.2 / 86400 << "2009. 1. 2."
                                                 << "1/2/2009";
    // On day 0 the date is left out, so midnight has to be written or the text would be empty.
    QTest::newRow("the epoch is a time alone") << 0.0 << "오전 12:00:00"
                                               << "12:00:00 AM";
    QTest::newRow("within a day after the epoch") << 0.75 << "오후 6:00:00"
                                                  << "6:00:00 PM";
    // The whole part picks the day and the size of the fraction the time, so -0.25 is day 0 at
    // 6:00 AM, not 6:00 PM of the day before.
    QTest::newRow("within a day before the epoch") << -0.25 << "오전 6:00:00"
                                                   << "6:00:00 AM";
    QTest::newRow("before the epoch, the fraction counts forward") << -14.0 << "1899. 12. 16."
                                                                   << "12/16/1899";
    // Before the epoch a time that rounds up to midnight goes on to the next calendar day too.
    QTest::newRow("rounds up out of the epoch's day") << -0.999999 << "1899. 12. 31."
                                                      << "12/31/1899";
    // Day -1 is 29 December. 0.999999 of a day is about 86399.9 seconds, which rounds to the full
    // 86400 and lands on day 0, where only the time is shown.
    QTest::newRow("rounds up into the epoch's day") << -1.999999 << "오전 12:00:00"
                                                    << "12:00:00 AM";
    QTest::newRow("year 2100 keeps four digits")
        << dateValueOf(QDate(2100, 12, 31)) << "2100. 12. 31."
        << "12/31/2100";
}

void TestDateServices::textOfDateValues()
{
    QFETCH(double, value);
    QFETCH(QString, korean);
    QFETCH(QString, english);
    QCOMPARE(dateValueText(value, QLocale(QLocale::Korean, QLocale::SouthKorea)), korean);
    QCOMPARE(dateValueText(value, QLocale(QLocale::English, QLocale::UnitedStates)), english);
}

// A row is its three fields joined, so a field that holds a slash of its own makes no date.
void TestDateServices::aRowIsValidWhenItsTextIsADate_data()
{
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<bool>("valid");
    QTest::newRow("7 November 1981") << "7"
                                     << "11"
                                     << "1981" << true;
    QTest::newRow("31 April") << "31"
                              << "4"
                              << "2009" << false;
    QTest::newRow("empty day") << ""
                               << "11"
                               << "1981" << false;
    // Joined, the fields read 1/2/11/1981, which has four parts and is refused as in the parsing
    // table.
    QTest::newRow("a slash inside a field") << "1/2"
                                            << "11"
                                            << "1981" << false;
}

void TestDateServices::aRowIsValidWhenItsTextIsADate()
{
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QTEST(bIsValidDateRow(day, month, year), "valid");
}

void TestDateServices::leapYears_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<bool>("leap");
    QTest::newRow("2000") << 2000 << true;
    QTest::newRow("2008") << 2008 << true;
    QTest::newRow("1900") << 1900 << false;
    QTest::newRow("2009") << 2009 << false;
    QTest::newRow("2100") << 2100 << false;
    // Negative years follow the same rule: -4 divides by 4, -100 by 100 but not by 400, and -400
    // by 400.
    QTest::newRow("-4") << -4 << true;
    QTest::newRow("-100") << -100 << false;
    QTest::newRow("-400") << -400 << true;
}

void TestDateServices::leapYears()
{
    QFETCH(int, year);
    // The cast narrows to 16 bits, so a new row has to stay within -32768 to 32767 or another year
    // is tested.
    QTEST(bIsLeapYear(static_cast<std::int16_t>(year)), "leap");
}

QTEST_GUILESS_MAIN(TestDateServices)
#include "test_date_services.moc"
