/*
 * Drives a SelectorCombo with keys, wheel and mouse and checks its text, its items and how often
 * it emits chosen. The rule behind most cases is that a user's step or pick from the list is a
 * choice, while text set from code or typed into the field is not. Each test, and each row of a
 * table, gets a new combo from init with the same five items, and cleanup deletes it. Signal spies
 * are set up after the starting text, so that they count only what the test itself does.
 */
#include "program_texts.h"

#include "toolkit/rules/text_items.h"
#include "toolkit/widgets/selector_combo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

using program_texts::itemsOf;
using toolkit::SelectorCombo;

class TestSelectorCombo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void codeRaisesNoEvent();
    void keepsTheOrderItemsWereAddedIn();
    void arrowsStepFromTheShownText_data();
    void arrowsStepFromTheShownText();
    void wheelStepsLikeTheArrows();
    void repeatedItemsAreSteppedOneByOne();
    void keysInTheOpenList_data();
    void keysInTheOpenList();
    void longItemsShowCut();
    void typedTextIsNeverAChoiceNorAnItem();
    void choosingFromTheListIsAChoice();

private:
    // Has no parent: made in init and deleted in cleanup, so it is valid only while a test runs.
    SelectorCombo *m_combo = nullptr;
};

void TestSelectorCombo::init()
{
    m_combo = new SelectorCombo;
    // Tests count on these positions: "3" is at index 2, "10" at 3 and "11" at 4.
    m_combo->appendItems({"1", "2", "3", "10", "11"});
    m_combo->show();
    // Clicks on the open list and focus need a window that is really on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_combo));
    m_combo->setFocus();
}

void TestSelectorCombo::cleanup()
{
    // Connections made by the test go with the combo, though their context, the fixture, lives on
    // to the next test.
    delete m_combo;
    m_combo = nullptr;
}

void TestSelectorCombo::codeRaisesNoEvent()
{
    // In place before the first call, so that a signal from any of the calls below is counted.
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    m_combo->setText("2");
    m_combo->setText("not an item");
    m_combo->appendItem("12");
    m_combo->clearAll();
    m_combo->appendItems({"a", "b"});
    QCOMPARE(chosen.count(), 0);
    QCOMPARE(m_combo->text(), QString()); // appending keeps the (cleared) text
}

void TestSelectorCombo::keepsTheOrderItemsWereAddedIn()
{
    m_combo->setText("7");
    // "5" before "4", and both after "11", shows that nothing is sorted. The shown "7" is no item
    // and must survive the append.
    m_combo->appendItems({"5", "4"});
    QCOMPARE(itemsOf(m_combo), QStringList({"1", "2", "3", "10", "11", "5", "4"}));
    QCOMPARE(m_combo->text(), QStringLiteral("7"));
}

void TestSelectorCombo::arrowsStepFromTheShownText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    // How often chosen is emitted: 0 where the step cannot move.
    QTest::addColumn<int>("choices");

    QTest::newRow("down from an item") << "3" << int(Qt::Key_Down) << "10" << 1;
    QTest::newRow("up from an item") << "10" << int(Qt::Key_Up) << "3" << 1;
    QTest::newRow("up from the first item") << "1" << int(Qt::Key_Up) << "1" << 0;
    QTest::newRow("down from the last item") << "11" << int(Qt::Key_Down) << "11" << 0;
    // Text that matches no item counts as a place before the first one: down enters the list at
    // "1", and up has nowhere to go.
    QTest::newRow("down from text that is no item") << "" << int(Qt::Key_Down) << "1" << 1;
    QTest::newRow("up from text that is no item") << "99" << int(Qt::Key_Up) << "99" << 0;
    // A page is the rows the open list shows: 8 here; the ends stop it.
    QTest::newRow("page down to the end") << "1" << int(Qt::Key_PageDown) << "11" << 1;
    // "10" is at index 3, and a page of 8 up from there stops at index 0.
    QTest::newRow("page up to the start") << "10" << int(Qt::Key_PageUp) << "1" << 1;
    QTest::newRow("page up at the start") << "1" << int(Qt::Key_PageUp) << "1" << 0;
    // Plain arithmetic from an index of -1 would run to the end and give "11"; the first item is
    // expected instead.
    QTest::newRow("page down from text that is no item") << "" << int(Qt::Key_PageDown) << "1" << 1;
}

