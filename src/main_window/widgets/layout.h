#pragma once

#include "chart/rules/chart_settings.h"

#include <array>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QWidget;

namespace chart {
class ChartArea;
}
namespace toolkit {
class ListBox;
class SelectorCombo;
} // namespace toolkit

// The controls of the main window and its two side panels, by their names: kind and number,
// buttons by what they do. layout.cpp gives each its place, size, caption and stacking.
namespace main_window {

struct HelpPanelControls
{
    QGroupBox *Frame1;
    QLabel *Label23;
    toolkit::SelectorCombo *Combo7; // the topics
    QPlainTextEdit *Text1;          // the chosen topic's text
};

struct ListPanelControls
{
    QGroupBox *Frame2;
    QLineEdit *Text2;                                  // the name to add
    toolkit::SelectorCombo *Combo10, *Combo9, *Combo8; // entry row: year, month, day
    toolkit::ListBox *List1; // the store of the birth-date list: one entry an item
    QPushButton *cmdAddName, *cmdRemoveName;
    QLabel *Label25, *Label26, *Label27, *Label28, *Label29, *Label32;
    std::array<QLabel *, 2> Label31;
};

struct MainFrmControls : HelpPanelControls, ListPanelControls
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
};

// Each makes its controls in `parent`, bottom of the stacking order first: of two siblings, the
// one made later lies above. The main window's own controls come first, then the help panel, then
// the list panel over it.
void layOutMainFrm(QWidget *window, MainFrmControls &ui);
void layOutHelpPanel(QGroupBox *frame, HelpPanelControls &ui);
void layOutListPanel(QGroupBox *frame, ListPanelControls &ui);
// The Tab order of every control, and the focus where the window opens.
void setMainFrmTabOrder(const MainFrmControls &ui);

void setSwatchColor(QLabel *swatch, chart::Rgb color);

} // namespace main_window
