#include "main_window_fixture.h"
#include "message_box_guard.h"
#include "program_texts.h"

#include "chart/widgets/chart_area.h"
#include "toolkit/rules/twips.h"
#include "toolkit/widgets/selector_combo.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace main_window;
using namespace program_texts;
using chart::ChartKind;
using toolkit::SelectorCombo;

namespace {

struct StrokeSummary
{
    chart::Rgb color;
    QPointF first;
    QPointF last;
    std::size_t points;
};

std::vector<StrokeSummary> summary(const chart::ChartArea *area)
{
    std::vector<StrokeSummary> out;
    for (const chart::Stroke &stroke : area->record().strokes())
        out.push_back(
            {stroke.color, stroke.points.front(), stroke.points.back(), stroke.points.size()});
    return out;
}

bool sameStrokes(const chart::ChartArea *area, const std::vector<chart::Stroke> &before)
{
    const auto &now = area->record().strokes();
    if (now.size() != before.size())
        return false;
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].color != before[i].color || now[i].points != before[i].points)
            return false;
    return true;
}

void setRow(SelectorCombo *year, SelectorCombo *month, SelectorCombo *day, const QString &y,
            const QString &m, const QString &d)
{
    year->setText(y);
    month->setText(m);
    day->setText(d);
}

// What the platform does when it wants the window painted again: an expose of its surface, or
// of a part of it.
void platformPaint(MainFrm &window, std::optional<QRect> part = std::nullopt)
{
    QExposeEvent expose(QRegion(part.value_or(QRect(QPoint(0, 0), window.size()))));
    QCoreApplication::sendEvent(window.windowHandle(), &expose);
    MainWindowFixture::settle();
}

} // namespace

class TestMainFrmChart : public GuardedTest
{
    Q_OBJECT

private slots:
    void chartCommandsDrawTheirCurves_data();
    void chartCommandsDrawTheirCurves();
    void primaryChartOf1981And2009();
    void spiritualCycleOf1981And2009();
    void invalidRowsChangeNothing_data();
    void invalidRowsChangeNothing();
    void sameButtonTwiceDrawsTheSame();
    void aChoiceRedrawsAtOnce();
    void aChoiceBeforeAnyChartDrawsNothing();
    void aChoiceOfAnImpossibleDate();
    void platformPaintRedrawsTheChartOnShow();
    void invalidRowsAtPaintShowOneBox();
    void aPaintOfTheChartAreaAloneRunsNothing_data();
    void aPaintOfTheChartAreaAloneRunsNothing();
    void ownRepaintsDoNotRedraw();
    void typingIsRefused_data();
    void typingIsRefused();
    void stepsInTheOpenListAreChoices();
    void keysWithoutCharacterActAsUsual();
    void inputMethodTextIsRefused();
    void nameSelectorTakesTyping();
    void todayButton();
    void pointerReadout();
};

void TestMainFrmChart::chartCommandsDrawTheirCurves_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("strokes");
    QTest::newRow("primary") << 1 << 6;
    QTest::newRow("secondary") << 2 << 3;
    QTest::newRow("divine") << 3 << 8;
}

void TestMainFrmChart::chartCommandsDrawTheirCurves()
{
    QFETCH(int, kind);
    QFETCH(int, strokes);
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QPushButton *buttons[] = {ui.cmdPrimaryCycles, ui.cmdSecondaryCycles, ui.cmdDivineCycles};
    QTest::mouseClick(buttons[kind - 1], Qt::LeftButton);

    QCOMPARE(int(f.window().chartState().ChartKind), kind);
    QCOMPARE(f.window().chartState().BirthDate, toolkit::dateValueOf(QDate(1981, 11, 7)));
    QCOMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2009, 1, 1)));
    QVERIFY(!ui.Label20->isHidden());
    QCOMPARE(int(ui.Picture1->record().strokes().size()), strokes);
}

