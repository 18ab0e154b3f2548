/*
 * Joins the main window's controls to the chart, the birth list and the side panels. Construction
 * makes and connects the controls, then fills the selectors and loads the list. Every chart is
 * drawn through DrawChart, which checks both date rows and records kind and dates in m_chart;
 * RedrawChart repeats the recorded kind with the rows' present dates, and the pointer readout
 * counts from the recorded condition date. The panel buttons meet in applyToggle, which gets the
 * new state from togglePanel and carries it out on the widgets.
 */
#include "main_window/widgets/main_frm.h"

#include "birth_list/rules/birth_entry.h"
#include "chart/rules/curves.h"
#include "chart/rules/cycle_model.h"
#include "chart/rules/pointer_readout.h"
#include "chart/widgets/chart_area.h"
#include "main_window/rules/center_form.h"
#include "main_window/rules/message_texts.h"
#include "main_window/widgets/help_panel.h"
#include "main_window/widgets/list_panel.h"
#include "toolkit/widgets/fonts.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/selector_combo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

#include <utility>

namespace main_window {

using chart::RedrawMessageGuard;

MainFrm::MainFrm(toolkit::Environment environment, QWidget *parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_env(std::move(environment))
{
    setWindowTitle(QStringLiteral("Velmora Vosmaren Version 3.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/main_window.ico")));
    // Set before the controls are made, which take it from the window as they are made.
    setFont(toolkit::interfaceFont());
    setClientSizeTwips(LayoutClientWidth, LayoutClientHeight);

    // The window's own controls, then the help panel over them, then the list panel over that.
    layOutMainFrm(this, m_ui);
    const auto *helpPanel = new HelpPanel(this); // a child of the window, which owns it
    // Each panel fills its own struct; the cast picks the matching base part of m_ui, so that all
    // controls can be reached through one struct. Both copies must be made before the tab order
    // and the handlers are set, which use these pointers.
    static_cast<HelpPanelControls &>(m_ui) = helpPanel->controls();
    m_listPanel = new ListPanel(m_env, this);
    static_cast<ListPanelControls &>(m_ui) = m_listPanel->controls();
    m_birthRow = DateRow(m_ui.Combo1, m_ui.Combo2, m_ui.Combo3);
    m_conditionRow = DateRow(m_ui.Combo4, m_ui.Combo5, m_ui.Combo6);
    setMainFrmTabOrder(m_ui);

    connectHandlers();
    // Comes last because it fills the selectors, sets a date row and loads the list through
    // m_listPanel, all of which must exist by then.
    InitMainWindow();
}

MainFrm::~MainFrm() = default;

void MainFrm::connectHandlers()
{
    const MainFrmControls &ui = m_ui;
    connect(ui.cmdPrimaryCycles, &QPushButton::clicked, this, &MainFrm::DrawPrimaryChart);
    connect(ui.cmdSecondaryCycles, &QPushButton::clicked, this, &MainFrm::DrawSecondaryChart);
    connect(ui.cmdDivineCycles, &QPushButton::clicked, this, &MainFrm::DrawDivineChart);
    connect(ui.cmdTodayDate, &QPushButton::clicked, this, &MainFrm::SetTodayDate);
    connect(ui.cmdShow, &QPushButton::clicked, this, &MainFrm::ToggleHelpPanel);
    connect(ui.cmdAddRemoveShow, &QPushButton::clicked, this, &MainFrm::ToggleListPanel);
    connect(ui.Picture1, &chart::ChartArea::pointerMoved, this,
            [this](float x, float) { ShowPointerDate(x); });

    // Only the birth and condition rows redraw the chart. The entry row, Combo8 to Combo10, merely
    // supplies the date of a name to be added.
    for (auto *combo : {ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo5, ui.Combo6})
        connect(combo, &toolkit::SelectorCombo::chosen, this, &MainFrm::RedrawOnDatePick);
    connect(ui.Combo11, &toolkit::SelectorCombo::chosen, this, &MainFrm::List_SelectName);
    connect(m_listPanel, &ListPanel::namesChanged, this, [this] {
        // List_FillNames appends, so without this each add or remove would put all the names in
        // the selector a second time.
        m_ui.Combo11->clearAll();
        List_FillNames();
    });

    // Combo11, the name selector, is not in this list, so RejectTyping does not apply to it.
    for (auto *combo : {ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo5, ui.Combo6, ui.Combo7,
                        ui.Combo8, ui.Combo9, ui.Combo10})
        combo->setKeyPressHandler([this](QChar character) { return RejectTyping(character); });
}

// ---- Start-up and centring ---------------------------------------------------------------------

void MainFrm::InitMainWindow()
{
    MainFrmControls &ui = m_ui;
    CenterForm();

    // The periods, the zero line and the day width.
    m_settings = chart::StandardSettings;

    // The three lists are independent: 201 years, 12 months and 31 days whatever the month. A
    // choice such as 31 February is therefore possible, and DrawChart has to test the rows before
    // it reads their dates.
    QStringList years, months, days;
    for (int year = FirstYear; year <= LastYear; ++year)
        years << toolkit::numberText(year);
    for (int month = 1; month <= 12; ++month)
        months << toolkit::numberText(month);
    for (int day = 1; day <= 31; ++day)
        days << toolkit::numberText(day);
    for (auto *combo : {ui.Combo3, ui.Combo6, ui.Combo10})
        combo->appendItems(years);
    for (auto *combo : {ui.Combo2, ui.Combo5, ui.Combo9})
        combo->appendItems(months);
    for (auto *combo : {ui.Combo1, ui.Combo4, ui.Combo8})
        combo->appendItems(days);
    SetTodayDate();

    setSwatchColor(ui.Label14, chart::IntuitiveColor);
    setSwatchColor(ui.Label16, chart::AestheticColor);
    setSwatchColor(ui.Label18, chart::AwarenessColor);

    m_panelState = NoPanel;

    List_LoadAtStart();
}

void MainFrm::CenterForm()
{
    const WindowEdges edges = centredEdges(outerSizeTwips(), screenSizeTwips());
    moveToTwips(edges.left, edges.top);
}

// The exchange stands first in the condition, so the first paint uses up the one extra centring
// even if no frame is found. The second test takes the bounding rectangle of the exposed region:
// an exposure reaching beyond the chart area at any side leads to a redraw.
void MainFrm::platformPaint(const QRegion &exposed)
{
    // The window manager's frame is known only once the window is on screen; the start-up centring
    // could count only the client area, so the first paint centres the window again with it.
    if (!std::exchange(m_centredWithFrame, true) && frameGeometry() != geometry())
        CenterForm();
    // The chart area keeps its curves itself: where only it was uncovered (a box closed over it),
    // it shows them as they were drawn, and the rows the user has not confirmed are not read.
    if (m_ui.Picture1->geometry().contains(exposed.boundingRect()))
        return;
    RedrawChart(RedrawMessageGuard::Cause::PlatformPaint);
}

// ---- The chart ---------------------------------------------------------------------------------

bool MainFrm::CheckDateRows(RedrawMessageGuard::Cause cause)
{
    if (m_conditionRow.isValid() && m_birthRow.isValid()) {
        m_redrawGuard.rowsValid();
        return true;
    }
    // The character between the texts keeps different rows from joining into the same content:
    // without it, "1" and "12" would give the same "112" as "11" and "2".
    const QString content = m_conditionRow.text() + QChar(0x1f) + m_birthRow.text();
    if (m_redrawGuard.shouldReport(content, cause))
        m_env.showMessage(DateNotValidText);
    return false;
}

void MainFrm::DrawChart(chart::ChartKind kind, RedrawMessageGuard::Cause cause)
{
    // Nothing is changed before this check, so with an invalid row the old curves stay and m_chart
    // still describes them.
    if (!CheckDateRows(cause))
        return;
    m_ui.Picture1->clear();
    // The readout has a date to count from only once a chart has been drawn.
    m_ui.Label20->setVisible(true);
    m_chart.ChartKind = kind;
    m_chart.BirthDate = m_birthRow.dateValue();
    m_chart.ConditionDate = m_conditionRow.dateValue();
    // Negative when the condition date lies before the birth date.
    const double DaySpan = m_chart.ConditionDate - m_chart.BirthDate;
    // ShowPointerDate uses the same DayWidth, which keeps the pointer's date in step with the
    // curves; a change must reach both.
    chart::CurveRoutines curves(m_ui.Picture1->canvas(), m_settings.DayWidth);
    chart::drawChartCurves(kind, DaySpan, m_settings, curves);
}

void MainFrm::DrawPrimaryChart()
{
    DrawChart(chart::ChartKind::Primary, RedrawMessageGuard::Cause::UserAction);
}
void MainFrm::DrawSecondaryChart()
{
    DrawChart(chart::ChartKind::Secondary, RedrawMessageGuard::Cause::UserAction);
}
void MainFrm::DrawDivineChart()
{
    DrawChart(chart::ChartKind::Divine, RedrawMessageGuard::Cause::UserAction);
}

void MainFrm::RedrawChart(RedrawMessageGuard::Cause cause)
{
    // The kind stays None until a first chart is drawn, so earlier date picks and paints draw
    // nothing and bring no message about the dates.
    if (m_chart.ChartKind != chart::ChartKind::None)
        DrawChart(m_chart.ChartKind, cause);
}

void MainFrm::ShowPointerDate(float x)
{
    // Counts from the date the chart was drawn for, not from the condition row, which may have
    // been changed or be invalid while the old curves are still on show.
    const toolkit::DateValue v =
        chart::pointerDateValue(m_chart.ConditionDate, x, m_settings.DayWidth);
    m_ui.Label20->setText(toolkit::dateValueText(v));
    m_ui.Label20->adjustSize();
}

// ---- Date selectors and the today button -------------------------------------------------------

bool MainFrm::RejectTyping(QChar)
{
    // Answers true whatever the character, so the rows and the help topics change by picking, not
    // by typing.
    m_env.showMessage(NoEntryText);
    return true;
}

void MainFrm::RedrawOnDatePick()
{
    RedrawChart(RedrawMessageGuard::Cause::UserAction);
}

void MainFrm::SetTodayDate()
{
    // Today is read once for all three fields, so a click at midnight cannot mix two days.
    m_conditionRow.setDate(m_env.today());
}

// ---- Side panels -------------------------------------------------------------------------------

void MainFrm::ToggleListPanel()
{
    applyToggle(Panel::List);
}
void MainFrm::ToggleHelpPanel()
{
    applyToggle(Panel::Help);
}

void MainFrm::applyToggle(Panel own)
{
    const MainFrmControls &ui = m_ui;
    // A snapshot of the widgets as plain values: togglePanel works out the new state from it, and
    // only the code below touches the controls.
    PanelControls before;
    before.listCaption = ui.cmdAddRemoveShow->text();
    before.helpCaption = ui.cmdShow->text();
    before.listButtonEnabled = ui.cmdAddRemoveShow->isEnabled();
    before.helpButtonEnabled = ui.cmdShow->isEnabled();
    before.PanelState = m_panelState;
    before.outerWidth = outerSizeTwips().width();
    // isHidden tells the panel's own setting; isVisible would also be false whenever the window
    // itself is not on screen.
    before.listFrameVisible = !ui.Frame2->isHidden();

    const PanelControls after = togglePanel(own, before);
    QPushButton *ownButton = own == Panel::List ? ui.cmdAddRemoveShow : ui.cmdShow;
    QPushButton *otherButton = own == Panel::List ? ui.cmdShow : ui.cmdAddRemoveShow;
    const bool otherEnabled =
        own == Panel::List ? after.helpButtonEnabled : after.listButtonEnabled;

    // Of the two enabled states only the other button's is written back, its final value at the
    // very end; the clicked button keeps its own.
    otherButton->setEnabled(true);
    ownButton->setText(own == Panel::List ? after.listCaption : after.helpCaption);
    setOuterWidthTwips(outerWidthFor(after.outerWidth, frameWidthTwips()));
    m_panelState = after.PanelState;
    // Has to follow the width change, since CenterForm reads the window's present outer size.
    CenterForm();
    // Only the list panel is switched: it is stacked over the help panel, which is not hidden
    // here.
    ui.Frame2->setVisible(after.listFrameVisible);
    otherButton->setEnabled(otherEnabled);
}

// ---- The name selector -------------------------------------------------------------------------

void MainFrm::List_LoadAtStart()
{
    m_listPanel->List_LoadAtStart();
    List_FillNames();
    // List_SelectFirst reads item 0, so an empty list must not get there; the birth row then stays
    // as it was.
    if (m_ui.List1->count() > 0)
        List_SelectFirst();
}

void MainFrm::List_FillNames()
{
    m_ui.Combo11->appendItems(birth_list::entryNames(m_listPanel->entries()));
}

void MainFrm::List_SelectFirst()
{
    const QString first = m_ui.List1->itemText(0);
    // An entry such as "Ann|5/3/1980" puts 5 March 1980 in the birth row and Ann in the selector.
    // If no date can be read from it, both are left alone.
    if (const auto date = birth_list::entryBirthDate(first)) {
        m_birthRow.setDate(*date);
        m_ui.Combo11->setText(birth_list::List_ParseEntry(first).name);
    }
}

void MainFrm::List_SelectName()
{
    if (const auto date =
            birth_list::birthDateForName(m_listPanel->entries(), m_ui.Combo11->text()))
        m_birthRow.setDate(*date);
    // Runs even when the name gave no date; the chart is then drawn again from the birth row as it
    // stands.
    RedrawChart(RedrawMessageGuard::Cause::UserAction);
}

// ---- Unloading ---------------------------------------------------------------------------------

// The list is written once, at the first close; the window is unloaded then.
void MainFrm::closeEvent(QCloseEvent *event)
{
    // The flag is set before the save starts, so another close event arriving during it cannot
    // save a second time.
    if (!std::exchange(m_unloaded, true))
        m_listPanel->List_SaveAtClose();
    // Accepted whatever the save reported: a failed save does not keep the window open.
    event->accept();
}

} // namespace main_window
