// A long run of random use of the main window: clicks, key presses, input-method commits,
// choices from the drop-down lists, selections in the list box, pointer moves and the platform's
// paints, all as real input events. After every event the window must be in a state a user could
// have brought it to: the side panels in one of their five states, the list box and the name
// selector as the adds and removes left them, every selector's text as the keys and choices left
// it, and the chart and its readout belonging to the last chart that passed its check. No event
// may bring more than one message box, and no paint may repeat a complaint for the same rows.
//
// The run is seeded: VOSMAREN_SEED=<n> replays it; a failure names its seed and the last events.

#include "main_window_fixture.h"
#include "message_box_guard.h"
#include "program_texts.h"

#include "birth_list/rules/data_file.h"
#include "chart/widgets/chart_area.h"
#include "main_window/rules/help_topics.h"
#include "main_window/rules/panel_state.h"
#include "toolkit/rules/date_services.h"
#include "toolkit/widgets/list_box.h"
#include "toolkit/widgets/selector_combo.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QExposeEvent>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <random>

using namespace main_window;
using namespace program_texts;
using chart::ChartKind;

namespace {

constexpr quint32 DefaultSeed = 20100305;
constexpr int EventCount = 20000;
constexpr std::size_t LogLength = 60;
constexpr int PageStep = 8; // the rows an open drop-down list shows
const QDate Today(2010, 3, 5);

// The data file the run starts from, in code page 949, and its entries as the program reads them:
// a name twice (the later valid date decides), an impossible date, a line without "|".
const QByteArray SeedFile = QByteArray::fromHex("c8abb1e6b5bf") + "|7/11/1981\r\n" + // 홍길동
                            QByteArray::fromHex("b1e8c3b6bcf6") + "|29/2/2000\r\n" + // 김철수
                            QByteArray::fromHex("b8deb8f0") + "\r\n" +               // 메모
                            QByteArray::fromHex("c0ccbfb5c8f1") + "|31/4/1990\r\n" + // 이영희
                            QByteArray::fromHex("c8abb1e6b5bf") + "|1/1/1900\r\n" +  // 홍길동
                            QByteArray::fromHex("b9dab9cec1f6") + "|5/3/2010\r\n";   // 박민지
const QStringList SeedEntries{
    QStringLiteral("홍길동|7/11/1981"),
    QStringLiteral("김철수|29/2/2000"),
    QStringLiteral("메모"),
    QStringLiteral("이영희|31/4/1990"),
    QStringLiteral("홍길동|1/1/1900"),
    QStringLiteral("박민지|5/3/2010"),
};

const QString Syllables = QStringLiteral("가나다라마바사아자차카타파하홍길동김철수이영희박민지");

// QtTest notes every key and click that no widget took; a random run sends thousands of them.
QtMessageHandler g_previousHandler = nullptr;
void quietHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && (message.contains(u"not accepted by receiving widget") ||
                                 message.startsWith(u"This plugin does not support")))
        return;
    g_previousHandler(type, context, message);
}

quint32 seedFromEnvironment()
{
    bool ok = false;
    const quint32 seed = qEnvironmentVariable("VOSMAREN_SEED").toUInt(&ok);
    return ok ? seed : DefaultSeed;
}

QStringList numbers(int first, int last)
{
    QStringList texts;
    for (int n = first; n <= last; ++n)
        texts << QString::number(n);
    return texts;
}

QString quoted(const QStringList &texts)
{
    return u'[' + texts.join(u" | ") + u']';
}

// The scan of one entry: the name before the first "|"; in the date part a further "|" is
// dropped and the character after it taken unseen; a date only when the last character was taken.
struct Entry
{
    bool hasName = false;
    QString name;
    std::optional<QString> date;
};

Entry scanEntry(const QString &entry)
{
    Entry scanned;
    const qsizetype bar = entry.indexOf(u'|');
    if (bar < 0)
        return scanned;
    scanned.hasName = true;
    scanned.name = entry.left(bar);
    QString date;
    bool lastTaken = false;
    for (qsizetype i = bar + 1; i < entry.size(); ++i) {
        if (entry[i] != u'|') {
            date += entry[i];
            lastTaken = true;
        } else if (i + 1 < entry.size()) {
            date += entry[++i];
            lastTaken = true;
        } else {
            lastTaken = false;
        }
    }
    if (lastTaken)
        scanned.date = date;
    return scanned;
}

QStringList namesOf(const QStringList &entries)
{
    QStringList names;
    for (const QString &entry : entries) {
        const Entry scanned = scanEntry(entry);
        if (scanned.hasName)
            names << scanned.name;
    }
    return names;
}

// A name made of plain spaces only, or nothing, is not added.
bool isBlank(const QString &name)
{
    return std::all_of(name.begin(), name.end(), [](QChar c) { return c == u' '; });
}

// The day, month and year texts of one row of selectors.
struct RowTexts
{
    QString day, month, year;
    QString joined() const { return day + u'/' + month + u'/' + year; }
    bool operator==(const RowTexts &) const = default;
};

std::optional<int> digitsValue(const QString &text)
{
    if (text.isEmpty() || text.size() > 4)
        return std::nullopt;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return std::nullopt;
    return text.toInt();
}

// The calendar date the texts name, read as day, month and year numbers as they stand.
std::optional<QDate> dateOfRow(const RowTexts &row)
{
    const auto day = digitsValue(row.day);
    const auto month = digitsValue(row.month);
    const auto year = digitsValue(row.year);
    if (!day || !month || !year)
        return std::nullopt;
    const QDate date(*year, *month, *day);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

double dateValue(QDate date)
{
    return double(QDate(1899, 12, 30).daysTo(date));
}

enum class Panels
{
    N,
    L,
    H,
    LH,
    HL
};

const char *panelsName(Panels panels)
{
    switch (panels) {
    case Panels::N:
        return "N";
    case Panels::L:
        return "L";
    case Panels::H:
        return "H";
    case Panels::LH:
        return "LH";
    case Panels::HL:
        return "HL";
    }
    return "?";
}

int strokesOf(ChartKind kind)
{
    switch (kind) {
    case ChartKind::None:
        return 0;
    case ChartKind::Primary:
        return 6;
    case ChartKind::Secondary:
        return 3;
    case ChartKind::Divine:
        return 8;
    }
    return -1;
}

// One text field as the test believes it to be. The caret is known only after the test itself
// has put it somewhere (Home or End); a text the program or a choice writes leaves it unknown.
struct Line
{
    QString text;
    std::optional<qsizetype> caret;
    // The item the last choice or step landed on: the next step starts there while the text
    // still equals it, so repeated names are stepped through one by one.
    qsizetype landed = -1;
    void written(const QString &t)
    {
        text = t;
        caret.reset();
    }
};

// Field numbers: 1 to 11 are Combo1 to Combo11, 0 is the name box Text2.
constexpr int Text2Field = 0;
constexpr int NameField = 11;
constexpr int HelpField = 7;

bool isRowField(int n)
{
    return n >= 1 && n <= 6;
}

// What one event should bring, besides what the model works out itself.
struct Expectation
{
    QStringList boxes;                // shown by the action itself, in this order
    std::optional<ChartKind> command; // a chart command of this kind runs as the user's action
    bool paint = false;               // the event is the platform's paint of the window
};

} // namespace

