#include "main_window_fixture.h"
#include "message_box_guard.h"

#include "main_window/rules/center_form.h"
#include "main_window/rules/help_topics.h"
#include "main_window/rules/panel_state.h"
#include "toolkit/rules/twips.h"
#include "toolkit/widgets/selector_combo.h"

#include <QAbstractItemView>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace main_window;

class TestMainFrmPanels : public GuardedTest
{
    Q_OBJECT

private slots:
    void togglesWidenNarrowAndRecentre_data();
    void togglesWidenNarrowAndRecentre();
    void disabledButtonDoesNothing();
    void helpTopicShowsItsText();
    void helpTopicNeedsAnExactName();
};

void TestMainFrmPanels::togglesWidenNarrowAndRecentre_data()
{
    QTest::addColumn<QString>("clicks");
    QTest::addColumn<double>("width");     // outer; 0: the width the window opened with
    QTest::addColumn<bool>("listVisible"); // the list panel's frame
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<bool>("helpEnabled");
    QTest::newRow("list") << "l" << WideWidth << true << true << true;
    QTest::newRow("help") << "h" << WideWidth << false << true << true;
    // The offscreen platform's frame is thinner than the narrow width allows for: closing a panel
    // puts the window back to the size it opened with.
    QTest::newRow("list closed") << "ll" << 0.0 << false << true << true;
    QTest::newRow("help closed") << "hh" << 0.0 << true << true << true;
    QTest::newRow("list then help") << "lh" << WideWidth << false << false << true;
    QTest::newRow("help then list") << "hl" << WideWidth << true << true << false;
    QTest::newRow("list, help, help") << "lhh" << WideWidth << true << true << true;
}

void TestMainFrmPanels::togglesWidenNarrowAndRecentre()
{
    QFETCH(QString, clicks);
    QFETCH(double, width);
    QFETCH(bool, listVisible);
    QFETCH(bool, listEnabled);
    QFETCH(bool, helpEnabled);
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    const double openedWidth = f.window().outerSizeTwips().width();
    for (QChar click : clicks) {
        f.window().move(3, 5); // wherever the user had moved it
        QTest::mouseClick(click == u'l' ? ui.cmdAddRemoveShow : ui.cmdShow, Qt::LeftButton);
    }
    MainWindowFixture::settle();
    QCOMPARE(f.window().outerSizeTwips().width(), width == 0 ? openedWidth : width);
    QCOMPARE(f.window().size().height(), toolkit::roundedPixels(7800));
    QCOMPARE(!ui.Frame2->isHidden(), listVisible);
    QVERIFY(!ui.Frame1->isHidden());
    QCOMPARE(ui.cmdAddRemoveShow->isEnabled(), listEnabled);
    QCOMPARE(ui.cmdShow->isEnabled(), helpEnabled);
    const WindowEdges edges =
        centredEdges(f.window().outerSizeTwips(), f.window().screenSizeTwips());
    QCOMPARE(f.window().frameGeometry().topLeft(), toolkit::pointFromTwips(edges.left, edges.top));
    // A wide window shows the panels' whole width; a narrow one none of it.
    if (width == WideWidth) {
        QVERIFY(ui.Frame1->geometry().right() < f.window().width());
    } else {
        QCOMPARE(f.window().width(), toolkit::roundedPixels(7875));
        QVERIFY(ui.Frame1->geometry().left() >= f.window().width());
    }
}

void TestMainFrmPanels::disabledButtonDoesNothing()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdAddRemoveShow, Qt::LeftButton);
    QTest::mouseClick(ui.cmdShow, Qt::LeftButton);
    const float state = f.window().panelState();
    QTest::mouseClick(ui.cmdAddRemoveShow, Qt::LeftButton);
    QCOMPARE(f.window().panelState(), state);
    QCOMPARE(ui.cmdAddRemoveShow->text(), ListOpenText);
    QCOMPARE(ui.cmdShow->text(), HelpOpenText);
}

void TestMainFrmPanels::helpTopicShowsItsText()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdShow, Qt::LeftButton);
    // The first topic already stands in the selector; choosing it still replaces the prompt.
    ui.Combo7->setFocus();
    ui.Combo7->showPopup();
    QTRY_VERIFY(ui.Combo7->view()->isVisible());
    const QRect first = ui.Combo7->view()->visualRect(ui.Combo7->model()->index(0, 0));
    QTest::mouseClick(ui.Combo7->view()->viewport(), Qt::LeftButton, {}, first.center());
    QTRY_COMPARE(ui.Text1->toPlainText(), HelpTopics()[0].text());
    // Stepping down chooses the next topics, each replacing the whole text.
    QTest::keyClick(ui.Combo7, Qt::Key_Down);
    QCOMPARE(ui.Text1->toPlainText(), HelpTopics()[1].text());
    for (int i = 2; i < 14; ++i)
        QTest::keyClick(ui.Combo7, Qt::Key_Down);
    QCOMPARE(ui.Combo7->text(), QStringLiteral("조언"));
    QCOMPARE(ui.Text1->toPlainText(), HelpTopics()[13].text());
    QVERIFY(ui.Text1->isReadOnly());
    // Closing and opening the panel keeps the choice and the text.
    QTest::mouseClick(ui.cmdShow, Qt::LeftButton);
    QTest::mouseClick(ui.cmdShow, Qt::LeftButton);
    QCOMPARE(ui.Text1->toPlainText(), HelpTopics()[13].text());
}

void TestMainFrmPanels::helpTopicNeedsAnExactName()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    const QString prompt = ui.Text1->toPlainText();
    // A text that equals no topic's name (pasted, say) changes nothing when the list is stepped
    // from it: the step starts from no item and lands on the first.
    ui.Combo7->setText(QStringLiteral("조언 "));
    emit ui.Combo7->chosen();
    QCOMPARE(ui.Text1->toPlainText(), prompt);
}

QTEST_MAIN(TestMainFrmPanels)
#include "test_main_frm_panels.moc"
