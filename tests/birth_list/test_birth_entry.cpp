/*
 * Checks the rules for a birth list entry, a text of the form name|day/month/year, from splitting
 * it up to searching a whole list for a name's birth date. Most tests are a pair: a _data slot
 * fills a table of inputs and expected results, and the slot of the same name runs once per row,
 * fetching the columns by name. Rows share no state, so their order does not matter. Expected
 * dates are QDate values, an invalid one standing for "no birth date". The last test has no table
 * and builds a list and an entry of 40,000 in code.
 */
#include "birth_list/rules/birth_entry.h"

#include <QTest>

using namespace birth_list;
using namespace Qt::StringLiterals;

// Qt Test finds the private slots through the meta-object and pairs them by name, so a slot and
// its _data partner must be renamed together, or the test runs without its rows and QFETCH finds
// no data.
class TestBirthEntry : public QObject
{
    Q_OBJECT

private slots:
    void parseEntry_data();
    void parseEntry();
    void birthDate_data();
    void birthDate();
    void names_data();
    void names();
    void birthDateForName_data();
    void birthDateForName();
    void builtEntryReadsBack_data();
    void builtEntryReadsBack();
    void blankName_data();
    void blankName();
    void longListsAndEntries();
};

// The first bar ends the name. In the rest, a bar is dropped and the character after it is taken
// as it stands, even if that is another bar. When nothing follows a dropped bar, there is no date
// text at all, however much came before it.
void TestBirthEntry::parseEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("hasDateText");
    QTest::addColumn<QString>("dateText");

    QTest::newRow("plain") << u"Mother|7/11/1981"_s << true << u"Mother"_s << true
                           << u"7/11/1981"_s;
    QTest::newRow("further bar dropped")
        << u"Mother|7/1|1/1981"_s << true << u"Mother"_s << true << u"7/11/1981"_s;
    // After the year the first bar is dropped and the second is taken literally, so the date text
    // keeps one bar at its end.
    QTest::newRow("second of two bars taken")
        << u"Mother|7/11/1981||"_s << true << u"Mother"_s << true << u"7/11/1981|"_s;
    QTest::newRow("ends with a dropped bar")
        << u"Mother|7/11/1981|"_s << true << u"Mother"_s << false << QString();
    QTest::newRow("empty date part") << u"Mother|"_s << true << u"Mother"_s << false << QString();
    QTest::newRow("empty name") << u"|7/11/1981"_s << true << QString() << true << u"7/11/1981"_s;
    QTest::newRow("no bar") << u"Mother"_s << false << QString() << false << QString();

    // The name is empty and the date part is "|7/11/1981"; its leading bar is dropped and the 7
    // taken, which leaves a normal date text.
    QTest::newRow("bar right after the first")
        << u"||7/11/1981"_s << true << QString() << true << u"7/11/1981"_s;
    // The first of the three bars is dropped, the second taken, and the third dropped with nothing
    // after it, so the whole date text is lost as with a single bar at the end.
    QTest::newRow("three bars at the end")
        << u"Mother|7/11/1981|||"_s << true << u"Mother"_s << false << QString();
    QTest::newRow("empty entry") << QString() << false << QString() << false << QString();
    QTest::newRow("blanks kept") << u" Mother |7/11/1981 "_s << true << u" Mother "_s << true
                                 << u"7/11/1981 "_s;
    QTest::newRow("hangul name") << u"홍길동|7/11/1981"_s << true << u"홍길동"_s << true
                                 << u"7/11/1981"_s;
    // The emoji takes two UTF-16 units, and both must survive behind the dropped bar.
    QTest::newRow("pair after a dropped bar")
        << u"😀|7/11/1981|😀"_s << true << u"😀"_s << true << u"7/11/1981😀"_s;
}

void TestBirthEntry::parseEntry()
{
    QFETCH(QString, entry);
    const ParsedEntry parsed = List_ParseEntry(entry);
    // QTEST compares with the current row's column of the given name. A null and an empty QString
    // compare equal, so only the two flags tell a missing part from an empty one.
    QTEST(parsed.hasName, "hasName");
    QTEST(parsed.name, "name");
    QTEST(parsed.hasDateText, "hasDateText");
    QTEST(parsed.dateText, "dateText");
}

