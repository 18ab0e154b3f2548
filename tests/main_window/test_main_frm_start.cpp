/*
 * Checks the main window as it stands right after opening, before any choice or click: what the
 * selectors list, which texts and panels show, where the controls lie, how they stack, and how Tab
 * walks through them. Each test function builds its own MainWindowFixture and reads the controls
 * through ui(), so nothing carries over from one test to the next. Expected layout values are
 * written in twips and go through the toolkit's conversion before they are compared with the
 * widgets' pixels.
 */
#include "main_window_fixture.h"
#include "message_box_guard.h"
#include "program_texts.h"

#include "chart/widgets/chart_area.h"
#include "main_window/rules/panel_state.h"
#include "toolkit/rules/twips.h"
#include "toolkit/widgets/selector_combo.h"

#include "toolkit/widgets/list_box.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace main_window;
using program_texts::itemsOf;
using toolkit::SelectorCombo;

namespace {

// Both ends are included and nothing is padded: numbers(1, 12) gives twelve texts from "1" to
// "12". A start above the end gives an empty list.
QStringList numbers(int from, int to)
{
    QStringList out;
    for (int n = from; n <= to; ++n)
        out << QString::number(n);
    return out;
}

// Lets the layout test state its numbers in twips. A pixel is 15 twips, so a left edge of 120 is 8
// px.
QRect twips(double left, double top, double width, double height)
{
    return toolkit::rectFromTwips(left, top, width, height);
}

QColor backColor(const QLabel *swatch)
{
    return swatch->palette().color(QPalette::Window);
}

} // namespace

class TestMainFrmStart : public GuardedTest
{
    Q_OBJECT

private slots:
    void startUpFillsTheSelectors();
    // QtTest pairs this with the slot of the same name without "_data" and runs that one once for
    // each row added here.
    void conditionRowShowsToday_data();
    void conditionRowShowsToday();
    void startUpChangesNothingElse();
    void layoutInTwips();
    void legendInTheCurveColours();
    void tabOrder();
    void centredAboveTheMiddle();
};

void TestMainFrmStart::startUpFillsTheSelectors()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    // Both end years belong to the list, so each year selector holds 201 items.
    for (const SelectorCombo *year : {ui.Combo3, ui.Combo6, ui.Combo10})
        QCOMPARE(itemsOf(year), numbers(1900, 2100));
    for (const SelectorCombo *month : {ui.Combo2, ui.Combo5, ui.Combo9})
        QCOMPARE(itemsOf(month), numbers(1, 12));
    // The day lists run to 31 whatever month stands beside them: the birth row opens on month 11,
    // which has 30 days, and its list still ends at 31.
    for (const SelectorCombo *day : {ui.Combo1, ui.Combo4, ui.Combo8})
        QCOMPARE(itemsOf(day), numbers(1, 31));
    QCOMPARE(ui.Combo7->count(), 14);
    QCOMPARE(ui.Combo7->itemText(0), QStringLiteral("바이오 리듬이란?"));
    QCOMPARE(ui.Combo7->itemText(13), QStringLiteral("조언"));
    QCOMPARE(ui.Combo11->count(), 0);
}

void TestMainFrmStart::conditionRowShowsToday_data()
{
    QTest::addColumn<QDate>("today");
    QTest::addColumn<QStringList>("row"); // year, month, day
    QTest::newRow("no leading zeros") << QDate(2024, 3, 5) << QStringList{"2024", "3", "5"};
    QTest::newRow("late in the year") << QDate(2026, 12, 27) << QStringList{"2026", "12", "27"};
    // 2150 is not among the year selector's items, which end at 2100, yet its text must still show
    // the year.
    QTest::newRow("a clock past the last year")
        << QDate(2150, 7, 1) << QStringList{"2150", "7", "1"};
}

void TestMainFrmStart::conditionRowShowsToday()
{
    QFETCH(QDate, today);
    QFETCH(QStringList, row);
    // The date is handed to the fixture, so the expected row does not depend on the clock of the
    // machine running the test.
    MainWindowFixture f(today);
    // The parentheses around the braced list keep its commas from splitting the macro's arguments.
    QCOMPARE((QStringList{f.ui().Combo6->text(), f.ui().Combo5->text(), f.ui().Combo4->text()}),
             row);
}