class TestRandomUse : public GuardedTest
{
    Q_OBJECT

private slots:
    void randomUse();

private:
    // The run.
    void randomAction();
    void clickChartButton();
    void clickToday();
    void clickToggle(bool list);
    void clickAdd();
    void clickRemove();
    void selectRow();
    void keyInDateSelector(int n);
    void keyInNameSelector();
    void keyInNameBox();
    void eraseInField(int n, bool back);
    void chooseFromList(int n);
    void stepped(int n, int by, const QStringList &shown);
    void movePointer();
    void platformPaint();

    // Input. deliver() logs one input event, sends it, lets the window handle what it queued
    // and returns the texts of the boxes it brought.
    QStringList deliver(const QString &what, const std::function<void()> &input,
                        bool catchUp = false);
    std::optional<QPoint> windowPoint(QWidget *target, QPoint local) const;
    QStringList click(QWidget *target, const QString &what, bool *sent = nullptr,
                      bool catchUp = false);
    void clickWindowAt(QPoint point);
    QStringList key(int n, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
    QStringList typeCharacter(int n, char c);
    QStringList commit(int n, const QString &text);
    void placeCaretIfUnknown(int n);
    void afterEvent(const Expectation &e, QStringList shown);

    // The model.
    std::optional<bool> validity(const RowTexts &row) const;
    std::optional<bool> rowsValidity() const;
    void learn(const RowTexts &row, bool valid);
    RowTexts row(int dayField) const;
    RowTexts birthRow() const { return row(1); }
    RowTexts conditionRow() const { return row(4); }
    RowTexts entryRow() const { return row(8); }
    void writeField(int n, const QString &text);
    void chosen(int n, Expectation &e);
    const QStringList &itemsOfField(int n) const;
    bool listInView() const { return m_panels == Panels::L || m_panels == Panels::HL; }
    bool helpInView() const { return m_panels == Panels::H || m_panels == Panels::LH; }
    bool paintMayComplain() const;
    void rowsComplained();
    void judge(const Expectation &e, QStringList shown);
    void checkState();

    // Helpers.
    toolkit::SelectorCombo *combo(int n) const;
    QWidget *field(int n) const;
    QLineEdit *lineEdit(int n) const;
    QString fieldName(int n) const;
    int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_rng); }
    bool chance(double p) { return std::bernoulli_distribution(p)(m_rng); }
    QString syllables(int count);
    void fail(const QString &what);

    quint32 m_seed = DefaultSeed;
    std::mt19937 m_rng;
    MainWindowFixture *m_f = nullptr;
    const MainFrmControls *m_ui = nullptr;
    int m_events = 0;
    std::deque<QString> m_log;
    QString m_error;

    // The list store, its selection and the name selector's items.
    QStringList m_entries;
    int m_selected = -1;
    QStringList m_names;
    // Every text field, by field number.
    std::array<Line, 12> m_fields;
    QStringList m_days = numbers(1, 31), m_months = numbers(1, 12), m_years = numbers(1900, 2100);
    QStringList m_topics;
    QString m_helpText;
    // Side panels.
    Panels m_panels = Panels::N;
    bool m_everClosed = false;
    bool m_listFrameVisible = true;
    double m_openingWidth = 0;
    // The chart.
    ChartKind m_kind = ChartKind::None;
    int m_chartsPassed = 0;
    bool m_drawnThisEvent = false;
    bool m_platformRan = false; // the platform had its turn after the event (its paints among it)
    std::uint64_t m_generation = 0;
    double m_birthDate = 0, m_conditionDate = 0;
    // What the program decided about dates the test cannot decide itself (years of fewer than
    // four digits), by their day/month/year text.
    std::map<QString, bool> m_learned;
    // The complaints about the birth and condition rows: one since their texts last changed, one
    // since their last check that passed.
    bool m_rowsComplainedForContent = false;
    bool m_rowsComplainedSincePass = false;
    int m_boxes = 0, m_paints = 0, m_adds = 0, m_removes = 0;
};

// ---- The run -----------------------------------------------------------------------------------

void TestRandomUse::randomUse()
{
    m_seed = seedFromEnvironment();
    m_rng.seed(m_seed);
    g_previousHandler = qInstallMessageHandler(quietHandler);
    const auto restoreHandler = qScopeGuard([] { qInstallMessageHandler(g_previousHandler); });
    QElapsedTimer clock;
    clock.start();

    MainWindowFixture f(Today, SeedFile);
    m_f = &f;
    m_ui = &f.ui();
    const MainFrmControls &ui = f.ui();
    m_openingWidth = f.window().outerSizeTwips().width();
    QVERIFY(m_openingWidth != NarrowWidth);
    m_topics = itemsOf(ui.Combo7);
    QCOMPARE(m_topics.size(), 14);
    m_helpText = ui.Text1->toPlainText();

    // Start-up: the list read, the first entry's date in the birth row, today in the condition
    // row, the entry row empty.
    m_entries = SeedEntries;
    m_names = namesOf(m_entries);
    m_fields[1].written(QStringLiteral("7"));
    m_fields[2].written(QStringLiteral("11"));
    m_fields[3].written(QStringLiteral("1981"));
    m_fields[4].written(QString::number(Today.day()));
    m_fields[5].written(QString::number(Today.month()));
    m_fields[6].written(QString::number(Today.year()));
    m_fields[HelpField].written(ui.Combo7->text());
    m_fields[NameField].written(QStringLiteral("홍길동"));
    m_fields[Text2Field].text.clear();
    m_fields[Text2Field].caret = 0;
    m_generation = ui.Picture1->record().generation();
    checkState();
    if (!m_error.isEmpty())
        QFAIL(qPrintable(m_error));

    while (m_error.isEmpty() && m_events < EventCount)
        randomAction();

    if (m_error.isEmpty()) {
        // Coherence of the chart: a kind only after a chart passed its check, and the readout in
        // view exactly when a chart has been drawn.
        const ChartKind kind = f.window().chartState().ChartKind;
        if (kind != ChartKind::None && m_chartsPassed == 0)
            fail(QStringLiteral("a chart kind without any chart that passed its check"));
        if (ui.Label20->isHidden() != (m_chartsPassed == 0))
            fail(QStringLiteral("the readout's visibility does not follow the charts drawn"));
    }
    if (m_error.isEmpty()) {
        f.close();
        const QStringList atClose = takeShown();
        if (!atClose.isEmpty())
            fail(QStringLiteral("boxes at close: ") + quoted(atClose));
        const birth_list::LoadResult saved = birth_list::List_Load(f.dataFilePath());
        if (saved.status != birth_list::LoadResult::Status::Read || saved.entries != m_entries)
            fail(QStringLiteral("the saved file holds ") + quoted(saved.entries) +
                 QStringLiteral(", the list was ") + quoted(m_entries));
    }
    m_f = nullptr;
    m_ui = nullptr;
    takeShown();
    if (!m_error.isEmpty())
        QFAIL(qPrintable(m_error));
    qInfo("seed %u: %d events (%d boxes, %d platform paints, %d adds, %d removes, %d charts drawn) "
          "in "
          "%lld ms",
          m_seed, m_events, m_boxes, m_paints, m_adds, m_removes, m_chartsPassed, clock.elapsed());
}