void TestMainFrmChart::primaryChartOf1981And2009()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    QTest::mouseClick(f.ui().cmdPrimaryCycles, Qt::LeftButton);
    const auto drawn = summary(f.ui().Picture1);
    QCOMPARE(drawn.size(), std::size_t(6));
    // Forward curves from X to the last grid line, in the order physical, emotional, intellectual.
    const double forwardX[] = {3120, 2880, 0};
    const chart::Rgb colors[] = {chart::PhysicalColor, chart::EmotionalColor,
                                 chart::IntellectualColor};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(drawn[i].color == colors[i]);
        QCOMPARE(drawn[i].first, QPointF(forwardX[i], 2280));
        QCOMPARE(drawn[i].last.x(), 7440.0);
    }
    // Then the reverse curves, from DayWidth x (2 - p) to X.
    const double reverseStart[] = {-5040, -6240, -7440};
    for (int i = 0; i < 3; ++i) {
        QVERIFY(drawn[3 + i].color == colors[i]);
        QCOMPARE(drawn[3 + i].first, QPointF(reverseStart[i], 2280));
        QCOMPARE(drawn[3 + i].last.x(), forwardX[i]);
    }
}

void TestMainFrmChart::spiritualCycleOf1981And2009()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    QTest::mouseClick(f.ui().cmdDivineCycles, Qt::LeftButton);
    const auto drawn = summary(f.ui().Picture1);
    QCOMPARE(drawn.size(), std::size_t(8));
    // The spiritual cycle is drawn last. 9917 days lie between the dates: 187 cycles of 53 days
    // and 6 days, so the latest start stands 6 columns left of the condition day's (column 16),
    // at 10 x 240, and the wave rises one day later, at 2640.
    QVERIFY(drawn[6].color == chart::SpiritualColor);
    QCOMPARE(drawn[6].first, QPointF(2640, 2280));
    QCOMPARE(drawn[6].last.x(), 7440.0);
    // Its reverse curve comes from 240 x (2 - 53).
    QVERIFY(drawn[7].color == chart::SpiritualColor);
    QCOMPARE(drawn[7].first, QPointF(-12240, 2280));
    QCOMPARE(drawn[7].last.x(), 2640.0);
}

void TestMainFrmChart::invalidRowsChangeNothing_data()
{
    QTest::addColumn<QStringList>("birth");     // year, month, day
    QTest::addColumn<QStringList>("condition"); // year, month, day
    QTest::newRow("31 April in the birth row")
        << QStringList{"1981", "4", "31"} << QStringList{"2009", "1", "1"};
    QTest::newRow("29 February 1900 in the condition row")
        << QStringList{"1981", "11", "7"} << QStringList{"1900", "2", "29"};
    QTest::newRow("both rows invalid, one box")
        << QStringList{"1981", "6", "31"} << QStringList{"2009", "9", "31"};
}

void TestMainFrmChart::invalidRowsChangeNothing()
{
    QFETCH(QStringList, birth);
    QFETCH(QStringList, condition);
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();

    // Before any chart: nothing is drawn, the readout stays hidden.
    setRow(ui.Combo3, ui.Combo2, ui.Combo1, birth[0], birth[1], birth[2]);
    setRow(ui.Combo6, ui.Combo5, ui.Combo4, condition[0], condition[1], condition[2]);
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{NotValid});
    QCOMPARE(f.window().chartState().ChartKind, ChartKind::None);
    QVERIFY(ui.Label20->isHidden());
    QVERIFY(ui.Picture1->record().strokes().empty());

    // With a chart on show: another button neither changes the kind nor the chart or its dates.
    setRow(ui.Combo3, ui.Combo2, ui.Combo1, "1981", "11", "7");
    setRow(ui.Combo6, ui.Combo5, ui.Combo4, "2009", "1", "1");
    QTest::mouseClick(ui.cmdDivineCycles, Qt::LeftButton);
    const std::vector<chart::Stroke> before = ui.Picture1->record().strokes();
    const ChartState state = f.window().chartState();
    setRow(ui.Combo3, ui.Combo2, ui.Combo1, birth[0], birth[1], birth[2]);
    setRow(ui.Combo6, ui.Combo5, ui.Combo4, condition[0], condition[1], condition[2]);
    QTest::mouseClick(ui.cmdSecondaryCycles, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{NotValid});
    QCOMPARE(f.window().chartState().ChartKind, ChartKind::Divine);
    QCOMPARE(f.window().chartState().BirthDate, state.BirthDate);
    QCOMPARE(f.window().chartState().ConditionDate, state.ConditionDate);
    QVERIFY(sameStrokes(ui.Picture1, before));
    // Each click tells again.
    QTest::mouseClick(ui.cmdSecondaryCycles, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{NotValid});
}

