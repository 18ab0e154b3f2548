#pragma once

#include <QString>

// The two side panels beside the chart: the list panel and the help panel share one place to the
// right of the window's usual area. Each button's caption is its panel's open-or-closed flag; the
// toggles decide by reading the captions back, compared exactly.
namespace main_window {

// PanelState is a number compared only with NoPanel and BothPanels; 2 means exactly one panel.
inline constexpr float NoPanel = 0.0f;
inline constexpr float BothPanels = 1.0f;
inline constexpr float OnePanel = 2.0f;

inline constexpr double NarrowWidth = 8010; // outer width, twips: no panel in view
inline constexpr double WideWidth = 11160;  // outer width, twips: a panel in view
// The client area the window is laid out for and opens with; the panels' place begins just right
// of it, at 7920.
inline constexpr double LayoutClientWidth = 7875;
inline constexpr double LayoutClientHeight = 7800;

// The outer width a toggle's width gives a window whose frame is `frameWidth` twips wide, left
// and right together. NarrowWidth allows for a thick frame; under a thinner one it would leave a
// strip of the panels' place in view, so there the client area stays at its layout width and the
// window returns to the size it opened with. WideWidth stands as it is.
double outerWidthFor(double toggleWidth, double frameWidth);

inline const QString ListClosedText = QStringLiteral("이름 추가/삭제       >>");
inline const QString ListOpenText = QStringLiteral("이름 추가/삭제       <<");
inline const QString HelpClosedText = QStringLiteral("바이오 리듬의 이해  >>");
inline const QString HelpOpenText = QStringLiteral("바이오 리듬의 이해  <<");

enum class Panel
{
    List,
    Help
};

// What the toggles read and write: the two buttons, PanelState, the window's width and whether the
// list panel's frame is shown (hiding it uncovers the help panel beneath).
struct PanelControls
{
    QString listCaption = ListClosedText;
    QString helpCaption = HelpClosedText;
    bool listButtonEnabled = true;
    bool helpButtonEnabled = true;
    float PanelState = NoPanel;
    double outerWidth = 0;
    bool listFrameVisible = true;
};

// The toggle of one panel's button, all of its steps; the caller applies the result to the window
// in the same order: buttons and width, then the centring, then the frame and the disabling.
PanelControls togglePanel(Panel own, PanelControls controls);

} // namespace main_window