void TestRandomUse::randomAction()
{
    struct Choice
    {
        int weight;
        std::function<void()> action;
    };
    const bool list = listInView();
    const bool crowded = m_entries.size() > 40;
    const std::vector<Choice> choices{
        {8, [this] { clickChartButton(); }},
        {3, [this] { clickToday(); }},
        {list ? 2 : 4, [this] { clickToggle(true); }},
        {2, [this] { clickToggle(false); }},
        {list ? (crowded ? 3 : 8) : 1, [this] { clickAdd(); }},
        {list ? (crowded ? 8 : 4) : 1, [this] { clickRemove(); }},
        {list ? (crowded ? 10 : 5) : 1, [this] { selectRow(); }},
        {30,
         [this] {
             std::vector<int> fields{1, 2, 3, 4, 5, 6};
             if (listInView())
                 fields.insert(fields.end(), {8, 9, 10, 8, 9, 10});
             if (helpInView())
                 fields.push_back(HelpField);
             keyInDateSelector(fields[pick(int(fields.size()))]);
         }},
        {10, [this] { keyInNameSelector(); }},
        {list ? 10 : 0, [this] { keyInNameBox(); }},
        {10,
         [this] {
             std::vector<int> fields{1, 2, 3, 4, 5, 6, NameField, NameField};
             if (listInView())
                 fields.insert(fields.end(), {8, 9, 10});
             if (helpInView())
                 fields.push_back(HelpField);
             chooseFromList(fields[pick(int(fields.size()))]);
         }},
        {6, [this] { movePointer(); }},
        {3, [this] { platformPaint(); }},
    };
    int total = 0;
    for (const Choice &choice : choices)
        total += choice.weight;
    int at = pick(total);
    for (const Choice &choice : choices) {
        if (at < choice.weight) {
            choice.action();
            return;
        }
        at -= choice.weight;
    }
}

void TestRandomUse::clickChartButton()
{
    const MainFrmControls &ui = *m_ui;
    const std::array<std::pair<QPushButton *, ChartKind>, 3> buttons{{
        {ui.cmdPrimaryCycles, ChartKind::Primary},
        {ui.cmdSecondaryCycles, ChartKind::Secondary},
        {ui.cmdDivineCycles, ChartKind::Divine},
    }};
    const auto &[button, kind] = buttons[pick(3)];
    Expectation e;
    e.command = kind;
    afterEvent(e, click(button, QStringLiteral("click ") + button->text()));
}

void TestRandomUse::clickToday()
{
    const QStringList shown = click(m_ui->cmdTodayDate, QStringLiteral("click cmdTodayDate"));
    writeField(5, QString::number(Today.month()));
    writeField(6, QString::number(Today.year()));
    writeField(4, QString::number(Today.day()));
    afterEvent({}, shown);
}

void TestRandomUse::clickToggle(bool list)
{
    QPushButton *button = list ? m_ui->cmdAddRemoveShow : m_ui->cmdShow;
    const QStringList shown = click(
        button, list ? QStringLiteral("click cmdAddRemoveShow") : QStringLiteral("click cmdShow"),
        nullptr, true);
    // What a click on each button leads to from each state: the state after it, whether the list
    // panel's frame then shows, and whether a panel closed. In both panels' state only the button
    // of the panel in view acts.
    struct Toggle
    {
        Panels after;
        bool listFrameVisible;
        bool closes = false;
    };
    struct Row
    {
        Panels before;
        std::optional<Toggle> list, help;
    };
    static const Row table[] = {
        {Panels::N, Toggle{Panels::L, true}, Toggle{Panels::H, false}},
        {Panels::L, Toggle{Panels::N, false, true}, Toggle{Panels::LH, false}},
        {Panels::H, Toggle{Panels::HL, true}, Toggle{Panels::N, true, true}},
        {Panels::LH, std::nullopt, Toggle{Panels::L, true}},
        {Panels::HL, Toggle{Panels::H, false}, std::nullopt},
    };
    for (const Row &row : table) {
        if (row.before != m_panels)
            continue;
        if (const std::optional<Toggle> &toggle = list ? row.list : row.help) {
            m_panels = toggle->after;
            m_listFrameVisible = toggle->listFrameVisible;
            m_everClosed = m_everClosed || toggle->closes;
        }
        break;
    }
    afterEvent({}, shown);
}

void TestRandomUse::clickAdd()
{
    bool sent = false;
    QStringList shown = click(m_ui->cmdAddName, QStringLiteral("click cmdAddName"), &sent);
    if (!sent)
        return;
    if (!listInView()) {
        afterEvent({}, shown);
        return;
    }
    const RowTexts entry = entryRow();
    std::optional<bool> valid = validity(entry);
    if (!valid) {
        // A short year: the program decides, and the box tells what it decided.
        valid = shown.isEmpty() || shown.front() != NotValid;
        learn(entry, *valid);
    }
    Expectation e;
    if (!*valid) {
        e.boxes << NotValid;
    } else if (!isBlank(m_fields[Text2Field].text)) {
        m_entries << m_fields[Text2Field].text + u'|' + entry.joined();
        m_names = namesOf(m_entries);
        writeField(NameField, QString());
        m_fields[NameField].landed = -1;
        ++m_adds;
    }
    afterEvent(e, shown);
}