void TestMainFrmChart::sameButtonTwiceDrawsTheSame()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    QTest::mouseClick(f.ui().cmdSecondaryCycles, Qt::LeftButton);
    const std::vector<chart::Stroke> first = f.ui().Picture1->record().strokes();
    QTest::mouseClick(f.ui().cmdSecondaryCycles, Qt::LeftButton);
    QVERIFY(sameStrokes(f.ui().Picture1, first)); // cleared and drawn again, not drawn twice
}

void TestMainFrmChart::aChoiceRedrawsAtOnce()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    ui.Combo4->setFocus();
    // The redraw happens inside the choice, before the key press returns.
    QTest::keyClick(ui.Combo4, Qt::Key_Down);
    QCOMPARE(ui.Combo4->text(), QStringLiteral("2"));
    QCOMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2009, 1, 2)));
    QCOMPARE(ui.Picture1->record().strokes().size(), std::size_t(6));

    // Every selector of the two rows redraws; the chart follows the birth row too.
    ui.Combo3->setFocus();
    QTest::keyClick(ui.Combo3, Qt::Key_Up);
    QCOMPARE(f.window().chartState().BirthDate, toolkit::dateValueOf(QDate(1980, 11, 7)));
    // The entry row's selectors are no part of the chart.
    const ChartState state = f.window().chartState();
    ui.Combo9->setFocus();
    QTest::keyClick(ui.Combo9, Qt::Key_Down);
    QCOMPARE(ui.Combo9->text(), QStringLiteral("1"));
    QCOMPARE(f.window().chartState().BirthDate, state.BirthDate);
}

void TestMainFrmChart::aChoiceBeforeAnyChartDrawsNothing()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    f.ui().Combo1->setFocus();
    QTest::keyClick(f.ui().Combo1, Qt::Key_Down);
    QCOMPARE(f.ui().Combo1->text(), QStringLiteral("8"));
    QVERIFY(f.ui().Picture1->record().strokes().empty());
    QCOMPARE(f.window().chartState().ChartKind, ChartKind::None);
}

void TestMainFrmChart::aChoiceOfAnImpossibleDate()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    ui.Combo2->setText("2");
    ui.Combo1->setText("30");
    ui.Combo1->setFocus();
    QTest::keyClick(ui.Combo1, Qt::Key_Down);
    QCOMPARE(takeShown(), QStringList{NotValid});
    QCOMPARE(ui.Combo1->text(), QStringLiteral("31"));
    // The paint that follows the box's closing does not bring the same box again...
    platformPaint(f.window());
    QCOMPARE(takeShown(), QStringList());
    // ...but the user's next choice of an impossible date does.
    QTest::keyClick(ui.Combo1, Qt::Key_Up);
    QCOMPARE(takeShown(), QStringList{NotValid});
}

void TestMainFrmChart::platformPaintRedrawsTheChartOnShow()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    // The today button changes the row without a redraw...
    f.setToday(QDate(2010, 3, 5));
    QTest::mouseClick(ui.cmdTodayDate, Qt::LeftButton);
    QCOMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2009, 1, 1)));
    // ...the next paint of the window draws for it.
    platformPaint(f.window());
    QCOMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2010, 3, 5)));

    // Widening the window is such a paint too.
    f.setToday(QDate(2011, 4, 6));
    QTest::mouseClick(ui.cmdTodayDate, Qt::LeftButton);
    QTest::mouseClick(ui.cmdShow, Qt::LeftButton);
    QTRY_COMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2011, 4, 6)));
}

