#include "toolkit/rules/key_press.h"

#include <QTest>

class TestKeyPress : public QObject
{
    Q_OBJECT

private slots:
    void whichKeysYieldACharacter_data();
    void whichKeysYieldACharacter();
};

void TestKeyPress::whichKeysYieldACharacter_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("yields");

    QTest::newRow("digit") << int(Qt::Key_7) << "7" << true;
    QTest::newRow("letter") << int(Qt::Key_A) << "a" << true;
    QTest::newRow("blank") << int(Qt::Key_Space) << " " << true;
    QTest::newRow("bar") << int(Qt::Key_Bar) << "|" << true;
    QTest::newRow("backspace") << int(Qt::Key_Backspace) << "\b" << true;
    QTest::newRow("backspace without text") << int(Qt::Key_Backspace) << "" << true;
    QTest::newRow("return") << int(Qt::Key_Return) << "\r" << true;
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << "" << true;
    QTest::newRow("ctrl+v as a control character") << int(Qt::Key_V) << "\x16" << true;
    QTest::newRow("hangul syllable") << 0 << QString::fromUtf16(u"한") << true;
    QTest::newRow("delete (X11 gives it text)") << int(Qt::Key_Delete) << "\x7f" << false;
    QTest::newRow("tab") << int(Qt::Key_Tab) << "\t" << false;
    QTest::newRow("escape") << int(Qt::Key_Escape) << "\x1b" << false;
    QTest::newRow("up") << int(Qt::Key_Up) << "" << false;
    QTest::newRow("home") << int(Qt::Key_Home) << "" << false;
    QTest::newRow("shift alone") << int(Qt::Key_Shift) << "" << false;
}

void TestKeyPress::whichKeysYieldACharacter()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(bool, yields);
    QCOMPARE(toolkit::yieldsCharacter(key, text), yields);
}

QTEST_GUILESS_MAIN(TestKeyPress)
#include "test_key_press.moc"