void TestRandomUse::clickRemove()
{
    bool sent = false;
    const QStringList shown =
        click(m_ui->cmdRemoveName, QStringLiteral("click cmdRemoveName"), &sent);
    if (!sent)
        return;
    Expectation e;
    if (listInView()) {
        if (m_selected < 0) {
            e.boxes << SelectName;
        } else {
            m_entries.removeAt(m_selected);
            m_selected = -1;
            ++m_removes;
        }
        // Emptied and filled again whether or not something was removed.
        m_names = namesOf(m_entries);
        writeField(NameField, QString());
        m_fields[NameField].landed = -1;
    }
    afterEvent(e, shown);
}

void TestRandomUse::selectRow()
{
    toolkit::ListBox *list = m_ui->List1;
    if (!listInView() || list->count() == 0) {
        // Where the list would be, something else lies (or nothing): the click changes nothing.
        afterEvent({}, click(list, QStringLiteral("click where List1 lies, out of view")));
        return;
    }
    const int row = pick(list->count());
    const QModelIndex index = list->model()->index(row, 0);
    list->scrollTo(index); // as the user scrolls the list
    // A long entry reaches past the list's right edge: click its part in view.
    const QPoint at = list->visualRect(index).intersected(list->viewport()->rect()).center();
    const auto point = windowPoint(list->viewport(), at);
    if (!point) {
        fail(QStringLiteral("row %1 of List1 lies outside the window").arg(row));
        return;
    }
    const QStringList shown =
        deliver(QStringLiteral("click row %1 of List1").arg(row), [&] { clickWindowAt(*point); });
    m_selected = row;
    afterEvent({}, shown);
}

// A key in one of the ten guarded selectors: arrows step through the items, Delete edits the
// text, every key that yields a character is refused with a box.
void TestRandomUse::keyInDateSelector(int n)
{
    field(n)->setFocus();
    const int kind = pick(26);
    Expectation e;
    if (kind < 12) {
        const int step = kind < 6 ? -1 : +1;
        stepped(n, step, key(n, step < 0 ? Qt::Key_Up : Qt::Key_Down));
    } else if (kind < 16) {
        static const std::array<Qt::Key, 4> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_Home,
                                                 Qt::Key_End};
        const Qt::Key k = keys[pick(4)];
        const QStringList shown = key(n, k);
        Line &line = m_fields[n];
        if (k == Qt::Key_Home)
            line.caret = 0;
        else if (k == Qt::Key_End)
            line.caret = line.text.size();
        else if (line.caret)
            line.caret = std::clamp<qsizetype>(*line.caret + (k == Qt::Key_Left ? -1 : 1), 0,
                                               line.text.size());
        afterEvent(e, shown);
    } else if (kind < 19) {
        placeCaretIfUnknown(n);
        if (!m_error.isEmpty())
            return;
        const QStringList shown = key(n, Qt::Key_Delete);
        Line &line = m_fields[n];
        if (*line.caret < line.text.size()) {
            QString text = line.text;
            text.remove(*line.caret, 1);
            const qsizetype caret = *line.caret;
            writeField(n, text);
            m_fields[n].caret = caret;
        }
        afterEvent(e, shown);
    } else if (kind < 24) {
        static const char refused[] = "0123456789 aZ";
        QStringList shown;
        switch (kind) {
        case 19:
        case 20:
            shown = typeCharacter(n, refused[pick(int(sizeof refused) - 1)]);
            break;
        case 21:
            shown = key(n, Qt::Key_Backspace);
            break;
        case 22:
            shown = key(n, chance(0.5) ? Qt::Key_Return : Qt::Key_Enter);
            break;
        default:
            shown = key(n, Qt::Key_Bar, Qt::ShiftModifier);
            break;
        }
        e.boxes << NoEntry;
        afterEvent(e, shown);
    } else if (kind == 24) {
        // PageUp and PageDown step by the rows the open list shows; Escape does nothing.
        const int k = pick(3);
        if (k == 0)
            afterEvent(e, key(n, Qt::Key_Escape));
        else
            stepped(n, k == 1 ? -PageStep : PageStep,
                    key(n, k == 1 ? Qt::Key_PageUp : Qt::Key_PageDown));
    } else {
        // Hangul through the input method: the whole commit is refused with one box.
        if (chance(0.5)) {
            const QStringList shown =
                deliver(QStringLiteral("compose in ") + fieldName(n), [this, n] {
                    QInputMethodEvent composing(syllables(1), {});
                    QCoreApplication::sendEvent(field(n), &composing);
                });
            afterEvent({}, shown);
            if (!m_error.isEmpty())
                return;
        }
        e.boxes << NoEntry;
        afterEvent(e, commit(n, chance(0.2) ? QStringLiteral("7") : syllables(1 + pick(3))));
    }
}

// The name selector takes typing; only a choice (arrows or the list) fills the birth row.
void TestRandomUse::keyInNameSelector()
{
    const int n = NameField;
    field(n)->setFocus();
    Line &line = m_fields[n];
    // Typing adds more than Backspace takes away; a long text is cut down again now and then.
    const int kind = line.text.size() > 16 && chance(0.3) ? 11 : pick(16);
    Expectation e;
    if (kind < 6) {
        const int step = kind < 3 ? -1 : +1;
        stepped(n, step, key(n, step < 0 ? Qt::Key_Up : Qt::Key_Down));
    } else if (kind < 11) {
        placeCaretIfUnknown(n);
        if (!m_error.isEmpty())
            return;
        QString typed;
        QStringList shown;
        if (kind < 9) {
            static const char keys[] = "abcXYZ019 |";
            const char c = keys[pick(int(sizeof keys) - 1)];
            typed = QString(QChar(c));
            shown = typeCharacter(n, c);
        } else {
            typed = syllables(1 + pick(3));
            if (chance(0.2))
                typed.insert(pick(int(typed.size())), u'|');
            shown = commit(n, typed);
        }
        line.text.insert(*line.caret, typed);
        *line.caret += typed.size();
        afterEvent(e, shown);
    } else if (kind < 13) {
        placeCaretIfUnknown(n);
        if (!m_error.isEmpty())
            return;
        eraseInField(n, kind == 11);
    } else if (kind < 15) {
        const Qt::Key k = kind == 13 ? Qt::Key_Home : Qt::Key_End;
        const QStringList shown = key(n, k);
        line.caret = k == Qt::Key_Home ? 0 : line.text.size();
        afterEvent(e, shown);
    } else {
        afterEvent(e, key(n, Qt::Key_Return));
    }
}