void TestSelectorCombo::arrowsStepFromTheShownText()
{
    QFETCH(QString, shown);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, choices);

    // The current item is elsewhere: the step starts from the text, not from it.
    m_combo->setCurrentIndex(4);
    // Has to follow setCurrentIndex, which puts its own item's text in the field.
    m_combo->setText(shown);
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    QString textAtChoice;
    // Reads the text while the signal is being emitted: a listener must already find the new text
    // there.
    connect(m_combo, &SelectorCombo::chosen, this, [&] { textAtChoice = m_combo->text(); });

    QTest::keyClick(m_combo, Qt::Key(key));
    QCOMPARE(m_combo->text(), after);
    QCOMPARE(chosen.count(), choices);
    if (choices)
        QCOMPARE(textAtChoice, after);
}

void TestSelectorCombo::wheelStepsLikeTheArrows()
{
    m_combo->setText("2");
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    // An angle delta of -120 is one notch of a common wheel, turned towards the user, and moves
    // one item down.
    QWheelEvent down(QPointF(5, 5), m_combo->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_combo, &down);
    QCOMPARE(m_combo->text(), QStringLiteral("3"));
    QCOMPARE(chosen.count(), 1);
}

void TestSelectorCombo::repeatedItemsAreSteppedOneByOne()
{
    m_combo->clearAll();
    m_combo->appendItems({"a", "b", "a", "a", "c"});
    m_combo->setText("a");
    QStringList visited;
    connect(m_combo, &SelectorCombo::chosen, this, [&] {
        // The index tells the equal items apart, which the text alone cannot.
        visited << QStringLiteral("%1@%2").arg(m_combo->text()).arg(m_combo->currentIndex());
    });
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_combo, Qt::Key_Down);
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_combo, Qt::Key_Up);
    // A step that looked up its start by text alone would find a@0 again from a@2, go back to b@1
    // and never reach "c".
    QCOMPARE(visited, (QStringList{"b@1", "a@2", "a@3", "c@4", "a@3", "a@2", "b@1", "a@0"}));

    // A text set from code that no longer equals the landed item: the step starts from the first
    // item equal to it, as from a fresh start.
    visited.clear();
    QTest::keyClick(m_combo, Qt::Key_Down); // to b@1
    QTest::keyClick(m_combo, Qt::Key_Down); // to a@2
    m_combo->setText("c");
    // Passing through "c" does not lose the place, because no step was taken in between and the
    // text equals a@2 again.
    m_combo->setText("a");
    QTest::keyClick(m_combo, Qt::Key_Down); // still landed on a@2: on to a@3
    m_combo->setText("b");
    QTest::keyClick(m_combo, Qt::Key_Down); // from b@1
    QCOMPARE(visited, (QStringList{"b@1", "a@2", "a@3", "a@2"}));

    // Choosing from the list lands there too.
    m_combo->showPopup();
    QAbstractItemView *view = m_combo->view();
    QTRY_VERIFY(view->isVisible());
    // visualRect is in the viewport's coordinates, so the click has to go to the viewport and not
    // to the view.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(m_combo->model()->index(3, 0)).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(visited.last(), QStringLiteral("a@3"));
    visited.clear();
    // From the first "a" an up step could not move and visited would stay empty, so a@2 proves
    // that the step began at the clicked row 3.
    QTest::keyClick(m_combo, Qt::Key_Up);
    QCOMPARE(visited, QStringList{"a@2"});
}

void TestSelectorCombo::keysInTheOpenList_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("choices");
    QTest::addColumn<QString>("handled"); // the characters the key-press handler saw

    QTest::newRow("down chooses") << int(Qt::Key_Down) << "10" << 1 << "";
    QTest::newRow("up chooses") << int(Qt::Key_Up) << "2" << 1 << "";
    QTest::newRow("page down chooses") << int(Qt::Key_PageDown) << "11" << 1 << "";
    // An item view's own keyboard search would jump to "1" here; the text must stay "3".
    QTest::newRow("a digit is the handler's, not a search") << int(Qt::Key_1) << "3" << 0 << "1";
    QTest::newRow("enter is the handler's, not a choice")
        << int(Qt::Key_Return) << "3" << 0 << "\r";
    QTest::newRow("backspace is the handler's") << int(Qt::Key_Backspace) << "3" << 0 << "\b";
}

void TestSelectorCombo::keysInTheOpenList()
{
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, choices);
    QFETCH(QString, handled);

    QString seen;
    // The handler refers to the local seen and stays installed until cleanup deletes the combo, so
    // no key may reach the combo after this function ends.
    m_combo->setKeyPressHandler([&](QChar c) {
        seen += c;
        return true;
    });
    m_combo->setText("3");
    m_combo->showPopup();
    QAbstractItemView *view = m_combo->view();
    QTRY_VERIFY(view->isVisible());
    // Made once the list is open, so that only the key press is counted.
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    // Sent to the view, since the open list is what receives the keys.
    QTest::keyClick(view, Qt::Key(key));
    QCOMPARE(m_combo->text(), after);
    QCOMPARE(chosen.count(), choices);
    QCOMPARE(seen, handled);
    // The highlight stays with the text, and the list stays open.
    QCOMPARE(m_combo->itemText(view->currentIndex().row()), after);
    QVERIFY(view->isVisible());
    m_combo->hidePopup();
}

