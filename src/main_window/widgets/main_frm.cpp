#include "main_window/widgets/main_frm.h"

#include "birth_list/rules/birth_entry.h"
#include "birth_list/rules/save_at_close.h"
#include "chart/rules/cycle_model.h"
#include "chart/rules/pointer_readout.h"
#include "chart/widgets/chart_area.h"
#include "main_window/rules/center_form.h"
#include "main_window/rules/help_topics.h"
#include "toolkit/widgets/fonts.h"
#include "toolkit/widgets/key_press_filter.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/message_box.h"
#include "toolkit/widgets/selector_combo.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <limits>
#include <utility>

namespace main_window {

using chart::RedrawMessageGuard;
using toolkit::Form;

namespace {

const QString DateNotValidText = QStringLiteral("The Entered date is not valid.");
const QString NoEntryText = QStringLiteral("No entery allowed");
const QString SelectNameText = QStringLiteral("Please Select Name to delete.");
const QString SeparatorText = QStringLiteral("The charachter '|' is a sysntax indentifier.");

QLabel *makeLabel(QWidget *parent, const QString &text, double left, double top, double width,
                  double height)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Form::place(label, left, top, width, height);
    return label;
}

// A label that sizes itself to its text, growing to the right from its left edge.
QLabel *makeAutoSizedLabel(QWidget *parent, const QString &text, double left, double top)
{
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
    button->setAutoDefault(false);
    Form::place(button, left, top, width, height);
    return button;
}

void setBackColor(QLabel *swatch, chart::Rgb c)
{
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    swatch->setPalette(palette);
}

QLabel *makeSwatch(QWidget *parent, double left, double top, chart::Rgb c)
{
    auto *swatch = makeLabel(parent, QString(), left, top, 255, 255);
    swatch->setAutoFillBackground(true);
    setBackColor(swatch, c);
    return swatch;
}

QString rowsContent(std::initializer_list<const toolkit::SelectorCombo *> combos)
{
    QString content;
    for (const auto *combo : combos)
        content += combo->text() + QChar(0x1f);
    return content;
}

} // namespace