// Backspace (back) or Delete in a text field; the model's text and caret follow.
void TestRandomUse::eraseInField(int n, bool back)
{
    Line &line = m_fields[n];
    const QStringList shown = key(n, back ? Qt::Key_Backspace : Qt::Key_Delete);
    if (back && *line.caret > 0)
        line.text.remove(--*line.caret, 1);
    else if (!back && *line.caret < line.text.size())
        line.text.remove(*line.caret, 1);
    afterEvent({}, shown);
}

// The name box of the list panel: "|" is refused with a box, whether typed or committed.
void TestRandomUse::keyInNameBox()
{
    const int n = Text2Field;
    field(n)->setFocus();
    Line &line = m_fields[n];
    const int kind = line.text.size() > 16 && chance(0.3) ? 7 : pick(12);
    Expectation e;
    if (kind < 4) {
        static const char keys[] = "abcdeMNZ0189  ";
        const char c = keys[pick(int(sizeof keys) - 1)];
        const QStringList shown = typeCharacter(n, c);
        line.text.insert(*line.caret, QChar(c));
        ++*line.caret;
        afterEvent(e, shown);
    } else if (kind == 4) {
        e.boxes << Separator;
        afterEvent(e, chance(0.5) ? typeCharacter(n, '|') : key(n, Qt::Key_Bar, Qt::ShiftModifier));
    } else if (kind < 7) {
        if (chance(0.5)) {
            afterEvent({}, deliver(QStringLiteral("compose in Text2"), [this] {
                           QInputMethodEvent composing(syllables(1), {});
                           QCoreApplication::sendEvent(m_ui->Text2, &composing);
                       }));
            if (!m_error.isEmpty())
                return;
        }
        QString typed = syllables(1 + pick(3));
        const bool bar = chance(0.15);
        if (bar)
            typed.insert(pick(int(typed.size()) + 1), u'|');
        const QStringList shown = commit(n, typed);
        if (bar) {
            e.boxes << Separator;
        } else {
            line.text.insert(*line.caret, typed);
            *line.caret += typed.size();
        }
        afterEvent(e, shown);
    } else if (kind < 9) {
        eraseInField(n, kind == 7);
    } else {
        static const std::array<Qt::Key, 3> keys{Qt::Key_Left, Qt::Key_Right, Qt::Key_End};
        const Qt::Key k = keys[kind - 9];
        const QStringList shown = key(n, k);
        if (k == Qt::Key_End)
            line.caret = line.text.size();
        else
            line.caret = std::clamp<qsizetype>(*line.caret + (k == Qt::Key_Left ? -1 : 1), 0,
                                               line.text.size());
        afterEvent(e, shown);
    }
}

// Opens the drop-down list with Alt+Down and chooses an item with the pointer, or closes the list
// again with Escape.
void TestRandomUse::chooseFromList(int n)
{
    toolkit::SelectorCombo *box = combo(n);
    box->setFocus();
    const QStringList opened = key(n, Qt::Key_Down, Qt::AltModifier);
    m_fields[n].caret.reset(); // the opening list may show the text anew
    afterEvent({}, opened);
    if (!m_error.isEmpty())
        return;
    QAbstractItemView *view = box->view();
    const QStringList &items = itemsOfField(n);
    if (items.isEmpty()) {
        if (view->isVisible())
            fail(QStringLiteral("an empty list opened"));
        return;
    }
    if (!view->isVisible()) {
        fail(QStringLiteral("the list of %1 did not open").arg(fieldName(n)));
        return;
    }
    // Keys in the open list: the arrows and page keys step as in the closed selector, each step
    // a choice; a key that yields a character is refused in a guarded selector.
    while (chance(0.3) && m_error.isEmpty()) {
        static const std::array<std::pair<Qt::Key, int>, 4> steps{{{Qt::Key_Up, -1},
                                                                   {Qt::Key_Down, 1},
                                                                   {Qt::Key_PageUp, -PageStep},
                                                                   {Qt::Key_PageDown, PageStep}}};
        if (n != NameField && chance(0.3)) {
            const Qt::Key k = chance(0.5) ? Qt::Key_2 : Qt::Key_Return;
            Expectation e;
            e.boxes << NoEntry;
            afterEvent(e, deliver(QStringLiteral("key %1 in the open list of %2")
                                      .arg(QKeySequence(k).toString(), fieldName(n)),
                                  [view, k] { QTest::keyClick(view, k); }));
            continue;
        }
        const auto [k, by] = steps[pick(4)];
        stepped(n, by,
                deliver(QStringLiteral("key %1 in the open list of %2")
                            .arg(QKeySequence(k).toString(), fieldName(n)),
                        [view, k = k] { QTest::keyClick(view, k); }));
        if (!view->isVisible())
            fail(QStringLiteral("a step closed the list of %1").arg(fieldName(n)));
    }
    if (!m_error.isEmpty())
        return;
    if (chance(0.15)) {
        afterEvent({}, deliver(QStringLiteral("Escape in the open list of ") + fieldName(n),
                               [view] { QTest::keyClick(view, Qt::Key_Escape); }));
        if (view->isVisible())
            fail(QStringLiteral("Escape left the list open"));
        return;
    }
    const int row = pick(int(items.size()));
    const QModelIndex index = box->model()->index(row, 0);
    view->scrollTo(index);
    const QPoint at = view->visualRect(index).intersected(view->viewport()->rect()).center();
    const QStringList shown =
        deliver(QStringLiteral("choose row %1 (%2) of %3").arg(row).arg(items[row], fieldName(n)),
                [view, at] { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at); });
    if (view->isVisible()) {
        box->hidePopup();
        fail(QStringLiteral("the list stayed open after the choice"));
        return;
    }
    Expectation e;
    writeField(n, items[row]);
    m_fields[n].landed = row;
    chosen(n, e);
    afterEvent(e, shown);
}

// A step through the items of selector n (Up, Down, PageUp, PageDown): from the item the last
// choice or step landed on while the text still equals it, else from the first equal item; from
// a text that is no item, only a step down moves, to the first item. Stepping stops at the ends,
// and a step that stays where it is chooses nothing.
void TestRandomUse::stepped(int n, int by, const QStringList &shown)
{
    Line &line = m_fields[n];
    const QStringList &items = itemsOfField(n);
    const qsizetype here =
        line.landed >= 0 && line.landed < items.size() && items[line.landed] == line.text
            ? line.landed
            : items.indexOf(line.text);
    const qsizetype next =
        here < 0 ? (by > 0 ? 0 : -1) : std::clamp<qsizetype>(here + by, 0, items.size() - 1);
    Expectation e;
    if (next >= 0 && next < items.size() && next != here) {
        writeField(n, items[next]);
        line.landed = next;
        chosen(n, e);
    }
    afterEvent(e, shown);
}