void TestBirthEntry::birthDate_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QDate>("date"); // invalid: no birth date

    QTest::newRow("plain") << u"Mother|7/11/1981"_s << QDate(1981, 11, 7);
    QTest::newRow("leading zero") << u"Mother|07/11/1981"_s << QDate(1981, 11, 7);
    QTest::newRow("further bar dropped") << u"Mother|7/1|1/1981"_s << QDate(1981, 11, 7);
    // Reading an entry sets no lower limit at 1900, the earliest year among the built entries
    // below.
    QTest::newRow("outside the year selector") << u"Mother|7/11/1850"_s << QDate(1850, 11, 7);
    QTest::newRow("29 February 2000") << u"A|29/2/2000"_s << QDate(2000, 2, 29);
    QTest::newRow("31 February") << u"Mother|31/2/2000"_s << QDate();
    QTest::newRow("no day") << u"Mother|/11/1981"_s << QDate();
    QTest::newRow("empty date part") << u"Mother|"_s << QDate();
    QTest::newRow("no bar") << u"Mother"_s << QDate();
    // The date looks complete, but the closing bar leaves the entry without date text and so
    // without a date.
    QTest::newRow("ends with a dropped bar") << u"Mother|7/11/1981|"_s << QDate();
    QTest::newRow("bar taken into the date") << u"Mother|7/11/1981||"_s << QDate();
    // Blanks are kept by the parser, and one after the year is enough to make the date invalid.
    QTest::newRow("blank after the year") << u"Mother|7/11/1981 "_s << QDate();
}

void TestBirthEntry::birthDate()
{
    QFETCH(QString, entry);
    QFETCH(QDate, date);
    // An empty optional becomes an invalid QDate here, so it can be compared with the rows that
    // expect no date.
    QCOMPARE(entryBirthDate(entry).value_or(QDate()), date);
}

void TestBirthEntry::names_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("empty list") << QStringList() << QStringList();
    // An entry without a bar is skipped, so positions in the two lists can differ: B is at index 2
    // among the entries but at index 1 among the names.
    QTest::newRow("entry without a bar between two")
        << QStringList{u"A|1/2/2000"_s, u"Mother"_s, u"B|3/4/1981"_s}
        << QStringList{u"A"_s, u"B"_s};
    QTest::newRow("duplicates") << QStringList{u"Mother|7/11/1981"_s, u"Mother|1/2/2000"_s}
                                << QStringList{u"Mother"_s, u"Mother"_s};
    QTest::newRow("invalid dates still named")
        << QStringList{u"Mother|31/2/2000"_s, u"Father|"_s, u"Son|/11/1981"_s}
        << QStringList{u"Mother"_s, u"Father"_s, u"Son"_s};
    QTest::newRow("empty name") << QStringList{u"|7/11/1981"_s} << QStringList{QString()};
    // The first line is left out because it has no bar, not because it is blank; the blanks around
    // A stay part of the name.
    QTest::newRow("line of blanks")
        << QStringList{u"   "_s, u"  A |1/2/2000"_s} << QStringList{u"  A "_s};
    QTest::newRow("name before the first bar only")
        << QStringList{u"A|1/2|2000|x"_s} << QStringList{u"A"_s};
}

void TestBirthEntry::names()
{
    QFETCH(QStringList, entries);
    QTEST(entryNames(entries), "names");
}

void TestBirthEntry::birthDateForName_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("date"); // invalid: the birth row is left alone

    const QStringList twoMothers{u"Mother|7/11/1981"_s, u"Mother|1/2/2000"_s};
    QTest::newRow("last of two decides") << twoMothers << u"Mother"_s << QDate(2000, 2, 1);
    // The search does not stop at the last entry with the name: 31 February gives no date, so the
    // earlier valid one counts.
    QTest::newRow("later invalid date passed over")
        << QStringList{u"Mother|7/11/1981"_s, u"Mother|31/2/2000"_s} << u"Mother"_s
        << QDate(1981, 11, 7);
    QTest::newRow("case counts") << QStringList{u"mother|1/2/2000"_s, u"Mother|7/11/1981"_s}
                                 << u"Mother"_s << QDate(1981, 11, 7);
    QTest::newRow("trailing blank is another name")
        << QStringList{u"Mother |7/11/1981"_s} << u"Mother"_s << QDate();
    QTest::newRow("empty name") << QStringList{u"A|1/2/2000"_s, u"|7/11/1981"_s} << QString()
                                << QDate(1981, 11, 7);
    QTest::newRow("entry without a bar is no name")
        << QStringList{u"Mother"_s, u"Mother7/11/1981"_s} << u"Mother"_s << QDate();
    QTest::newRow("no match") << twoMothers << u"Father"_s << QDate();
    QTest::newRow("hangul") << QStringList{u"홍길동|15/8/1945"_s, u"홍길순|1/1/1950"_s}
                            << u"홍길동"_s << QDate(1945, 8, 15);
}