void TestMainFrmChart::invalidRowsAtPaintShowOneBox()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    const std::vector<chart::Stroke> before = ui.Picture1->record().strokes();

    ui.Combo2->setText("4");
    ui.Combo1->setText("31");
    // The box's own closing makes the window need painting where it covered it.
    int paintsInsideBox = 0;
    onShown([&](const QString &) {
        if (paintsInsideBox++ < 3)
            platformPaint(f.window());
    });
    platformPaint(f.window());
    QCOMPARE(takeShown(), QStringList{NotValid});
    platformPaint(f.window());
    platformPaint(f.window());
    QCOMPARE(takeShown(), QStringList());
    QCOMPARE(f.window().chartState().ChartKind, ChartKind::Primary);
    QVERIFY(sameStrokes(ui.Picture1, before));

    // New content of the rows is told once again; valid rows draw again.
    ui.Combo2->setText("6");
    platformPaint(f.window());
    QCOMPARE(takeShown(), QStringList{NotValid});
    ui.Combo1->setText("30");
    platformPaint(f.window());
    QCOMPARE(takeShown(), QStringList());
    QCOMPARE(f.window().chartState().BirthDate, toolkit::dateValueOf(QDate(1981, 6, 30)));
}

void TestMainFrmChart::aPaintOfTheChartAreaAloneRunsNothing_data()
{
    // In pixels of the client area; the chart area lies at (0, 96), 521 x 313.
    QTest::addColumn<QRect>("exposed");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("a box closed over the chart") << QRect(150, 150, 250, 120) << false;
    QTest::newRow("the chart area whole") << QRect(0, 96, 521, 313) << false;
    QTest::newRow("the whole window") << QRect(0, 0, 525, 520) << true;
    QTest::newRow("over the chart and the buttons below") << QRect(150, 380, 250, 60) << true;
    QTest::newRow("beside the chart only") << QRect(0, 0, 200, 40) << true;
}

void TestMainFrmChart::aPaintOfTheChartAreaAloneRunsNothing()
{
    QFETCH(QRect, exposed);
    QFETCH(bool, redraws);
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    const std::vector<chart::Stroke> before = ui.Picture1->record().strokes();
    // Rows the user has changed but not confirmed: a redraw would complain.
    ui.Combo4->setText("31");
    ui.Combo5->setText("4");
    platformPaint(f.window(), exposed);
    QCOMPARE(takeShown(), redraws ? QStringList{NotValid} : QStringList{});
    QVERIFY(sameStrokes(ui.Picture1, before));
    // With valid rows, a redraw draws the chart for them; a paint of the chart alone keeps it.
    ui.Combo4->setText("2");
    ui.Combo5->setText("1");
    platformPaint(f.window(), exposed);
    QCOMPARE(f.window().chartState().ConditionDate,
             toolkit::dateValueOf(QDate(2009, 1, redraws ? 2 : 1)));
}

void TestMainFrmChart::ownRepaintsDoNotRedraw()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    f.setToday(QDate(2010, 3, 5));
    QTest::mouseClick(ui.cmdTodayDate, Qt::LeftButton);
    // A new readout caption and the chart's own update repaint widgets, not the window's surface.
    QTest::mouseMove(ui.Picture1, QPoint(100, 100));
    ui.Picture1->update();
    ui.Label20->setText("x");
    ui.Label20->repaint();
    MainWindowFixture::settle();
    QCOMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2009, 1, 1)));
}

void TestMainFrmChart::typingIsRefused_data()
{
    QTest::addColumn<QString>("selector");
    QTest::addColumn<int>("key");
    const char *names[] = {"Combo1", "Combo2", "Combo3", "Combo4", "Combo5",
                           "Combo6", "Combo7", "Combo8", "Combo9", "Combo10"};
    for (const char *name : names)
        QTest::addRow("digit in %s", name) << name << int(Qt::Key_5);
    QTest::newRow("letter") << "Combo4" << int(Qt::Key_A);
    QTest::newRow("blank") << "Combo1" << int(Qt::Key_Space);
    QTest::newRow("backspace") << "Combo3" << int(Qt::Key_Backspace);
    QTest::newRow("enter") << "Combo6" << int(Qt::Key_Return);
    QTest::newRow("keypad enter") << "Combo7" << int(Qt::Key_Enter);
}

