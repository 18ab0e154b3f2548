#pragma once

#include "chart/rules/chart_settings.h"
#include "chart/rules/redraw_guard.h"
#include "main_window/rules/panel_state.h"
#include "main_window/widgets/date_row.h"
#include "main_window/widgets/layout.h"
#include "toolkit/rules/date_services.h"
#include "toolkit/widgets/environment.h"
#include "toolkit/widgets/form.h"

namespace main_window {

class ListPanel;

// The chart on show and the dates it was drawn for.
struct ChartState
{
    chart::ChartKind ChartKind = chart::ChartKind::None;
    toolkit::DateValue BirthDate = 0;
    toolkit::DateValue ConditionDate = 0;
};

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2100;

// The main window: the two date rows, the chart and its commands, the name selector, and the two
// side panels it widens for and wires to the rest. Its controls and their places are in layout.h.
class MainFrm : public toolkit::Form
{
    Q_OBJECT

public:
    explicit MainFrm(toolkit::Environment environment = {}, QWidget *parent = nullptr);
    ~MainFrm() override;

    const MainFrmControls &controls() const { return m_ui; }
    const ChartState &chartState() const { return m_chart; }
    const chart::ChartSettings &chartSettings() const { return m_settings; }
    float panelState() const { return m_panelState; }

    // The chart commands of the three chart buttons.
    void DrawPrimaryChart();
    void DrawSecondaryChart();
    void DrawDivineChart();

    // Draws the chart on show again from the selectors as they are now.
    void RedrawChart(chart::RedrawMessageGuard::Cause cause);

protected:
    void platformPaint(const QRegion &exposed) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void connectHandlers();

    void InitMainWindow();
    void CenterForm();

    bool CheckDateRows(chart::RedrawMessageGuard::Cause cause);
    void DrawChart(chart::ChartKind kind, chart::RedrawMessageGuard::Cause cause);
    void ShowPointerDate(float x);
    bool RejectTyping(QChar character);
    void RedrawOnDatePick();
    void SetTodayDate();

    void ToggleListPanel();
    void ToggleHelpPanel();
    void applyToggle(Panel own);

    void List_LoadAtStart();
    void List_FillNames();
    void List_SelectFirst();
    void List_SelectName();

    toolkit::Environment m_env;
    MainFrmControls m_ui{};
    ListPanel *m_listPanel = nullptr;
    DateRow m_birthRow;
    DateRow m_conditionRow;
    chart::ChartSettings m_settings;
    ChartState m_chart;
    float m_panelState = NoPanel;
    chart::RedrawMessageGuard m_redrawGuard;
    bool m_centredWithFrame = false;
    bool m_unloaded = false;
};

} // namespace main_window