void TestRandomUse::movePointer()
{
    QWidget *area = m_ui->Picture1;
    const QPoint at(pick(area->width()), pick(area->height()));
    const auto point = windowPoint(area, at);
    if (!point)
        return;
    QWindow *window = m_f->window().windowHandle();
    const QStringList shown = deliver(
        QStringLiteral("move the pointer to %1,%2 of Picture1").arg(at.x()).arg(at.y()),
        [&] { QTest::mouseMove(window, *point); }, true);
    // The readout tells the time under the pointer on the condition date of the chart drawn
    // last (not the condition row as it may stand now): 240 twips a day, the condition day at
    // 00:00 sixteen days from the left edge.
    const float x = float(at.x() * 15);
    const double v = m_conditionDate + (double(x / 240.0f) - 16.0);
    if (m_f->window().chartState().ConditionDate == m_conditionDate &&
        m_ui->Label20->text() != toolkit::dateValueText(v))
        fail(QStringLiteral("the pointer at x %1 twips shows \"%2\", expected \"%3\"")
                 .arg(x)
                 .arg(m_ui->Label20->text(), toolkit::dateValueText(v)));
    afterEvent({}, shown);
}

void TestRandomUse::platformPaint()
{
    ++m_paints;
    QWindow *window = m_f->window().windowHandle();
    const QStringList shown = deliver(
        QStringLiteral("platform paint"),
        [window] {
            QExposeEvent expose(QRegion(QRect(QPoint(), window->size())));
            QCoreApplication::sendEvent(window, &expose);
        },
        true);
    Expectation e;
    e.paint = true;
    afterEvent(e, shown);
}

// ---- Input -------------------------------------------------------------------------------------

QStringList TestRandomUse::deliver(const QString &what, const std::function<void()> &input,
                                   bool catchUp)
{
    m_log.push_back(QStringLiteral("#%1 %2").arg(m_events).arg(what));
    if (m_log.size() > LogLength)
        m_log.pop_front();
    input();
    // What the handlers queued runs before the next event. When the window changed its size or
    // place, the platform's expose and the paint it asks for come first too; and now and then
    // the platform catches up with the rest, its own repaints among it.
    m_platformRan = catchUp || chance(0.05);
    if (m_platformRan)
        MainWindowFixture::settle();
    else
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
    ++m_events;
    const QStringList shown = takeShown();
    m_boxes += int(shown.size());
    return shown;
}

// Where a point of a control lies in the window, if inside it.
std::optional<QPoint> TestRandomUse::windowPoint(QWidget *target, QPoint local) const
{
    const QWidget &window = m_f->window();
    const QPoint at = target->mapTo(&window, local);
    if (!window.rect().contains(at))
        return std::nullopt;
    return at;
}

// A click where the control lies, delivered to the window as the platform delivers it: whatever
// lies on top at that point gets it. A point outside the window is not clicked.
QStringList TestRandomUse::click(QWidget *target, const QString &what, bool *sent, bool catchUp)
{
    const auto point = windowPoint(target, target->rect().center());
    if (sent)
        *sent = point.has_value();
    if (!point)
        return {};
    return deliver(
        what, [&] { clickWindowAt(*point); }, catchUp);
}

// The platform gives a click to the control on top at that point, or to the window itself.
void TestRandomUse::clickWindowAt(QPoint point)
{
    QWidget &window = m_f->window();
    QWidget *target = window.childAt(point);
    if (!target)
        target = &window;
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(&window, point));
}

QStringList TestRandomUse::key(int n, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    const QString name = QKeySequence(int(key) | int(modifiers)).toString();
    return deliver(QStringLiteral("key %1 in %2").arg(name, fieldName(n)),
                   [&] { QTest::keyClick(field(n), key, modifiers); });
}

QStringList TestRandomUse::typeCharacter(int n, char c)
{
    return deliver(QStringLiteral("type '%1' in %2").arg(QChar(c)).arg(fieldName(n)),
                   [&] { QTest::keyClick(field(n), c); });
}

QStringList TestRandomUse::commit(int n, const QString &text)
{
    return deliver(QStringLiteral("commit \"%1\" in %2").arg(text, fieldName(n)), [&] {
        QInputMethodEvent committed;
        committed.setCommitString(text);
        QCoreApplication::sendEvent(field(n), &committed);
    });
}

// Puts the caret at one end with Home or End when the test does not know where it stands.
void TestRandomUse::placeCaretIfUnknown(int n)
{
    if (m_fields[n].caret)
        return;
    const bool home = chance(0.5);
    const QStringList shown = key(n, home ? Qt::Key_Home : Qt::Key_End);
    m_fields[n].caret = home ? 0 : m_fields[n].text.size();
    afterEvent({}, shown);
}

void TestRandomUse::afterEvent(const Expectation &e, QStringList shown)
{
    if (!m_error.isEmpty())
        return;
    judge(e, std::move(shown));
    checkState();
    m_drawnThisEvent = false;
}

// ---- The model ---------------------------------------------------------------------------------

RowTexts TestRandomUse::row(int dayField) const
{
    return {m_fields[dayField].text, m_fields[dayField + 1].text, m_fields[dayField + 2].text};
}

// Whether a row is a date: decided here for four-digit years, an empty selector and a day and
// month that no year makes a date; a shorter year is the program's to read, and what it made of
// one is remembered.
std::optional<bool> TestRandomUse::validity(const RowTexts &row) const
{
    if (const auto learned = m_learned.find(row.joined()); learned != m_learned.end())
        return learned->second;
    const auto day = digitsValue(row.day);
    const auto month = digitsValue(row.month);
    const auto year = digitsValue(row.year);
    if (!day || !month || !year)
        return false;
    if (row.year.size() == 4 && *year >= 1000)
        return QDate(*year, *month, *day).isValid();
    if (!QDate(2000, *month, *day).isValid())
        return false;
    return std::nullopt;
}

std::optional<bool> TestRandomUse::rowsValidity() const
{
    const auto condition = validity(conditionRow());
    const auto birth = validity(birthRow());
    if (condition == false || birth == false)
        return false;
    if (condition && birth)
        return true;
    return std::nullopt;
}

void TestRandomUse::learn(const RowTexts &row, bool valid)
{
    if (!validity(row))
        m_learned[row.joined()] = valid;
}

