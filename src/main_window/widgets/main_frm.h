#pragma once

#include "birth_list/rules/data_file.h"
#include "chart/rules/chart_settings.h"
#include "chart/rules/curves.h"
#include "chart/rules/redraw_guard.h"
#include "main_window/rules/panel_state.h"
#include "toolkit/rules/date_services.h"
#include "toolkit/widgets/form.h"

#include <array>
#include <memory>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace chart {
class ChartArea;
}
namespace toolkit {
class ListBox;
class SelectorCombo;
} // namespace toolkit

namespace main_window {

// The controls of the main window, by their names: kind and number, buttons by what they do.
struct MainFrmControls
{
    // Name selector, date rows and their captions.
    QLabel *Label30, *Label13, *Label12, *Label11, *Label2, *Label1;
    toolkit::SelectorCombo *Combo11;
    toolkit::SelectorCombo *Combo3, *Combo2, *Combo1; // birth row: year, month, day
    toolkit::SelectorCombo *Combo6, *Combo5, *Combo4; // condition row: year, month, day
    QPushButton *cmdTodayDate;
    QLabel *Label21, *Label20; // readout caption, pointer readout

    chart::ChartArea *Picture1;
    QPushButton *cmdPrimaryCycles, *cmdSecondaryCycles, *cmdDivineCycles;
    QPushButton *cmdShow, *cmdAddRemoveShow;

    // Legend: swatches and their captions.
    std::array<QLabel *, 6> Label3; // swatch, caption, swatch, caption, swatch, caption
    QLabel *Label4, *Label5, *Label6, *Label7, *Label8, *Label9;
    QLabel *Label14, *Label15, *Label10, *Label22, *Label16, *Label17, *Label18, *Label19;

    // Help panel.
    QGroupBox *Frame1;
    QLabel *Label23;
    toolkit::SelectorCombo *Combo7;
    QPlainTextEdit *Text1;

    // List panel.
    QGroupBox *Frame2;
    QLineEdit *Text2;
    toolkit::SelectorCombo *Combo10, *Combo9, *Combo8; // entry row: year, month, day
    toolkit::ListBox *List1; // the store of the birth-date list: one entry an item
    QPushButton *cmdAddName, *cmdRemoveName;
    QLabel *Label25, *Label26, *Label27, *Label28, *Label29, *Label32;
    std::array<QLabel *, 2> Label31;
};

// The chart on show and the dates it was drawn for.
struct ChartState
{
    chart::ChartKind ChartKind = chart::ChartKind::None;
    toolkit::DateValue BirthDate = 0;
    toolkit::DateValue ConditionDate = 0;
};

inline constexpr int FirstYear = 1900;
inline constexpr int LastYear = 2100;

// The main window: it owns the controls and the module state and wires each control's events to
// the rules of the chart, the side panels, the help topics and the birth-date list.
class MainFrm : public toolkit::Form
{
    Q_OBJECT

public:
    explicit MainFrm(QWidget *parent = nullptr);
    ~MainFrm() override;

    const MainFrmControls &controls() const { return m_ui; }
    const ChartState &chartState() const { return m_chart; }
    const chart::ChartSettings &chartSettings() const { return m_settings; }
    float panelState() const { return m_panelState; }

    // The curve routines, drawing into the chart area.
    void MakeCurve(const double &X, const double &Y, const double &d, const chart::Rgb &c);
    void MakeReverseCurve(const double &X, const double &Y, const double &d, const chart::Rgb &c);
    void MakeSecCurve(const double &x1, const double &y1, const double &d1, const chart::Rgb &c1,
                      const double &x2, const double &y2, const double &d2);

    // The chart commands of the three chart buttons.
    void DrawPrimaryChart();
    void DrawSecondaryChart();
    void DrawDivineChart();

    // Draws the chart on show again from the selectors as they are now.
    void RedrawChart(chart::RedrawMessageGuard::Cause cause);

    static bool bIsLeapYear(std::int16_t inYear);

protected:
    void platformPaint(const QRegion &exposed) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildLayout();
    void buildLegend();
    void buildHelpPanel();
    void buildListPanel();
    void setTabOrder();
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

    void ShowHelpTopic();

    QStringList listEntries() const;
    void List_LoadAtStart();
    void List_SaveAtClose();
    void List_FillNames();
    void List_SelectFirst();
    void List_SelectName();
    void List_AddName();
    void List_RemoveName();
    bool RejectSeparator(QChar character);
    void setBirthRow(QDate date);

    MainFrmControls m_ui{};
    chart::ChartSettings m_settings;
    ChartState m_chart;
    float m_panelState = NoPanel;
    chart::RedrawMessageGuard m_redrawGuard;
    std::unique_ptr<chart::CurveRoutines> m_curves;
    birth_list::LoadResult::Status m_listFileStatus = birth_list::LoadResult::Status::Missing;
    QStringList m_listAtStart; // the entries the file gave at start
    bool m_centredWithFrame = false;
    bool m_unloaded = false;
};

} // namespace main_window