void TestMainFrmChart::typingIsRefused()
{
    QFETCH(QString, selector);
    QFETCH(int, key);
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    SelectorCombo *const combos[] = {ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo5,
                                     ui.Combo6, ui.Combo7, ui.Combo8, ui.Combo9, ui.Combo10};
    SelectorCombo *combo = combos[selector.mid(5).toInt() - 1];
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    const std::vector<chart::Stroke> before = ui.Picture1->record().strokes();
    const QString shown = combo->text();
    combo->lineEdit()->setCursorPosition(shown.size());

    // The key is swallowed before the box opens: the text is unchanged while the box shows.
    QString textWhileBoxShows;
    onShown([&](const QString &) { textWhileBoxShows = combo->text(); });
    QTest::keyClick(combo->lineEdit(), Qt::Key(key), Qt::NoModifier);
    QCOMPARE(takeShown(), QStringList{NoEntry});
    QCOMPARE(textWhileBoxShows, shown);
    QCOMPARE(combo->text(), shown);
    QVERIFY(sameStrokes(ui.Picture1, before));
    // Through the combo box itself as well as through its line edit.
    QTest::keyClick(combo, Qt::Key(key), Qt::NoModifier);
    QCOMPARE(takeShown(), QStringList{NoEntry});
    QCOMPARE(combo->text(), shown);

    // And in its open list: no search for the typed text, no choice by Enter.
    combo->showPopup();
    QAbstractItemView *list = combo->view();
    QTRY_VERIFY(list->isVisible());
    const QModelIndex highlight = list->currentIndex();
    QSignalSpy chosen(combo, &SelectorCombo::chosen);
    QTest::keyClick(list, Qt::Key(key), Qt::NoModifier);
    QCOMPARE(takeShown(), QStringList{NoEntry});
    QCOMPARE(combo->text(), shown);
    QCOMPARE(list->currentIndex(), highlight);
    QCOMPARE(chosen.count(), 0);
    QVERIFY(list->isVisible());
    QVERIFY(sameStrokes(ui.Picture1, before));
    combo->hidePopup();
}

void TestMainFrmChart::stepsInTheOpenListAreChoices()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    ui.Combo4->setFocus();
    ui.Combo4->showPopup();
    QAbstractItemView *list = ui.Combo4->view();
    QTRY_VERIFY(list->isVisible());
    const struct
    {
        Qt::Key key;
        int day;
    } steps[] = {{Qt::Key_Down, 2},
                 {Qt::Key_PageDown, 10},
                 {Qt::Key_Up, 9},
                 {Qt::Key_PageUp, 1},
                 {Qt::Key_PageUp, 1}};
    for (const auto &step : steps) {
        QTest::keyClick(list, step.key);
        // Each step is a choice: the text is the item, and the chart is drawn for it at once.
        QCOMPARE(ui.Combo4->text(), QString::number(step.day));
        QCOMPARE(list->currentIndex().row(), step.day - 1);
        QCOMPARE(f.window().chartState().ConditionDate,
                 toolkit::dateValueOf(QDate(2009, 1, step.day)));
        QVERIFY(list->isVisible());
    }
    ui.Combo4->hidePopup();
    // The page keys step the closed selector alike.
    QTest::keyClick(ui.Combo4, Qt::Key_PageDown);
    QCOMPARE(ui.Combo4->text(), QStringLiteral("9"));
    QCOMPARE(f.window().chartState().ConditionDate, toolkit::dateValueOf(QDate(2009, 1, 9)));
}