void TestSelectorCombo::longItemsShowCut()
{
    const QString longName = QString(100000, u'가');
    // U+2026 is the ellipsis that marks the cut; it comes on top of ShownLength characters.
    const QString cut = QString(toolkit::TextItems::ShownLength, u'가') + QChar(0x2026);
    m_combo->appendItems({longName, "short"});
    // Seven items now, so the long one is at row 5 and "short" at row 6.
    const int row = m_combo->count() - 2;
    // The list and the field show the start of it; the item itself stays whole.
    QCOMPARE(m_combo->model()->index(row, 0).data(Qt::DisplayRole).toString(), cut);
    QCOMPARE(m_combo->items().at(row), longName);

    // Set from code, chosen from the list, stepped onto: the field shows it cut, the text is whole.
    m_combo->setText(longName);
    QCOMPARE(m_combo->lineEdit()->text(), cut);
    QCOMPARE(m_combo->text(), longName);
    // Reaching "short" shows that the step finds its start by the whole text: the cut text in the
    // field equals no item.
    QTest::keyClick(m_combo, Qt::Key_Down);
    QCOMPARE(m_combo->text(), QStringLiteral("short"));
    QTest::keyClick(m_combo, Qt::Key_Up);
    QCOMPARE(m_combo->lineEdit()->text(), cut);
    QCOMPARE(m_combo->text(), longName);
    // Moves off the long item first, so that the click below has something to change.
    m_combo->setText("short");
    m_combo->showPopup();
    QAbstractItemView *view = m_combo->view();
    QTRY_VERIFY(view->isVisible());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(m_combo->model()->index(row, 0)).center());
    QTRY_VERIFY(!view->isVisible());
    QCOMPARE(m_combo->lineEdit()->text(), cut);
    QCOMPARE(m_combo->text(), longName);
    // Once the user edits the field, the text is what the field shows.
    m_combo->lineEdit()->end(false);
    // The cursor is at the end with nothing selected, so this removes just the ellipsis. What
    // remains is the cut text, and the other characters of the long name are gone.
    QTest::keyClick(m_combo->lineEdit(), Qt::Key_Backspace);
    QCOMPARE(m_combo->text(), cut.chopped(1));

    // A surrogate pair at the cut stays whole.
    const QString emoji = QString(toolkit::TextItems::ShownLength - 1, u'a') +
                          QString::fromUtf16(u"\U0001F600") + QStringLiteral("tail");
    // The pair takes the units at ShownLength - 1 and ShownLength, so a cut at ShownLength would
    // split it. It is left out whole, and the result is one character shorter.
    QCOMPARE(toolkit::TextItems::shownText(emoji),
             QString(toolkit::TextItems::ShownLength - 1, u'a') + QChar(0x2026));
}

void TestSelectorCombo::typedTextIsNeverAChoiceNorAnItem()
{
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    m_combo->setText(QString());
    // Typed on purpose to equal an item: even a match must not count as a choice.
    QTest::keyClicks(m_combo->lineEdit(), "10");
    QTest::keyClick(m_combo->lineEdit(), Qt::Key_Return);
    m_combo->clearFocus(); // editing finished by leaving the field
    QCOMPARE(m_combo->text(), QStringLiteral("10"));
    QCOMPARE(m_combo->count(), 5);
    QCOMPARE(chosen.count(), 0);

    // No item contains a 9, so the field now holds a new text, which an editable QComboBox would
    // by default add to its list on Enter.
    QTest::keyClicks(m_combo->lineEdit(), "9");
    QTest::keyClick(m_combo->lineEdit(), Qt::Key_Enter);
    QCOMPARE(m_combo->count(), 5);
    QCOMPARE(chosen.count(), 0);
}

void TestSelectorCombo::choosingFromTheListIsAChoice()
{
    m_combo->setText("2");
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    m_combo->showPopup();
    QAbstractItemView *view = m_combo->view();
    QTRY_VERIFY(view->isVisible());
    const QRect item = view->visualRect(m_combo->model()->index(3, 0));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, item.center());
    // Waits for the signal, as the list may report the pick only after the click has returned.
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(m_combo->text(), QStringLiteral("10"));
}

QTEST_MAIN(TestSelectorCombo)
#include "test_selector_combo.moc"
