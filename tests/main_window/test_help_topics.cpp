/*
 * Checks the help topics' names, texts and lookup against values fixed here. Topics are addressed
 * by their row in HelpTopics(), 0 to 13: row 0 is the introduction, 1 to 10 the cycles, 11 to 13
 * the closing topics. The data tables repeat these rows, so a topic added, removed or moved means
 * changing the expected names, the piece and length arrays and the row numbers together. Topic
 * texts are joined from pieces, and several tests guard the joints between them.
 */
#include "main_window/rules/help_topics.h"

#include <QRegularExpression>
#include <QTest>

using main_window::helpTextFor;
using main_window::HelpTopics;

namespace {

// The periods of the seven cycles the charts draw, in days.
const QStringList PeriodNumbers = {u"23"_qs, u"28"_qs, u"33"_qs, u"38"_qs,
                                   u"43"_qs, u"48"_qs, u"53"_qs};

// Joins the texts on the first call and keeps them for the whole run. The vector does not change
// after that, so the returned references stay valid and two of them can be compared directly. A
// row outside the list makes at() throw.
const QString &textOf(int row)
{
    static std::vector<QString> texts;
    if (texts.empty()) {
        for (const auto &topic : HelpTopics())
            texts.push_back(topic.text());
    }
    return texts.at(row);
}

} // namespace

// Qt Test calls a slot's "_data" twin first, then runs the slot once for each row the twin added;
// QFETCH reads the columns by name, so names and types must match on both sides.
class TestHelpTopics : public QObject
{
    Q_OBJECT

private slots:
    void namesInOrder()
    {
        const QStringList expected = {
            u"바이오 리듬이란?"_qs, u"신체 사이클"_qs, u"감정 사이클"_qs,
            u"지성 사이클"_qs,      u"열정 사이클"_qs, u"지배 사이클"_qs,
            u"예지 사이클"_qs,      u"직관 사이클"_qs, u"심미 사이클"_qs,
            u"인지 사이클"_qs,      u"영적 사이클"_qs, u"부정적이고 긍정적인 100 %"_qs,
            u"밸런스 열쇠"_qs,      u"조언"_qs,
        };
        QStringList names;
        for (const auto &topic : HelpTopics())
            names << topic.name;
        QCOMPARE(names, expected);
        // Plain spaces and ASCII signs, nothing that only looks like them.
        QCOMPARE(names.at(0).back(), QChar(u'?'));
        QCOMPARE(names.at(11).back(), QChar(u'%'));
        // The third blank is the one before the percent sign; helpTextFor_data expects the name
        // without it to find nothing.
        QCOMPARE(names.at(11).count(QChar(u' ')), 3);
    }