void TestRandomUse::writeField(int n, const QString &text)
{
    if (isRowField(n) && m_fields[n].text != text)
        m_rowsComplainedForContent = false; // new content of the rows
    m_fields[n].written(text);
}

// What a choice in a selector does once its text shows the chosen item.
void TestRandomUse::chosen(int n, Expectation &e)
{
    if (n == HelpField) {
        for (const HelpTopic &topic : HelpTopics()) {
            if (topic.name == m_fields[n].text) {
                m_helpText = topic.text();
                break;
            }
        }
        return;
    }
    if (n == NameField) {
        // Every entry of that name with a valid date sets the birth row; the last one decides.
        for (const QString &entry : m_entries) {
            const Entry scanned = scanEntry(entry);
            if (!scanned.hasName || scanned.name != m_fields[n].text || !scanned.date)
                continue;
            const QStringList parts = scanned.date->split(u'/');
            if (parts.size() != 3)
                continue;
            const RowTexts date{parts[0], parts[1], parts[2]};
            const auto valid = validity(date);
            if (!valid) {
                fail(QStringLiteral("an entry whose date the test cannot judge: ") + entry);
                return;
            }
            if (*valid) {
                const QDate d = *dateOfRow(date);
                writeField(1, QString::number(d.day()));
                writeField(2, QString::number(d.month()));
                writeField(3, QString::number(d.year()));
            }
        }
    }
    if (isRowField(n) || n == NameField) {
        if (m_kind != ChartKind::None)
            e.command = m_kind; // the redraw runs the chart on show again
    }
}

const QStringList &TestRandomUse::itemsOfField(int n) const
{
    switch (n) {
    case 1:
    case 4:
    case 8:
        return m_days;
    case 2:
    case 5:
    case 9:
        return m_months;
    case 3:
    case 6:
    case 10:
        return m_years;
    case HelpField:
        return m_topics;
    default:
        return m_names;
    }
}

// A paint may complain about the rows while a chart is on show and they are no date, once for
// each new content of the rows.
bool TestRandomUse::paintMayComplain() const
{
    return m_kind != ChartKind::None && rowsValidity() != true && !m_rowsComplainedForContent;
}

void TestRandomUse::rowsComplained()
{
    m_rowsComplainedForContent = true;
    m_rowsComplainedSincePass = true;
    // One of the rows is no date; if the other one is, the first is what the program refused.
    if (validity(conditionRow()) == true)
        learn(birthRow(), false);
    if (validity(birthRow()) == true)
        learn(conditionRow(), false);
}

void TestRandomUse::judge(const Expectation &e, QStringList shown)
{
    if (shown.size() > 1) {
        fail(QStringLiteral("one event brought %1 boxes: %2").arg(shown.size()).arg(quoted(shown)));
        return;
    }
    const QStringList all = shown;
    for (const QString &box : e.boxes) {
        if (shown.isEmpty() || shown.front() != box) {
            fail(QStringLiteral("expected the box \"%1\", saw %2").arg(box, quoted(all)));
            return;
        }
        shown.pop_front();
    }
    const auto passed = [this](ChartKind kind) {
        m_kind = kind;
        ++m_chartsPassed;
        m_drawnThisEvent = true;
        m_rowsComplainedSincePass = false;
        learn(birthRow(), true);
        learn(conditionRow(), true);
    };
    const bool complaint = !shown.isEmpty() && shown.front() == NotValid;
    if (e.command) {
        // A chart command of the user's: one box when the rows are no date, none otherwise.
        const auto valid = rowsValidity();
        if (valid == false && !complaint) {
            fail(QStringLiteral("a chart command with rows that are no date showed no box"));
            return;
        }
        if (valid == true && complaint) {
            fail(QStringLiteral("a chart command with valid rows complained"));
            return;
        }
        if (complaint) {
            shown.pop_front();
            rowsComplained();
        } else {
            passed(*e.command);
        }
    } else if (e.paint && m_kind != ChartKind::None) {
        // The platform's paint runs the chart on show again; it may complain once for each new
        // content of the rows, and must when nothing has complained since their last pass.
        const auto valid = rowsValidity();
        if (complaint) {
            if (!paintMayComplain()) {
                fail(QStringLiteral("a paint repeated the complaint for the same rows"));
                return;
            }
            shown.pop_front();
            rowsComplained();
        } else if (valid == false && !m_rowsComplainedSincePass) {
            fail(QStringLiteral("a paint with rows that are no date showed no box"));
            return;
        } else if (valid != false && m_generation != m_ui->Picture1->record().generation()) {
            passed(m_kind);
        } else if (valid == true) {
            fail(QStringLiteral("a paint with valid rows did not draw the chart again"));
            return;
        }
    }
    // The paints the platform asks for on its own (the window widened, moved) behave the same.
    if (!shown.isEmpty() && shown.front() == NotValid && m_platformRan && paintMayComplain()) {
        shown.pop_front();
        rowsComplained();
    }
    if (!shown.isEmpty())
        fail(QStringLiteral("unexpected box: %1").arg(quoted(all)));
}