void TestMainFrmStart::startUpChangesNothingElse()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    QCOMPARE(f.window().chartState().ChartKind, chart::ChartKind::None);
    QCOMPARE(f.window().chartState().ConditionDate, 0.0);
    QVERIFY(ui.Label20->isHidden());
    QVERIFY(ui.Picture1->record().strokes().empty());
    QCOMPARE((QStringList{ui.Combo3->text(), ui.Combo2->text(), ui.Combo1->text()}),
             (QStringList{"1981", "11", "7"}));
    QCOMPARE((QStringList{ui.Combo10->text(), ui.Combo9->text(), ui.Combo8->text()}),
             (QStringList{"", "", ""}));
    QCOMPARE(ui.Combo11->text(), QString());
    QCOMPARE(ui.Combo7->text(), QStringLiteral("바이오 리듬이란?"));
    QCOMPARE(ui.Text1->toPlainText(), QStringLiteral("질문을 선택하면\n설명이 나타 납니다.\n"));
    // The captions with their blanks: seven before the list button's arrows, two before the help
    // button's.
    QCOMPARE(ui.cmdAddRemoveShow->text(), QStringLiteral("이름 추가/삭제       >>"));
    QCOMPARE(ui.cmdShow->text(), QStringLiteral("바이오 리듬의 이해  >>"));
    QVERIFY(ui.cmdAddRemoveShow->isEnabled() && ui.cmdShow->isEnabled());
    QCOMPARE(f.window().panelState(), NoPanel);
    // isHidden() only tells whether a widget was hidden explicitly, so both frames pass here
    // although neither is in view.
    QVERIFY(!ui.Frame1->isHidden() && !ui.Frame2->isHidden());
    QCOMPARE(f.window().windowTitle(), QStringLiteral("Velmora Vosmaren Version 3.0"));
    // The window keeps the size it opens with, which hides both panels beyond its right edge.
    QCOMPARE(f.window().size(), toolkit::sizeFromTwips(7875, 7800));
    // 7920 twips is 528 px and the window is 525 px wide, so the frame starts 3 px past the edge.
    // Frame1 has the same rectangle, so this holds for it too.
    QVERIFY(ui.Frame2->geometry().left() >= f.window().width());

    // Repainting before any chart draws nothing.
    f.window().update();
    // update() only queues a paint while repaint() paints at once; settling afterwards gives both
    // their turn before the strokes are read.
    f.window().repaint();
    MainWindowFixture::settle();
    QVERIFY(ui.Picture1->record().strokes().empty());
}

void TestMainFrmStart::layoutInTwips()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    QCOMPARE(ui.Combo11->geometry(), twips(1680, 120, 2775, 315));
    QCOMPARE(ui.Combo3->geometry(), twips(1680, 720, 885, 300));
    QCOMPARE(ui.Combo2->geometry(), twips(2880, 720, 885, 300));
    QCOMPARE(ui.Combo1->geometry(), twips(4080, 720, 885, 300));
    QCOMPARE(ui.Combo6->geometry(), twips(1680, 1080, 885, 300));
    QCOMPARE(ui.Combo4->geometry(), twips(4080, 1080, 885, 300));
    QCOMPARE(ui.cmdTodayDate->geometry(), twips(5280, 960, 1335, 315));
    QCOMPARE(ui.Picture1->geometry(), twips(0, 1440, 7815, 4695));
    QCOMPARE(ui.cmdPrimaryCycles->geometry(), twips(120, 6240, 1635, 375));
    QCOMPARE(ui.cmdDivineCycles->geometry(), twips(3480, 6240, 1635, 375));
    QCOMPARE(ui.cmdShow->geometry(), twips(5520, 6480, 2175, 375));
    QCOMPARE(ui.cmdAddRemoveShow->geometry(), twips(5520, 6840, 2175, 375));
    QCOMPARE(ui.Frame1->geometry(), twips(7920, 120, 3015, 7755));
    QCOMPARE(ui.Frame2->geometry(), twips(7920, 120, 3015, 7755));
    QCOMPARE(ui.Label20->pos(), toolkit::pointFromTwips(5640, 600));
    // geometry() is relative to the parent, so from here on the numbers count from the panel's
    // corner and not from the window's.
    QCOMPARE(ui.Text2->geometry(), twips(120, 840, 2535, 285));
    QCOMPARE(ui.List1->geometry(), twips(240, 3480, 2655, 3660));
    QCOMPARE(ui.Text1->geometry(), twips(120, 1200, 2775, 6135));

    // Stacking: the list panel over the help panel, the list button over the help button, each
    // selector over its column caption.
    const auto above = [](QWidget *upper, QWidget *lower) {
        // Qt keeps sibling widgets in stacking order within children(), the topmost last, so a
        // higher index means nearer the user. Both widgets must share a parent, since indexOf()
        // gives -1 for one that is not in the list.
        const QObjectList &siblings = upper->parentWidget()->children();
        return siblings.indexOf(upper) > siblings.indexOf(lower);
    };
    // The two frames cover the same rectangle, so stacking alone decides which panel is seen when
    // both are shown.
    QVERIFY(above(ui.Frame2, ui.Frame1));
    // The buttons overlap by one pixel: cmdShow ends at 6480 + 375 = 6855 twips, while
    // cmdAddRemoveShow starts at 6840.
    QVERIFY(above(ui.cmdAddRemoveShow, ui.cmdShow));
    QVERIFY(above(ui.Combo3, ui.Label13));
    QVERIFY(above(ui.Text2, ui.Combo8));
    QVERIFY(above(ui.List1, ui.Label31[0]));
    QVERIFY(above(ui.Label32, ui.Label31[1]));
}