void TestBirthEntry::birthDateForName()
{
    QFETCH(QStringList, entries);
    QFETCH(QString, name);
    QFETCH(QDate, date);
    // The namespace is spelled out because inside this class the plain name finds the test slot,
    // which hides the function under test.
    QCOMPARE(birth_list::birthDateForName(entries, name).value_or(QDate()), date);
}

// What the add step writes reads back as the same name and the same day, month and year.
void TestBirthEntry::builtEntryReadsBack_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("day");
    QTest::addColumn<QString>("month");
    QTest::addColumn<QString>("year");
    QTest::addColumn<QString>("entry");

    QTest::newRow("plain") << u"Mina"_s << u"7"_s << u"11"_s << u"1981"_s << u"Mina|7/11/1981"_s;
    QTest::newRow("blanks kept") << u"  Mina "_s << u"7"_s << u"11"_s << u"1981"_s
                                 << u"  Mina |7/11/1981"_s;
    QTest::newRow("hangul") << u"어머니"_s << u"29"_s << u"2"_s << u"2000"_s
                            << u"어머니|29/2/2000"_s;
    QTest::newRow("first day of the years")
        << u"A"_s << u"1"_s << u"1"_s << u"1900"_s << u"A|1/1/1900"_s;
    QTest::newRow("last day of the years")
        << u"B"_s << u"31"_s << u"12"_s << u"2100"_s << u"B|31/12/2100"_s;
}

void TestBirthEntry::builtEntryReadsBack()
{
    QFETCH(QString, name);
    QFETCH(QString, day);
    QFETCH(QString, month);
    QFETCH(QString, year);
    QFETCH(QString, entry);

    // The built text must match the literal first; a mismatch ends the row here. The literal is
    // then what gets read back. Note that buildEntry takes day, month, year while QDate takes
    // year, month, day.
    QCOMPARE(buildEntry(name, day, month, year), entry);
    QCOMPARE(List_ParseEntry(entry).name, name);
    QCOMPARE(entryBirthDate(entry), QDate(year.toInt(), month.toInt(), day.toInt()));
}

void TestBirthEntry::blankName_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("blank");

    QTest::newRow("empty") << QString() << true;
    QTest::newRow("one space") << u" "_s << true;
    QTest::newRow("three spaces") << u"   "_s << true;
    QTest::newRow("name between spaces") << u"  Mina "_s << false;
    // Only the ordinary space makes a name blank. A test based on QChar::isSpace or trimmed()
    // would wrongly count the tab and the two Unicode spaces below as blank.
    QTest::newRow("tab") << u"\t"_s << false;
    QTest::newRow("no-break space") << u"\u00A0"_s << false;
    QTest::newRow("ideographic space") << u"\u3000"_s << false;
}

void TestBirthEntry::blankName()
{
    QFETCH(QString, name);
    QTEST(isBlankName(name), "blank");
}

// Beyond 32,767 entries and characters nothing wraps or stops short.
void TestBirthEntry::longListsAndEntries()
{
    constexpr int Count = 40'000;
    QStringList entries;
    entries.reserve(Count);
    for (int i = 0; i < Count; ++i)
        entries << u"Person %1|1/1/1950"_s.arg(i);
    // This second "Person 0" sits at index 40,000. Since the last match decides, the lookup below
    // gives 1981 rather than 1950 only if the search covers the whole list.
    entries << u"Person 0|7/11/1981"_s;

    const QStringList names = entryNames(entries);
    QCOMPARE(names.size(), Count + 1);
    QCOMPARE(names.at(Count - 1), u"Person 39999"_s);
    QCOMPARE(birth_list::birthDateForName(entries, u"Person 0"_s), QDate(1981, 11, 7));

    // Each syllable is one UTF-16 unit, so the first bar stands at index 40,000 and the built
    // entry is 40,010 units long.
    const QString longName(Count, u'가');
    const QString longEntry = buildEntry(longName, u"7"_s, u"11"_s, u"1981"_s);
    const ParsedEntry parsed = List_ParseEntry(longEntry);
    QCOMPARE(parsed.name, longName);
    QCOMPARE(parsed.dateText, u"7/11/1981"_s);
    entries << longEntry;
    QCOMPARE(birth_list::birthDateForName(entries, longName), QDate(1981, 11, 7));
    QCOMPARE(entryNames(entries).constLast(), longName);
}

// No widgets are needed, so the generated main runs without a GUI. The moc file is included after
// it because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestBirthEntry)
#include "test_birth_entry.moc"
