/*
 * Sends one hand-made key press per table row to a line edit with a KeyPressFilter on it and
 * collects the characters the filter passes on. The same key and text then go to yieldsCharacter,
 * which must agree on whether there is a character at all.
 */
#include "message_box_guard.h"

#include "toolkit/rules/key_press.h"
#include "toolkit/widgets/key_press_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

// What each key press gives a control's key-press handler: the character it sees, or nothing (the
// control then acts on the key itself). Each press comes with the text the platform sends for it.
class TestKeyPress : public GuardedTest
{
    Q_OBJECT

private slots:
    void whatKeysGive_data();
    void whatKeysGive();
};

void TestKeyPress::whatKeysGive_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("text"); // as the platform sends it
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("gives");

    const int none = Qt::NoModifier;
    const int shift = Qt::ShiftModifier;
    QTest::newRow("7") << int(Qt::Key_7) << "7" << none << "7";
    QTest::newRow("a") << int(Qt::Key_A) << "a" << none << "a";
    QTest::newRow("Space") << int(Qt::Key_Space) << " " << none << " ";
    QTest::newRow("Shift+\\ (the bar)") << int(Qt::Key_Bar) << "|" << shift << "|";
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << "\b" << none << "\b";
    // The key code has to supply the character here, as the event's text is empty.
    QTest::newRow("Backspace sent without text") << int(Qt::Key_Backspace) << "" << none << "\b";
    QTest::newRow("Return") << int(Qt::Key_Return) << "\r" << none << "\r";
    QTest::newRow("keypad Enter sent without text")
        << int(Qt::Key_Enter) << "" << int(Qt::KeypadModifier) << "\r";
    // Ctrl with a letter gives its place in the alphabet: V is the 22nd letter, and 22 is 0x16.
    QTest::newRow("Ctrl+V") << int(Qt::Key_V) << "\x16" << int(Qt::ControlModifier) << "\x16";
    QTest::newRow("a Hangul syllable from a key the platform names no code for")
        << 0 << QString::fromUtf16(u"한") << none << QString::fromUtf16(u"한");
    // Delete, Tab and Escape arrive with a text yet must give nothing, so a test for non-empty
    // text is not enough.
    QTest::newRow("Delete (X11 sends DEL)") << int(Qt::Key_Delete) << "\x7f" << none << "";
    QTest::newRow("Tab") << int(Qt::Key_Tab) << "\t" << none << "";
    QTest::newRow("Escape") << int(Qt::Key_Escape) << "\x1b" << none << "";
    QTest::newRow("Up") << int(Qt::Key_Up) << "" << none << "";
    QTest::newRow("Home") << int(Qt::Key_Home) << "" << none << "";
    QTest::newRow("Shift alone") << int(Qt::Key_Shift) << "" << shift << "";
}

void TestKeyPress::whatKeysGive()
{
    QFETCH(int, key);
    QFETCH(QString, text);
    QFETCH(int, modifiers);
    QFETCH(QString, gives);

    QLineEdit field;
    QString seen;
    new toolkit::KeyPressFilter({&field}, [&](QChar character) {
        seen += character;
        return true;
    });
    // Built by hand so that it carries exactly the row's text. sendEvent delivers it before
    // returning and leaves it owned here, so it can live on the stack.
    QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), text);
    QCoreApplication::sendEvent(&field, &press);
    QCOMPARE(seen, gives);
    QCOMPARE(toolkit::yieldsCharacter(key, text), !gives.isEmpty());
}

QTEST_MAIN(TestKeyPress)
#include "test_key_press.moc"
