/*
 * Creates the controls of the main window and of its two side panels, with their places, texts and
 * starting state, and returns them through the structures passed in. Small helpers each make one
 * kind of control, and the layout functions call them with fixed coordinates. The tab order links
 * controls from all three layouts, so it can be set only after all of them have run. Every control
 * is made as a child of its window or panel, which owns and deletes it.
 */
#include "main_window/widgets/layout.h"

#include "chart/widgets/chart_area.h"
#include "main_window/rules/help_topics.h"
#include "main_window/rules/panel_state.h"
#include "toolkit/widgets/fonts.h"
#include "toolkit/widgets/form.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/selector_combo.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>

// Places and sizes in twips of the parent's client area: left, top, width, height.
namespace main_window {

using toolkit::Form;

namespace {

QLabel *makeLabel(QWidget *parent, const QString &text, double left, double top, double width,
                  double height)
{
    auto *label = new QLabel(text, parent);
    // QLabel centres its text vertically by default, which would push it down in a box taller than
    // one line.
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(label, left, top, width, height);
    return label;
}

// A label that sizes itself to its text, growing to the right from its left edge.
QLabel *makeAutoSizedLabel(QWidget *parent, const QString &text, double left, double top)
{
    // The size of 0 by 0 lasts only until adjustSize() fits the label to its text. That happens
    // once, so a longer text set later needs another adjustSize().
    auto *label = makeLabel(parent, text, left, top, 0, 0);
    label->adjustSize();
    return label;
}

toolkit::SelectorCombo *makeCombo(QWidget *parent, const QString &text, double left, double top,
                                  double width, double height)
{
    auto *combo = new toolkit::SelectorCombo(parent);
    Form::place(combo, left, top, width, height);
    combo->setText(text);
    return combo;
}

QPushButton *makeButton(QWidget *parent, const QString &caption, double left, double top,
                        double width, double height)
{
    auto *button = new QPushButton(caption, parent);
    // In a dialog a push button is auto-default unless told otherwise, and Enter could then press
    // it from another control.
    button->setAutoDefault(false);
    Form::place(button, left, top, width, height);
    return button;
}

QLabel *makeSwatch(QWidget *parent, double left, double top, chart::Rgb c)
{
    auto *swatch = makeLabel(parent, QString(), left, top, 255, 255);
    // A label does not fill its own background, so without this the swatch colour would not show.
    swatch->setAutoFillBackground(true);
    setSwatchColor(swatch, c);
    return swatch;
}

// Declared ahead because layOutMainFrm calls it; the unnamed namespace further down is the same
// one, so the definition there matches.
void layOutLegend(QWidget *window, MainFrmControls &ui);

} // namespace

void setSwatchColor(QLabel *swatch, chart::Rgb c)
{
    // Only the Window role changes in a copy of the palette, so the other colours stay and a
    // swatch can be recoloured at any time.
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    swatch->setPalette(palette);
}

void layOutMainFrm(QWidget *window, MainFrmControls &ui)
{
    ui.Label30 = makeLabel(window, QStringLiteral("이름:"), 120, 120, 1455, 255);
    ui.Combo11 = makeCombo(window, QString(), 1680, 120, 2775, 315);
    ui.Label13 = makeLabel(window, QStringLiteral("년"), 1680, 480, 855, 255);
    ui.Label12 = makeLabel(window, QStringLiteral("월"), 2880, 480, 735, 255);
    ui.Label11 = makeLabel(window, QStringLiteral("일"), 4080, 480, 855, 255);
    ui.Label2 = makeLabel(window, QStringLiteral("생년월일:"), 120, 720, 1335, 255);
    // The numbers run from right to left: Combo1, Combo2 and Combo3 are day, month and year of the
    // birth date, and Combo4, Combo5 and Combo6 those of the condition date. Keep this in mind
    // when handing them to a DateRow, which takes the day first.
    ui.Combo3 = makeCombo(window, QStringLiteral("1981"), 1680, 720, 885, 300);
    ui.Combo2 = makeCombo(window, QStringLiteral("11"), 2880, 720, 885, 300);
    ui.Combo1 = makeCombo(window, QStringLiteral("7"), 4080, 720, 885, 300);
    ui.Label1 = makeLabel(window, QStringLiteral("컨디션날짜:"), 120, 1080, 1455, 255);
    ui.Combo6 = makeCombo(window, QStringLiteral("2009"), 1680, 1080, 885, 300);
    ui.Combo5 = makeCombo(window, QStringLiteral("1"), 2880, 1080, 885, 300);
    ui.Combo4 = makeCombo(window, QStringLiteral("1"), 4080, 1080, 885, 300);
    ui.cmdTodayDate = makeButton(window, QStringLiteral("<< 오늘날짜"), 5280, 960, 1335, 315);
    ui.Label21 = makeAutoSizedLabel(window, QStringLiteral("날짜 / 시간"), 5640, 240);
    // Starts empty and hidden, so its size fits no text yet.
    ui.Label20 = makeAutoSizedLabel(window, QString(), 5640, 600);
    ui.Label20->hide();

    ui.Picture1 = new chart::ChartArea(window);
    // The size has to equal ChartAreaWidth by ChartAreaHeight: the chart paints just that much and
    // promises Qt an opaque paint, so a larger widget would keep an unpainted rim.
    Form::place(ui.Picture1, 0, 1440, 7815, 4695);

    ui.cmdPrimaryCycles = makeButton(window, QStringLiteral("기본 사이클"), 120, 6240, 1635, 375);
    ui.cmdSecondaryCycles = makeButton(window, QStringLiteral("2차 사이클"), 1800, 6240, 1635, 375);
    ui.cmdDivineCycles = makeButton(window, QStringLiteral("예측 사이클"), 3480, 6240, 1635, 375);
    // togglePanel compares these captions exactly, inner spaces included, so both buttons start
    // from its own constants.
    ui.cmdShow = makeButton(window, HelpClosedText, 5520, 6480, 2175, 375);
    ui.cmdAddRemoveShow = makeButton(window, ListClosedText, 5520, 6840, 2175, 375);

    layOutLegend(window, ui);
}

namespace {

void layOutLegend(QWidget *window, MainFrmControls &ui)
{
    const auto caption = [window](const char16_t *text, double left, double top) {
        return makeAutoSizedLabel(window, QString::fromUtf16(text), left, top);
    };
    // The columns start at 120, 1800 and 3480, in line with the cycle buttons above, and each
    // caption starts 360 right of its swatch. Rows are 240 apart but swatches 255 high, so each
    // swatch covers the last pixel row of the one above it. In Label3 the even places are swatches
    // and the odd ones their captions.
    ui.Label3[0] = makeSwatch(window, 120, 6720, chart::PhysicalColor);
    ui.Label3[1] = caption(u"신체", 480, 6720);
    ui.Label3[2] = makeSwatch(window, 120, 6960, chart::EmotionalColor);
    ui.Label3[3] = caption(u"감정", 480, 6960);
    ui.Label3[4] = makeSwatch(window, 120, 7200, chart::IntellectualColor);
    ui.Label3[5] = caption(u"지성", 480, 7200);
    ui.Label4 = makeSwatch(window, 1800, 6720, chart::PassionColor);
    ui.Label5 = caption(u"격렬한감정", 2160, 6720);
    ui.Label6 = makeSwatch(window, 1800, 6960, chart::WisdomColor);
    ui.Label7 = caption(u"현명함", 2160, 6960);
    ui.Label8 = makeSwatch(window, 1800, 7200, chart::MasteryColor);
    ui.Label9 = caption(u"지배력,지식", 2160, 7200);
    // Three swatches are made with placeholder colours; start-up gives them theirs.
    ui.Label14 = makeSwatch(window, 3480, 6720, {255, 192, 128});
    ui.Label15 = caption(u"직관력", 3840, 6720);
    ui.Label10 = makeSwatch(window, 3480, 6960, chart::SpiritualColor);
    ui.Label22 = caption(u"정신적인", 3840, 6960);
    ui.Label16 = makeSwatch(window, 3480, 7200, {0, 128, 128});
    ui.Label17 = caption(u"심미적인", 3840, 7200);
    ui.Label18 = makeSwatch(window, 3480, 7440, {192, 255, 192});
    ui.Label19 = caption(u"경계/주의", 3840, 7440);
}

} // namespace

void layOutHelpPanel(QGroupBox *frame, HelpPanelControls &ui)
{
    ui.Frame1 = frame;
    frame->setTitle(QStringLiteral("바이오 리듬의 이해"));
    // Lies to the right of the 7875 twips of the layout's client area, so the panel comes into
    // view only when the window is widened.
    Form::place(ui.Frame1, 7920, 120, 3015, 7755);
    ui.Frame1->setAutoFillBackground(true);
    ui.Label23 = makeLabel(ui.Frame1, QStringLiteral("질문선택:"), 120, 360, 2055, 255);
    // This is the first topic's name, yet the box below starts with the prompt: a topic's text
    // appears only after a choice.
    ui.Combo7 = makeCombo(ui.Frame1, QStringLiteral("바이오 리듬이란?"), 120, 720, 2775, 315);
    ui.Text1 = new QPlainTextEdit(ui.Frame1);
    Form::place(ui.Text1, 120, 1200, 2775, 6135);
    ui.Text1->setReadOnly(true);
    // setReadOnly() replaces the interaction flags, so selecting by keyboard has to be added after
    // it.
    ui.Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui.Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Each CR LF pair becomes a single line feed, in a copy that leaves the shared HelpPrompt
    // unchanged.
    ui.Text1->setPlainText(
        QString(HelpPrompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void layOutListPanel(QGroupBox *frame, ListPanelControls &ui)
{
    ui.Frame2 = frame;
    frame->setTitle(QStringLiteral("이름 추가/삭제"));
    // The same place and size as Frame1, so the two must be changed together. This frame also has
    // to stand above Frame1, and Qt stacks the child made later on top.
    Form::place(ui.Frame2, 7920, 120, 3015, 7755);
    ui.Frame2->setAutoFillBackground(true); // it hides the help panel beneath it
    QWidget *panel = ui.Frame2;

    const QFont markFont =
        toolkit::wishedFont({QStringLiteral("Niagara Solid")}, 15.75, QFont::Bold);
    ui.Label31[1] = makeLabel(panel, QStringLiteral(">"), 240, 7200, 255, 255);
    ui.Label31[0] = makeLabel(panel, QStringLiteral(">>"), 120, 3400, 255, 255);
    for (QLabel *mark : ui.Label31) {
        mark->setFont(markFont);
        // A label draws its text in the WindowText role, so this turns the marks red and nothing
        // else.
        QPalette palette = mark->palette();
        palette.setColor(QPalette::WindowText, QColor(255, 0, 0));
        mark->setPalette(palette);
    }
    ui.Label29 = makeLabel(panel, QStringLiteral("년"), 120, 1800, 855, 255);
    ui.Label28 = makeLabel(panel, QStringLiteral("월"), 1080, 1800, 855, 255);
    ui.Label27 = makeLabel(panel, QStringLiteral("일"), 2040, 1800, 855, 255);
    ui.Label26 = makeLabel(panel, QStringLiteral("생년월일:"), 120, 1440, 1815, 255);
    ui.Label25 = makeLabel(panel, QStringLiteral("이름:"), 120, 600, 1335, 255);
    ui.Label32 = makeLabel(panel, QStringLiteral("기본"), 360, 7320, 855, 255);
    ui.cmdRemoveName = makeButton(panel, QStringLiteral("삭제"), 1560, 2760, 1215, 255);
    ui.cmdAddName = makeButton(panel, QStringLiteral("추가"), 120, 2760, 1215, 255);
    ui.List1 = new toolkit::ListBox(panel);
    Form::place(ui.List1, 240, 3480, 2655, 3660);
    // Again year, month and day from left to right, with the day in the lowest number, Combo8. All
    // three start blank.
    ui.Combo10 = makeCombo(panel, QString(), 120, 2040, 885, 300);
    ui.Combo9 = makeCombo(panel, QString(), 1080, 2040, 885, 315);
    ui.Combo8 = makeCombo(panel, QString(), 2040, 2040, 885, 300);
    ui.Text2 = new QLineEdit(panel);
    // QLineEdit would otherwise stop at 32767 characters.
    ui.Text2->setMaxLength(std::numeric_limits<int>::max()); // a name of any length
    Form::place(ui.Text2, 120, 840, 2535, 285);
}

void setMainFrmTabOrder(const MainFrmControls &ui)
{
    // The order is not that of the screen: Combo5, the condition month, comes between the birth
    // year and the birth month.
    QWidget *const order[] = {
        ui.Combo3,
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
    };
    // Each call puts the second control right after the first, so the pairs must run from front to
    // back; 23 controls make 22 pairs.
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    ui.Combo3->setFocus();
}

} // namespace main_window
