#include "toolkit/selector_combo.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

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
    void typedTextIsNeverAChoiceNorAnItem();
    void choosingFromTheListIsAChoice();

private:
    SelectorCombo *m_combo = nullptr;
};

void TestSelectorCombo::init()
{
    m_combo = new SelectorCombo;
    m_combo->appendItems({"1", "2", "3", "10", "11"});
    m_combo->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_combo));
    m_combo->setFocus();
}

void TestSelectorCombo::cleanup()
{
    delete m_combo;
    m_combo = nullptr;
}

void TestSelectorCombo::codeRaisesNoEvent()
{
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
    m_combo->appendItems({"5", "4"});
    QStringList items;
    for (int i = 0; i < m_combo->count(); ++i)
        items << m_combo->itemText(i);
    QCOMPARE(items, QStringList({"1", "2", "3", "10", "11", "5", "4"}));
    QCOMPARE(m_combo->text(), QStringLiteral("7"));
}

void TestSelectorCombo::arrowsStepFromTheShownText_data()
{
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("choices");

    QTest::newRow("down from an item") << "3" << int(Qt::Key_Down) << "10" << 1;
    QTest::newRow("up from an item") << "10" << int(Qt::Key_Up) << "3" << 1;
    QTest::newRow("up from the first item") << "1" << int(Qt::Key_Up) << "1" << 0;
    QTest::newRow("down from the last item") << "11" << int(Qt::Key_Down) << "11" << 0;
    QTest::newRow("down from text that is no item") << "" << int(Qt::Key_Down) << "1" << 1;
    QTest::newRow("up from text that is no item") << "99" << int(Qt::Key_Up) << "99" << 0;
}

void TestSelectorCombo::arrowsStepFromTheShownText()
{
    QFETCH(QString, shown);
    QFETCH(int, key);
    QFETCH(QString, after);
    QFETCH(int, choices);

    // The current item is elsewhere: the step starts from the text, not from it.
    m_combo->setCurrentIndex(4);
    m_combo->setText(shown);
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    QString textAtChoice;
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
    QWheelEvent down(QPointF(5, 5), m_combo->mapToGlobal(QPointF(5, 5)), {}, {0, -120},
                     Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_combo, &down);
    QCOMPARE(m_combo->text(), QStringLiteral("3"));
    QCOMPARE(chosen.count(), 1);
}

void TestSelectorCombo::typedTextIsNeverAChoiceNorAnItem()
{
    QSignalSpy chosen(m_combo, &SelectorCombo::chosen);
    m_combo->setText(QString());
    QTest::keyClicks(m_combo->lineEdit(), "10");
    QTest::keyClick(m_combo->lineEdit(), Qt::Key_Return);
    m_combo->clearFocus(); // editing finished by leaving the field
    QCOMPARE(m_combo->text(), QStringLiteral("10"));
    QCOMPARE(m_combo->count(), 5);
    QCOMPARE(chosen.count(), 0);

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
    QTRY_COMPARE(chosen.count(), 1);
    QCOMPARE(m_combo->text(), QStringLiteral("10"));
}

QTEST_MAIN(TestSelectorCombo)
#include "test_selector_combo.moc"