void TestMainFrmStart::legendInTheCurveColours()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    const struct
    {
        QLabel *swatch;
        QColor color;
        QLabel *caption;
        const char16_t *text;
    } legend[] = {
        {ui.Label3[0], QColor(0, 0, 255), ui.Label3[1], u"신체"},
        {ui.Label3[2], QColor(255, 0, 0), ui.Label3[3], u"감정"},
        {ui.Label3[4], QColor(0, 255, 0), ui.Label3[5], u"지성"},
        {ui.Label4, QColor(255, 255, 0), ui.Label5, u"격렬한감정"},
        {ui.Label6, QColor(255, 0, 255), ui.Label7, u"현명함"},
        {ui.Label8, QColor(0, 255, 255), ui.Label9, u"지배력,지식"},
        {ui.Label14, QColor(255, 200, 100), ui.Label15, u"직관력"},
        {ui.Label10, QColor(255, 255, 255), ui.Label22, u"정신적인"},
        {ui.Label16, QColor(100, 200, 255), ui.Label17, u"심미적인"},
        {ui.Label18, QColor(200, 255, 100), ui.Label19, u"경계/주의"},
    };
    for (const auto &entry : legend) {
        QCOMPARE(backColor(entry.swatch), entry.color);
        // A plain label paints its palette's window colour only with this flag set; the colour
        // check alone would pass for a swatch that shows nothing.
        QVERIFY(entry.swatch->autoFillBackground());
        QCOMPARE(entry.swatch->size(), toolkit::sizeFromTwips(255, 255));
        QCOMPARE(entry.caption->text(), QString::fromUtf16(entry.text));
        // 360 twips is 24 px; with a swatch 17 px wide, 7 px stay free before the caption.
        QCOMPARE(entry.caption->x() - entry.swatch->x(), toolkit::roundedPixels(360));
        QCOMPARE(entry.caption->y(), entry.swatch->y());
    }
    // The loop compares captions only with their own swatches, so this pins one swatch to an
    // absolute place.
    QCOMPARE(ui.Label18->pos(), toolkit::pointFromTwips(3480, 7440));
}

void TestMainFrmStart::tabOrder()
{
    MainWindowFixture f;
    const MainFrmControls &ui = f.ui();
    f.window().activateWindow();
    // Activation may arrive later through the event loop, so this waits for the focus. The cast
    // gives both sides of the comparison the same type.
    QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget *>(ui.Combo3));
    // The order differs from the one on screen: Combo5 comes before Combo2. Controls of the panels
    // beyond the right edge take their turn as well, and the final Combo3 proves that the chain
    // closes.
    const std::vector<QWidget *> expected = {
        ui.Combo5,
        ui.Combo2,
        ui.Combo1,
        ui.Combo6,
        ui.Combo4,
        ui.cmdDivineCycles,
        ui.cmdSecondaryCycles,
        ui.cmdPrimaryCycles,
        ui.cmdTodayDate,
        ui.Picture1,
        ui.cmdShow,
        ui.Combo7,
        ui.Text1,
        ui.cmdAddRemoveShow,
        ui.Combo11,
        ui.cmdRemoveName,
        ui.cmdAddName,
        ui.List1,
        ui.Combo10,
        ui.Combo9,
        ui.Combo8,
        ui.Text2,
        ui.Combo3,
    };
    for (QWidget *next : expected) {
        // The key goes to whatever holds the focus now, so each step builds on the one before, and
        // the first wrong stop ends the test.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QWidget *focus = QApplication::focusWidget();
        // A combo box's line edit stands in for it.
        while (focus && focus->focusProxy())
            focus = focus->focusProxy();
        // Focus may also rest on a direct child without a proxy; it then counts as the expected
        // control.
        if (focus && next != focus && focus->parentWidget() == next)
            focus = next;
        QCOMPARE(focus, next);
    }
}

void TestMainFrmStart::centredAboveTheMiddle()
{
    // Nothing is clicked, so the place comes from opening alone. Closing a panel must bring the
    // window back to this same rectangle.
    MainWindowFixture f;
    // The offscreen screen is 800 x 800 px = 12000 x 12000 twips, and the platform's frame adds
    // 2 px on each side: the window of 525 x 520 px is 529 x 524 px = 7935 x 7860 twips outside.
    // Left: 12000 / 2 - 7935 / 2 = 2032.5 twips = 135.5 px, rounded to 136. Top, 161 twips above
    // the middle: (12000 - 322) / 2 - 7860 / 2 = 1909 twips = 127.3 px, rounded to 127.
    QCOMPARE(f.window().frameGeometry(), QRect(136, 127, 529, 524));
}

// Supplies main() with a QApplication. The .moc include below is needed because the Q_OBJECT class
// is defined in this source file and not in a header.
QTEST_MAIN(TestMainFrmStart)
#include "test_main_frm_start.moc"
