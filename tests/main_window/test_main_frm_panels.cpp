#include "main_window_fixture.h"
#include "message_box_guard.h"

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
    QTest::addColumn<bool>("wide");        // a panel in view; else the width the window opened with
    QTest::addColumn<bool>("listVisible"); // the list panel's frame
    QTest::addColumn<bool>("listEnabled");
    QTest::addColumn<bool>("helpEnabled");
    QTest::newRow("list") << "l" << true << true << true << true;
    QTest::newRow("help") << "h" << true << false << true << true;
    // The offscreen platform's frame is thinner than the narrow width allows for: closing a panel
    // puts the window back to the size it opened with.
    QTest::newRow("list closed") << "ll" << false << false << true << true;
    QTest::newRow("help closed") << "hh" << false << true << true << true;
    QTest::newRow("list then help") << "lh" << true << false << false << true;
    QTest::newRow("help then list") << "hl" << true << true << true << false;
    QTest::newRow("list, help, help") << "lhh" << true << true << true << true;
}

void TestMainFrmPanels::togglesWidenNarrowAndRecentre()
{
    QFETCH(QString, clicks);
    QFETCH(bool, wide);
    QFETCH(bool, listVisible);
    QFETCH(bool, listEnabled);
    QFETCH(bool, helpEnabled);
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    for (QChar click : clicks) {
        f.window().move(3, 5); // wherever the user had moved it
        QTest::mouseClick(click == u'l' ? ui.cmdAddRemoveShow : ui.cmdShow, Qt::LeftButton);
    }
    MainWindowFixture::settle();
    QCOMPARE(f.window().size().height(), toolkit::roundedPixels(7800));
    QCOMPARE(!ui.Frame2->isHidden(), listVisible);
    QVERIFY(!ui.Frame1->isHidden());
    QCOMPARE(ui.cmdAddRemoveShow->isEnabled(), listEnabled);
    QCOMPARE(ui.cmdShow->isEnabled(), helpEnabled);
    // The outer width, and the window centred again on the offscreen screen of 800 x 800 px
    // (12000 x 12000 twips), whose frame adds 2 px on each side. Wide: 11160 twips = 744 px, left
    // 12000 / 2 - 11160 / 2 = 420 twips = 28 px. As opened: 525 + 4 = 529 px = 7935 twips, left
    // 6000 - 3967.5 = 2032.5 twips = 135.5 px, rounded to 136. Top either way: 161 twips above
    // the middle, (12000 - 322) / 2 - 7860 / 2 = 1909 twips = 127.3 px, rounded to 127.
    QCOMPARE(f.window().frameGeometry(),
             wide ? QRect(28, 127, 744, 524) : QRect(136, 127, 529, 524));
    // A wide window shows the panels' whole width; a narrow one none of it.
    if (wide) {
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
    // The topic is looked up by the text exactly: a choice while the field holds a text that
    // equals no topic's name (one with a blank after it, pasted, say) leaves the help text as it
    // is.
    ui.Combo7->setText(QStringLiteral("조언 "));
    emit ui.Combo7->chosen();
    QCOMPARE(ui.Text1->toPlainText(), prompt);
}

QTEST_MAIN(TestMainFrmPanels)
#include "test_main_frm_panels.moc"