    void textShape_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("pieces");
        QTest::addColumn<int>("length");
        const int pieces[] = {8, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2, 3};
        const int lengths[] = {592, 105, 74, 76, 79, 90, 112, 33, 48, 35, 37, 107, 106, 174};
        for (int row = 0; row < 14; ++row) {
            QTest::addRow("row %d", row) << row << pieces[row] << lengths[row];
        }
    }

    void textShape()
    {
        QFETCH(int, row);
        QFETCH(int, pieces);
        QFETCH(int, length);
        // Comes before at(row), so that a changed number of topics is reported as such.
        QCOMPARE(HelpTopics().size(), 14u);
        const auto &topic = HelpTopics().at(row);
        QCOMPARE(topic.pieces.size(), pieces);
        const QString text = topic.text();
        // Allows a tenth either way, in whole numbers: for a length of 33 a difference of 3 passes
        // (30 <= 33) and 4 fails (40 > 33).
        QVERIFY2(
            std::abs(text.size() - length) * 10 <= length,
            qPrintable(QStringLiteral("length %1, meant about %2").arg(text.size()).arg(length)));
        QVERIFY(!text.contains(u'\n'));
        QVERIFY(!text.contains(u'\r'));
        int sum = 0;
        for (const QString &piece : topic.pieces) {
            QVERIFY(!piece.isEmpty());
            // A sentence that begins a piece follows the previous full stop directly.
            QVERIFY2(!piece.front().isSpace(), qPrintable(piece));
            sum += piece.size();
        }
        // Equal sizes mean that text() puts nothing between the pieces, so any blank needed there
        // must belong to a piece.
        QCOMPARE(text.size(), sum);
        QVERIFY(text.back() == u'.' || text.back() == u'?');
    }

    void midSentencePiecesEndInABlank_data()
    {
        QTest::addColumn<int>("row");
        // Both topics have two pieces, and the first breaks off inside a sentence.
        QTest::newRow("negative and positive 100 %") << 11;
        QTest::newRow("the key to balance") << 12;
    }

    void midSentencePiecesEndInABlank()
    {
        QFETCH(int, row);
        const QStringList &pieces = HelpTopics().at(row).pieces;
        // The blank at the joint belongs to the end of the first piece, exactly one, since
        // textShape forbids a piece to start with one.
        QVERIFY(pieces.at(0).endsWith(u' '));
        QVERIFY(!pieces.at(0).endsWith(u"  "));
        QVERIFY(!pieces.at(0).trimmed().endsWith(u'.'));
    }

    void helpTextFor_data()
    {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("row"); // -1: no topic
        for (int row = 0; row < 14; ++row)
            QTest::addRow("name %d", row) << HelpTopics().at(row).name << row;
        // The lookup must match the whole name exactly: no trimming, no folding of full-width
        // signs, no prefixes.
        QTest::newRow("trailing blank") << u"조언 "_qs << -1;
        QTest::newRow("leading blank") << u" 신체 사이클"_qs << -1;
        QTest::newRow("no blank in name") << u"신체사이클"_qs << -1;
        QTest::newRow("blank dropped before %") << u"부정적이고 긍정적인 100%"_qs << -1;
        QTest::newRow("full-width question mark") << u"바이오 리듬이란？"_qs << -1;
        QTest::newRow("prefix of a name") << u"바이오 리듬"_qs << -1;
        QTest::newRow("empty") << QString() << -1;
        QTest::newRow("prompt") << main_window::HelpPrompt << -1;
        QTest::newRow("legend caption of the passion curve") << u"격렬한감정"_qs << -1;
    }

    void helpTextFor()
    {
        QFETCH(QString, shown);
        QFETCH(int, row);
        const std::optional<QString> text = main_window::helpTextFor(shown);
        if (row < 0) {
            QVERIFY(!text.has_value());
        } else {
            QVERIFY(text.has_value());
            QCOMPARE(*text, textOf(row));
        }
    }

    void textsDiffer()
    {
        // Starting b after a compares each pair once, 91 in all for 14 topics.
        for (int a = 0; a < 14; ++a) {
            QVERIFY(!textOf(a).isEmpty());
            for (int b = a + 1; b < 14; ++b)
                QVERIFY2(textOf(a) != textOf(b), qPrintable(QStringLiteral("%1 %2").arg(a).arg(b)));
        }
    }

    // A cycle's topic speaks of that cycle alone: it gives its own period, where it gives one,
    // and never another cycle's.
    void cycleTopicsKeepToTheirCycle_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("period"); // empty: the text names no period
        QTest::newRow("physical") << 1 << u"23"_qs;
        QTest::newRow("emotional") << 2 << u"28"_qs;
        QTest::newRow("intellectual") << 3 << u"33"_qs;
        QTest::newRow("passion") << 4 << QString();
        QTest::newRow("mastery") << 5 << QString();
        QTest::newRow("wisdom") << 6 << QString();
        QTest::newRow("intuitive") << 7 << u"38"_qs;
        QTest::newRow("aesthetic") << 8 << QString();
        QTest::newRow("awareness") << 9 << u"48"_qs;
        QTest::newRow("spiritual") << 10 << u"53"_qs;
    }

    void cycleTopicsKeepToTheirCycle()
    {
        QFETCH(int, row);
        QFETCH(QString, period);
        const QString text = textOf(row);
        QStringList numbers;
        // Takes whole runs of digits, so a number such as 123 does not count as the period 23.
        static const QRegularExpression number(u"\\d+"_qs);
        for (auto it = number.globalMatch(text); it.hasNext();)
            numbers << it.next().captured();
        if (period.isEmpty()) {
            // Other numbers may appear here; only the seven periods are barred.
            for (const QString &n : numbers)
                QVERIFY2(!PeriodNumbers.contains(n), qPrintable(n));
        } else {
            // Compares the full list, so the text must hold its period once and no other number:
            // row 1 must give just "23".
            QCOMPARE(numbers, QStringList{period});
        }
    }

    void introductionNamesAllThreePrimaryPeriods()
    {
        const QString text = textOf(0);
        // Looks for substrings and lets other numbers stand beside these, unlike the check of the
        // cycle topics.
        for (const QString &n : {u"23"_qs, u"28"_qs, u"33"_qs, u"1906"_qs})
            QVERIFY2(text.contains(n), qPrintable(n));
        QVERIFY(text.contains(u"PSI"));
    }
};

// The tests handle only strings, so a main without a GUI application is enough and no display is
// needed.
QTEST_GUILESS_MAIN(TestHelpTopics)
#include "test_help_topics.moc"