void TestRandomUse::checkState()
{
    if (!m_error.isEmpty())
        return;
    const MainFrmControls &ui = *m_ui;
    const MainFrm &window = m_f->window();

    // The side panels: one of the five states.
    struct PanelView
    {
        float state;
        bool listOpen, helpOpen, listEnabled, helpEnabled;
    };
    PanelView want{};
    switch (m_panels) {
    case Panels::N:
        want = {NoPanel, false, false, true, true};
        break;
    case Panels::L:
        want = {OnePanel, true, false, true, true};
        break;
    case Panels::H:
        want = {OnePanel, false, true, true, true};
        break;
    case Panels::LH:
        want = {BothPanels, true, true, false, true};
        break;
    case Panels::HL:
        want = {BothPanels, true, true, true, false};
        break;
    }
    const double width = window.outerSizeTwips().width();
    const double wantWidth =
        m_panels != Panels::N
            ? WideWidth
            : (m_everClosed ? std::min(NarrowWidth, m_openingWidth) : m_openingWidth);
    if (window.panelState() != want.state ||
        ui.cmdAddRemoveShow->text() != (want.listOpen ? ListOpenText : ListClosedText) ||
        ui.cmdShow->text() != (want.helpOpen ? HelpOpenText : HelpClosedText) ||
        ui.cmdAddRemoveShow->isEnabled() != want.listEnabled ||
        ui.cmdShow->isEnabled() != want.helpEnabled || width != wantWidth ||
        ui.Frame2->isHidden() == m_listFrameVisible) {
        fail(QStringLiteral("panels should be in state %1; PanelState %2, captions \"%3\" (%4) "
                            "and \"%5\" (%6), width %7 (want %8), Frame2 %9")
                 .arg(panelsName(m_panels))
                 .arg(window.panelState())
                 .arg(ui.cmdAddRemoveShow->text())
                 .arg(QLatin1String(ui.cmdAddRemoveShow->isEnabled() ? "enabled" : "disabled"))
                 .arg(ui.cmdShow->text())
                 .arg(QLatin1String(ui.cmdShow->isEnabled() ? "enabled" : "disabled"))
                 .arg(width)
                 .arg(wantWidth)
                 .arg(QLatin1String(ui.Frame2->isHidden() ? "hidden" : "visible")));
        return;
    }

    // The list store, its selection and the name selector's items.
    if (ui.List1->items() != m_entries) {
        fail(QStringLiteral("List1 holds %1, expected %2")
                 .arg(quoted(ui.List1->items()), quoted(m_entries)));
        return;
    }
    if (ui.List1->selectedIndex() != m_selected ||
        ui.List1->selectionModel()->selectedIndexes().size() > 1) {
        fail(QStringLiteral("List1 has row %1 selected, expected %2")
                 .arg(ui.List1->selectedIndex())
                 .arg(m_selected));
        return;
    }
    if (itemsOf(ui.Combo11) != m_names) {
        fail(QStringLiteral("Combo11 lists %1, expected %2")
                 .arg(quoted(itemsOf(ui.Combo11)), quoted(m_names)));
        return;
    }

    // Every text field, and the caret where the test put it.
    for (int n = 0; n < int(m_fields.size()); ++n) {
        const Line &line = m_fields[n];
        const QLineEdit *edit = lineEdit(n);
        if (edit->text() != line.text) {
            fail(QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                     .arg(fieldName(n), edit->text(), line.text));
            return;
        }
        if (line.caret && (edit->cursorPosition() != *line.caret || edit->hasSelectedText())) {
            fail(QStringLiteral("the caret of %1 stands at %2, expected %3")
                     .arg(fieldName(n))
                     .arg(edit->cursorPosition())
                     .arg(*line.caret));
            return;
        }
    }
    for (int n : {1, 2, 3, 4, 5, 6, 8, 9, 10})
        if (combo(n)->count() != itemsOfField(n).size()) {
            fail(fieldName(n) + QStringLiteral(" lost or gained items"));
            return;
        }
    if (ui.Text1->toPlainText() != m_helpText) {
        fail(QStringLiteral("the help box does not show the topic chosen last"));
        return;
    }

    // The chart: the kind of the last chart that passed, its curves, its readout, its dates.
    const ChartState &chart = window.chartState();
    const std::size_t strokes = ui.Picture1->record().strokes().size();
    if (chart.ChartKind != m_kind || ui.Label20->isHidden() != (m_kind == ChartKind::None) ||
        int(strokes) != strokesOf(m_kind)) {
        fail(QStringLiteral("chart kind %1 (want %2), readout %3, %4 curves")
                 .arg(int(chart.ChartKind))
                 .arg(int(m_kind))
                 .arg(QLatin1String(ui.Label20->isHidden() ? "hidden" : "shown"))
                 .arg(strokes));
        return;
    }
    const std::uint64_t generation = ui.Picture1->record().generation();
    const bool drawn = generation != m_generation;
    m_generation = generation;
    if (drawn && !m_drawnThisEvent) {
        // Only a paint of the platform's own may draw without the user: the chart on show, for
        // the rows as they are.
        if (!m_platformRan || m_kind == ChartKind::None || rowsValidity() == false) {
            fail(QStringLiteral("the chart was drawn though no chart could be drawn"));
            return;
        }
        learn(birthRow(), true);
        learn(conditionRow(), true);
        m_drawnThisEvent = true;
        m_rowsComplainedSincePass = false;
    } else if (!drawn && m_drawnThisEvent) {
        fail(QStringLiteral("a chart command that passed its check drew nothing"));
        return;
    }
    if (m_drawnThisEvent) {
        m_birthDate = dateValue(*dateOfRow(birthRow()));
        m_conditionDate = dateValue(*dateOfRow(conditionRow()));
    }
    if (chart.BirthDate != m_birthDate || chart.ConditionDate != m_conditionDate) {
        fail(QStringLiteral("the chart's dates are %1 and %2, expected %3 and %4")
                 .arg(chart.BirthDate)
                 .arg(chart.ConditionDate)
                 .arg(m_birthDate)
                 .arg(m_conditionDate));
        return;
    }
}

// ---- Helpers -----------------------------------------------------------------------------------

toolkit::SelectorCombo *TestRandomUse::combo(int n) const
{
    const MainFrmControls &ui = *m_ui;
    toolkit::SelectorCombo *const combos[] = {nullptr,   ui.Combo1, ui.Combo2,  ui.Combo3,
                                              ui.Combo4, ui.Combo5, ui.Combo6,  ui.Combo7,
                                              ui.Combo8, ui.Combo9, ui.Combo10, ui.Combo11};
    return combos[n];
}

QWidget *TestRandomUse::field(int n) const
{
    return n == Text2Field ? static_cast<QWidget *>(m_ui->Text2) : combo(n);
}

QLineEdit *TestRandomUse::lineEdit(int n) const
{
    return n == Text2Field ? m_ui->Text2 : combo(n)->lineEdit();
}

QString TestRandomUse::fieldName(int n) const
{
    return n == Text2Field ? QStringLiteral("Text2") : QStringLiteral("Combo%1").arg(n);
}

QString TestRandomUse::syllables(int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += Syllables[pick(int(Syllables.size()))];
    return text;
}

void TestRandomUse::fail(const QString &what)
{
    if (!m_error.isEmpty())
        return;
    QString log;
    for (const QString &line : m_log)
        log += QStringLiteral("\n  ") + line;
    const QString when = m_events == 0 ? QStringLiteral("at start-up")
                                       : QStringLiteral("after event #%1").arg(m_events - 1);
    m_error = QStringLiteral("seed %1 (replay with VOSMAREN_SEED=%1), %2: %3\n"
                             "panels %4, chart kind %5, birth row %6, condition row %7, entry row "
                             "%8; the last events:%9")
                  .arg(m_seed)
                  .arg(when, what, QLatin1String(panelsName(m_panels)))
                  .arg(int(m_kind))
                  .arg(birthRow().joined(), conditionRow().joined(), entryRow().joined(), log);
    qWarning("%s", qPrintable(m_error));
}

QTEST_MAIN(TestRandomUse)
#include "test_random_use.moc"