void TestMainFrmChart::keysWithoutCharacterActAsUsual()
{
    MainWindowFixture f(QDate(2009, 1, 25));
    const MainFrmControls &ui = f.ui();
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    const std::vector<chart::Stroke> before = ui.Picture1->record().strokes();
    QLineEdit *edit = ui.Combo4->lineEdit();
    ui.Combo4->setFocus();
    QTest::keyClick(edit, Qt::Key_Home);
    QTest::keyClick(edit, Qt::Key_Right);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(ui.Combo4->text(), QStringLiteral("2"));
    QTest::keyClick(edit, Qt::Key_Left);
    QTest::keyClick(edit, Qt::Key_Delete);
    QCOMPARE(ui.Combo4->text(), QString());
    QTest::keyClick(edit, Qt::Key_End);
    // No message, no redraw; the emptied row shows up at the next chart.
    QVERIFY(sameStrokes(ui.Picture1, before));
    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    QCOMPARE(takeShown(), QStringList{NotValid});
}

void TestMainFrmChart::inputMethodTextIsRefused()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    ui.Combo1->setFocus();
    QInputMethodEvent composing(QString::fromUtf16(u"ㅎ"), {});
    QCoreApplication::sendEvent(ui.Combo1->lineEdit(), &composing);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"한"));
    QCoreApplication::sendEvent(ui.Combo1->lineEdit(), &commit);
    QCOMPARE(takeShown(), QStringList{NoEntry});
    QCOMPARE(ui.Combo1->text(), QStringLiteral("7"));
    QCOMPARE(ui.Combo1->lineEdit()->displayText(), QStringLiteral("7"));
}

void TestMainFrmChart::nameSelectorTakesTyping()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    QLineEdit *edit = f.ui().Combo11->lineEdit();
    QTest::keyClicks(edit, "Mina 7");
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf16(u"민아"));
    QCoreApplication::sendEvent(edit, &commit);
    QCOMPARE(f.ui().Combo11->text(), QString::fromUtf16(u"Mina 민아"));
    QCOMPARE(f.ui().Combo11->count(), 0);
}

void TestMainFrmChart::todayButton()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    f.setToday(QDate(2010, 3, 5));
    QTest::mouseClick(ui.cmdTodayDate, Qt::LeftButton);
    QTest::mouseClick(ui.cmdTodayDate, Qt::LeftButton);
    QCOMPARE((QStringList{ui.Combo6->text(), ui.Combo5->text(), ui.Combo4->text()}),
             (QStringList{"2010", "3", "5"}));
    QCOMPARE((QStringList{ui.Combo3->text(), ui.Combo2->text(), ui.Combo1->text()}),
             (QStringList{"1981", "11", "7"}));
    QVERIFY(ui.Picture1->record().strokes().empty());
    // Stepping after it starts from today's item.
    ui.Combo4->setFocus();
    QTest::keyClick(ui.Combo4, Qt::Key_Down);
    QCOMPARE(ui.Combo4->text(), QStringLiteral("6"));
}

void TestMainFrmChart::pointerReadout()
{
    MainWindowFixture f(QDate(2009, 1, 1));
    const MainFrmControls &ui = f.ui();
    // Before any chart the hidden readout follows the pointer over a chart of 30 December 1899.
    QTest::mouseMove(ui.Picture1, QPoint(0, 50));
    QTRY_COMPARE(ui.Label20->text(), QStringLiteral("1899. 12. 14."));
    QVERIFY(ui.Label20->isHidden());

    QTest::mouseClick(ui.cmdPrimaryCycles, Qt::LeftButton);
    const struct
    {
        int pixel;
        const char16_t *text;
    } points[] = {{256, u"2009. 1. 1."},
                  {264, u"2009. 1. 1. 오후 12:00:00"},
                  {257, u"2009. 1. 1. 오전 1:30:00"},
                  {272, u"2009. 1. 2."},
                  {496, u"2009. 1. 16."}};
    for (const auto &point : points) {
        QTest::mouseMove(ui.Picture1, QPoint(point.pixel, 120));
        QTRY_COMPARE(ui.Label20->text(), QString::fromUtf16(point.text));
    }
    QVERIFY(!ui.Label20->isHidden());
    // The readout grows to the right from its place.
    QCOMPARE(ui.Label20->x(), toolkit::roundedPixels(5640));
    QVERIFY(ui.Label20->width() > toolkit::roundedPixels(60));
}

QTEST_MAIN(TestMainFrmChart)
#include "test_main_frm_chart.moc"