MainFrm::MainFrm(QWidget *parent)
    : Form(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint)
{
    setWindowTitle(QStringLiteral("Velmora Vosmaren Version 3.0"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/main_window.ico")));
    // Set before the controls are made, which take it from the window as they are made.
    setFont(toolkit::interfaceFont());
    setClientSizeTwips(LayoutClientWidth, LayoutClientHeight);
    buildLayout();
    m_curves = std::make_unique<chart::CurveRoutines>(m_ui.Picture1->canvas(), m_settings.DayWidth);
    setTabOrder();
    connectHandlers();
    InitMainWindow();
}

MainFrm::~MainFrm() = default;

// ---- Layout ------------------------------------------------------------------------------------
// Siblings created later lie above those created earlier, so each table is built bottom first.

void MainFrm::buildLayout()
{
    MainFrmControls &ui = m_ui;
    ui.Label30 = makeLabel(this, QStringLiteral("이름:"), 120, 120, 1455, 255);
    ui.Combo11 = makeCombo(this, QString(), 1680, 120, 2775, 315);
    ui.Label13 = makeLabel(this, QStringLiteral("년"), 1680, 480, 855, 255);
    ui.Label12 = makeLabel(this, QStringLiteral("월"), 2880, 480, 735, 255);
    ui.Label11 = makeLabel(this, QStringLiteral("일"), 4080, 480, 855, 255);
    ui.Label2 = makeLabel(this, QStringLiteral("생년월일:"), 120, 720, 1335, 255);
    ui.Combo3 = makeCombo(this, QStringLiteral("1981"), 1680, 720, 885, 300);
    ui.Combo2 = makeCombo(this, QStringLiteral("11"), 2880, 720, 885, 300);
    ui.Combo1 = makeCombo(this, QStringLiteral("7"), 4080, 720, 885, 300);
    ui.Label1 = makeLabel(this, QStringLiteral("컨디션날짜:"), 120, 1080, 1455, 255);
    ui.Combo6 = makeCombo(this, QStringLiteral("2009"), 1680, 1080, 885, 300);
    ui.Combo5 = makeCombo(this, QStringLiteral("1"), 2880, 1080, 885, 300);
    ui.Combo4 = makeCombo(this, QStringLiteral("1"), 4080, 1080, 885, 300);
    ui.cmdTodayDate = makeButton(this, QStringLiteral("<< 오늘날짜"), 5280, 960, 1335, 315);
    ui.Label21 = makeAutoSizedLabel(this, QStringLiteral("날짜 / 시간"), 5640, 240);
    ui.Label20 = makeAutoSizedLabel(this, QString(), 5640, 600);
    ui.Label20->hide();

    ui.Picture1 = new chart::ChartArea(this);
    Form::place(ui.Picture1, 0, 1440, 7815, 4695);

    ui.cmdPrimaryCycles = makeButton(this, QStringLiteral("기본 사이클"), 120, 6240, 1635, 375);
    ui.cmdSecondaryCycles = makeButton(this, QStringLiteral("2차 사이클"), 1800, 6240, 1635, 375);
    ui.cmdDivineCycles = makeButton(this, QStringLiteral("예측 사이클"), 3480, 6240, 1635, 375);
    ui.cmdShow = makeButton(this, HelpClosedText, 5520, 6480, 2175, 375);
    ui.cmdAddRemoveShow = makeButton(this, ListClosedText, 5520, 6840, 2175, 375);

    buildLegend();
    buildHelpPanel();
    buildListPanel();
}

void MainFrm::buildLegend()
{
    MainFrmControls &ui = m_ui;
    const auto caption = [this](const char16_t *text, double left, double top) {
        return makeAutoSizedLabel(this, QString::fromUtf16(text), left, top);
    };
    ui.Label3[0] = makeSwatch(this, 120, 6720, chart::PhysicalColor);
    ui.Label3[1] = caption(u"신체", 480, 6720);
    ui.Label3[2] = makeSwatch(this, 120, 6960, chart::EmotionalColor);
    ui.Label3[3] = caption(u"감정", 480, 6960);
    ui.Label3[4] = makeSwatch(this, 120, 7200, chart::IntellectualColor);
    ui.Label3[5] = caption(u"지성", 480, 7200);
    ui.Label4 = makeSwatch(this, 1800, 6720, chart::PassionColor);
    ui.Label5 = caption(u"격렬한감정", 2160, 6720);
    ui.Label6 = makeSwatch(this, 1800, 6960, chart::WisdomColor);
    ui.Label7 = caption(u"현명함", 2160, 6960);
    ui.Label8 = makeSwatch(this, 1800, 7200, chart::MasteryColor);
    ui.Label9 = caption(u"지배력,지식", 2160, 7200);
    // Three swatches are made with placeholder colours; start-up gives them theirs.
    ui.Label14 = makeSwatch(this, 3480, 6720, {255, 192, 128});
    ui.Label15 = caption(u"직관력", 3840, 6720);
    ui.Label10 = makeSwatch(this, 3480, 6960, chart::SpiritualColor);
    ui.Label22 = caption(u"정신적인", 3840, 6960);
    ui.Label16 = makeSwatch(this, 3480, 7200, {0, 128, 128});
    ui.Label17 = caption(u"심미적인", 3840, 7200);
    ui.Label18 = makeSwatch(this, 3480, 7440, {192, 255, 192});
    ui.Label19 = caption(u"경계/주의", 3840, 7440);
}

void MainFrm::buildHelpPanel()
{
    MainFrmControls &ui = m_ui;
    ui.Frame1 = new QGroupBox(QStringLiteral("바이오 리듬의 이해"), this);
    Form::place(ui.Frame1, 7920, 120, 3015, 7755);
    ui.Frame1->setAutoFillBackground(true);
    ui.Label23 = makeLabel(ui.Frame1, QStringLiteral("질문선택:"), 120, 360, 2055, 255);
    ui.Combo7 = makeCombo(ui.Frame1, QStringLiteral("바이오 리듬이란?"), 120, 720, 2775, 315);
    ui.Text1 = new QPlainTextEdit(ui.Frame1);
    Form::place(ui.Text1, 120, 1200, 2775, 6135);
    ui.Text1->setReadOnly(true);
    ui.Text1->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    ui.Text1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    ui.Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    ui.Text1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ui.Text1->setPlainText(
        QString(HelpPrompt).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

void MainFrm::buildListPanel()
{
    MainFrmControls &ui = m_ui;
    ui.Frame2 = new QGroupBox(QStringLiteral("이름 추가/삭제"), this);
    Form::place(ui.Frame2, 7920, 120, 3015, 7755);
    ui.Frame2->setAutoFillBackground(true); // it hides the help panel beneath it
    QWidget *panel = ui.Frame2;

    const QFont markFont =
        toolkit::wishedFont({QStringLiteral("Niagara Solid")}, 15.75, QFont::Bold);
    ui.Label31[1] = makeLabel(panel, QStringLiteral(">"), 240, 7200, 255, 255);
    ui.Label31[0] = makeLabel(panel, QStringLiteral(">>"), 120, 3400, 255, 255);
    for (QLabel *mark : ui.Label31) {
        mark->setFont(markFont);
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
    ui.Combo10 = makeCombo(panel, QString(), 120, 2040, 885, 300);
    ui.Combo9 = makeCombo(panel, QString(), 1080, 2040, 885, 315);
    ui.Combo8 = makeCombo(panel, QString(), 2040, 2040, 885, 300);
    ui.Text2 = new QLineEdit(panel);
    ui.Text2->setMaxLength(std::numeric_limits<int>::max()); // a name of any length
    Form::place(ui.Text2, 120, 840, 2535, 285);
}

void MainFrm::setTabOrder()
{
    const MainFrmControls &ui = m_ui;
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
    for (std::size_t i = 0; i + 1 < std::size(order); ++i)
        QWidget::setTabOrder(order[i], order[i + 1]);
    ui.Combo3->setFocus();
}

void MainFrm::connectHandlers()
{
    const MainFrmControls &ui = m_ui;
    connect(ui.cmdPrimaryCycles, &QPushButton::clicked, this, &MainFrm::DrawPrimaryChart);
    connect(ui.cmdSecondaryCycles, &QPushButton::clicked, this, &MainFrm::DrawSecondaryChart);
    connect(ui.cmdDivineCycles, &QPushButton::clicked, this, &MainFrm::DrawDivineChart);
    connect(ui.cmdTodayDate, &QPushButton::clicked, this, &MainFrm::SetTodayDate);
    connect(ui.cmdShow, &QPushButton::clicked, this, &MainFrm::ToggleHelpPanel);
    connect(ui.cmdAddRemoveShow, &QPushButton::clicked, this, &MainFrm::ToggleListPanel);
    connect(ui.cmdAddName, &QPushButton::clicked, this, &MainFrm::List_AddName);
    connect(ui.cmdRemoveName, &QPushButton::clicked, this, &MainFrm::List_RemoveName);
    connect(ui.Picture1, &chart::ChartArea::pointerMoved, this,
            [this](float x, float) { ShowPointerDate(x); });

    for (auto *combo : {ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo5, ui.Combo6})
        connect(combo, &toolkit::SelectorCombo::chosen, this, &MainFrm::RedrawOnDatePick);
    connect(ui.Combo7, &toolkit::SelectorCombo::chosen, this, &MainFrm::ShowHelpTopic);
    connect(ui.Combo11, &toolkit::SelectorCombo::chosen, this, &MainFrm::List_SelectName);

    for (auto *combo : {ui.Combo1, ui.Combo2, ui.Combo3, ui.Combo4, ui.Combo5, ui.Combo6, ui.Combo7,
                        ui.Combo8, ui.Combo9, ui.Combo10})
        combo->setKeyPressHandler([this](QChar character) { return RejectTyping(character); });
    new toolkit::KeyPressFilter({ui.Text2},
                                [this](QChar character) { return RejectSeparator(character); });
}

// ---- Start-up and centring ---------------------------------------------------------------------

void MainFrm::InitMainWindow()
{
    MainFrmControls &ui = m_ui;
    CenterForm();

    // The periods, the zero line and the day width.
    m_settings = chart::StandardSettings;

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

    setBackColor(ui.Label14, chart::IntuitiveColor);
    setBackColor(ui.Label16, chart::AestheticColor);
    setBackColor(ui.Label18, chart::AwarenessColor);

    m_panelState = NoPanel;

    for (const HelpTopic &topic : HelpTopics())
        ui.Combo7->appendItem(topic.name);

    List_LoadAtStart();
}

void MainFrm::CenterForm()
{
    const WindowEdges edges = centredEdges(outerSizeTwips(), screenSizeTwips());
    moveToTwips(edges.left, edges.top);
}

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

void MainFrm::MakeCurve(const double &X, const double &Y, const double &d, const chart::Rgb &c)
{
    m_curves->MakeCurve(X, Y, d, c);
    m_ui.Picture1->update();
}

void MainFrm::MakeReverseCurve(const double &X, const double &Y, const double &d,
                               const chart::Rgb &c)
{
    m_curves->MakeReverseCurve(X, Y, d, c);
    m_ui.Picture1->update();
}

void MainFrm::MakeSecCurve(const double &x1, const double &y1, const double &d1,
                           const chart::Rgb &c1, const double &x2, const double &y2,
                           const double &d2)
{
    m_curves->MakeSecCurve(x1, y1, d1, c1, x2, y2, d2);
    m_ui.Picture1->update();
}

bool MainFrm::CheckDateRows(RedrawMessageGuard::Cause cause)
{
    const MainFrmControls &ui = m_ui;
    const bool conditionValid =
        chart::bIsValidDateRow(ui.Combo4->text(), ui.Combo5->text(), ui.Combo6->text());
    const bool birthValid =
        chart::bIsValidDateRow(ui.Combo1->text(), ui.Combo2->text(), ui.Combo3->text());
    if (conditionValid && birthValid) {
        m_redrawGuard.rowsValid();
        return true;
    }
    const QString content =
        rowsContent({ui.Combo4, ui.Combo5, ui.Combo6, ui.Combo1, ui.Combo2, ui.Combo3});
    if (m_redrawGuard.shouldReport(content, cause))
        toolkit::MsgBox(DateNotValidText);
    return false;
}

void MainFrm::DrawChart(chart::ChartKind kind, RedrawMessageGuard::Cause cause)
{
    if (!CheckDateRows(cause))
        return;
    const MainFrmControls &ui = m_ui;
    ui.Picture1->clear();
    ui.Label20->setVisible(true);
    m_chart.ChartKind = kind;
    const auto dateOf = [](const toolkit::SelectorCombo *day, const toolkit::SelectorCombo *month,
                           const toolkit::SelectorCombo *year) {
        return toolkit::dateValueOf(*toolkit::parseDateText(
            toolkit::joinDateText(day->text(), month->text(), year->text())));
    };
    m_chart.BirthDate = dateOf(ui.Combo1, ui.Combo2, ui.Combo3);
    m_chart.ConditionDate = dateOf(ui.Combo4, ui.Combo5, ui.Combo6);
    const double DaySpan = m_chart.ConditionDate - m_chart.BirthDate;

    using Routine = chart::CurveCall::Routine;
    for (const chart::CurveCall &call : chart::chartCurveCalls(kind, DaySpan, m_settings)) {
        switch (call.routine) {
        case Routine::MakeCurve:
            MakeCurve(call.X, call.Y, call.d, call.c);
            break;
        case Routine::MakeReverseCurve:
            MakeReverseCurve(call.X, call.Y, call.d, call.c);
            break;
        case Routine::MakeSecCurve:
            MakeSecCurve(call.X, call.Y, call.d, call.c, call.x2, call.y2, call.d2);
            break;
        }
    }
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
    if (m_chart.ChartKind != chart::ChartKind::None)
        DrawChart(m_chart.ChartKind, cause);
}

void MainFrm::ShowPointerDate(float x)
{
    const toolkit::DateValue v =
        chart::pointerDateValue(m_chart.ConditionDate, x, m_settings.DayWidth);
    m_ui.Label20->setText(toolkit::dateValueText(v));
    m_ui.Label20->adjustSize();
}

bool MainFrm::bIsLeapYear(std::int16_t inYear)
{
    return chart::bIsLeapYear(inYear);
}

// ---- Date selectors and the today button -------------------------------------------------------

bool MainFrm::RejectTyping(QChar)
{
    toolkit::MsgBox(NoEntryText);
    return true;
}

void MainFrm::RedrawOnDatePick()
{
    RedrawChart(RedrawMessageGuard::Cause::UserAction);
}

void MainFrm::SetTodayDate()
{
    // Today is read once for all three fields, so a click at midnight cannot mix two days.
    const QDate today = toolkit::today();
    m_ui.Combo5->setText(toolkit::numberText(today.month()));
    m_ui.Combo6->setText(toolkit::numberText(today.year()));
    m_ui.Combo4->setText(toolkit::numberText(today.day()));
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
    MainFrmControls &ui = m_ui;
    PanelControls before;
    before.listCaption = ui.cmdAddRemoveShow->text();
    before.helpCaption = ui.cmdShow->text();
    before.listButtonEnabled = ui.cmdAddRemoveShow->isEnabled();
    before.helpButtonEnabled = ui.cmdShow->isEnabled();
    before.PanelState = m_panelState;
    before.outerWidth = outerSizeTwips().width();
    before.listFrameVisible = !ui.Frame2->isHidden();

    const PanelControls after = togglePanel(own, before);
    QPushButton *ownButton = own == Panel::List ? ui.cmdAddRemoveShow : ui.cmdShow;
    QPushButton *otherButton = own == Panel::List ? ui.cmdShow : ui.cmdAddRemoveShow;
    const bool otherEnabled =
        own == Panel::List ? after.helpButtonEnabled : after.listButtonEnabled;

    otherButton->setEnabled(true);
    ownButton->setText(own == Panel::List ? after.listCaption : after.helpCaption);
    setOuterWidthTwips(outerWidthFor(after.outerWidth, frameWidthTwips()));
    m_panelState = after.PanelState;
    CenterForm();
    ui.Frame2->setVisible(after.listFrameVisible);
    otherButton->setEnabled(otherEnabled);
}

// ---- Help topics -------------------------------------------------------------------------------

void MainFrm::ShowHelpTopic()
{
    if (const auto text = helpTextFor(m_ui.Combo7->text()))
        m_ui.Text1->setPlainText(*text);
}

// ---- The birth-date list -----------------------------------------------------------------------

QStringList MainFrm::listEntries() const
{
    return m_ui.List1->items();
}

void MainFrm::List_LoadAtStart()
{
    const birth_list::LoadResult loaded = birth_list::List_Load(birth_list::DataFilePath());
    m_listFileStatus = loaded.status;
    m_listAtStart = loaded.entries;
    m_ui.List1->appendItems(loaded.entries);
    List_FillNames();
    if (m_ui.List1->count() > 0)
        List_SelectFirst();
}

void MainFrm::List_SaveAtClose()
{
    if (const auto lost = birth_list::saveAtClose(listEntries(), m_listAtStart, m_listFileStatus,
                                                  birth_list::DataFilePath()))
        toolkit::MsgBox(*lost);
}

void MainFrm::List_FillNames()
{
    m_ui.Combo11->appendItems(birth_list::entryNames(listEntries()));
}

void MainFrm::setBirthRow(QDate date)
{
    m_ui.Combo1->setText(toolkit::numberText(date.day()));
    m_ui.Combo2->setText(toolkit::numberText(date.month()));
    m_ui.Combo3->setText(toolkit::numberText(date.year()));
}

void MainFrm::List_SelectFirst()
{
    const QString first = m_ui.List1->itemText(0);
    if (const auto date = birth_list::entryBirthDate(first)) {
        setBirthRow(*date);
        m_ui.Combo11->setText(birth_list::List_ParseEntry(first).name);
    }
}

void MainFrm::List_SelectName()
{
    if (const auto date = birth_list::birthDateForName(listEntries(), m_ui.Combo11->text()))
        setBirthRow(*date);
    RedrawChart(RedrawMessageGuard::Cause::UserAction);
}

void MainFrm::List_AddName()
{
    const MainFrmControls &ui = m_ui;
    if (!chart::bIsValidDateRow(ui.Combo8->text(), ui.Combo9->text(), ui.Combo10->text())) {
        toolkit::MsgBox(DateNotValidText);
        return;
    }
    const QString name = birth_list::singleLineName(ui.Text2->text());
    if (birth_list::isBlankName(name))
        return;
    ui.List1->appendItem(
        birth_list::buildEntry(name, ui.Combo8->text(), ui.Combo9->text(), ui.Combo10->text()));
    ui.Combo11->clearAll();
    List_FillNames();
}

void MainFrm::List_RemoveName()
{
    const MainFrmControls &ui = m_ui;
    const int selected = ui.List1->selectedIndex();
    if (selected < 0) {
        toolkit::MsgBox(SelectNameText);
    } else {
        ui.List1->removeItem(selected);
        ui.List1->clearSelected();
    }
    ui.Combo11->clearAll();
    List_FillNames();
}

bool MainFrm::RejectSeparator(QChar character)
{
    if (character != birth_list::Separator)
        return false;
    toolkit::MsgBox(SeparatorText);
    return true;
}

// ---- Unloading ---------------------------------------------------------------------------------

void MainFrm::closeEvent(QCloseEvent *event)
{
    if (!m_unloaded) {
        m_unloaded = true;
        List_SaveAtClose();
    }
    event->accept();
}

} // namespace main_window
