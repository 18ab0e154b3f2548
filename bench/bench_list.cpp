// The birth-date list at its longest, 32,767 entries, against the same work with a short list:
// - the click on the splash window's picture to the main window's first frame on screen, against
//   the same with an empty list;
// - a choice in the name selector (the last name of the list), against the same choice in a list
//   of one entry, first with no chart on show and then with the primary chart on show, whose
//   redraw is let run to the chart area's repaint and its flush to the screen.
// Every figure pairs its subject with its baseline in one loop (bench_support.h) and is printed
// with its target: the start a ratio, each choice a time. The platform is the one the environment
// gives: xcb in an X server (bench/run.sh starts an Xvfb), otherwise Qt's offscreen one.

#include "bench_support.h"
#include "bench_windows.h"
#include "first_frame.h"

#include "app/start_up.h"
#include "chart/widgets/chart_area.h"
#include "main_window/widgets/main_frm.h"
#include "splash/widgets/form2.h"
#include "splash/widgets/image_control.h"
#include "toolkit/rules/cp949.h"
#include "toolkit/rules/date_services.h"
#include "toolkit/widgets/selector_combo.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <deque>
#include <memory>
#include <vector>

namespace {

constexpr int Entries = 32767;
constexpr int StartPairs = 20;
constexpr int ChoicePairs = 200;
constexpr double StartTarget = 1.5;
// A choice reads the whole list for the name, so against a list of one entry that scan is all the
// difference there is; what counts for the user is that it stays far within a frame's redraw.
constexpr double ChoiceTargetMs = 20;

QString entryName(int i)
{
    return QStringLiteral("홍길동%1").arg(i);
}

void writeList(const QString &folder, int entries)
{
    QByteArray bytes;
    for (int i = 0; i < entries; ++i) {
        const QString entry = QStringLiteral("%1|%2/%3/%4")
                                  .arg(entryName(i))
                                  .arg(1 + i % 28)
                                  .arg(1 + i % 12)
                                  .arg(1900 + i % 201);
        bytes += toolkit::encodeCp949(entry) + "\r\n";
    }
    writeDataFile(folder, bytes);
}

// Handles events until `done` holds.
void waitFor(const bool &done, const char *what)
{
    const QDeadlineTimer deadline(60000);
    while (!done) {
        if (deadline.hasExpired())
            qFatal("no %s within a minute", what);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
}

// Lets `widget` repaint and the window flush what it painted: handles events until the widget's
// next paint event and the end of the painting pass it belongs to.
void waitForRepaint(QWidget *widget)
{
    class Watch : public QObject
    {
    public:
        bool done = false;

    protected:
        bool eventFilter(QObject *, QEvent *event) override
        {
            if (event->type() == QEvent::Paint)
                QMetaObject::invokeMethod(
                    this, [this] { done = true; }, Qt::QueuedConnection);
            return false;
        }
    } watch;
    widget->installEventFilter(&watch);
    waitFor(watch.done, "repaint of the chart area");
    widget->removeEventFilter(&watch);
    QGuiApplication::sync();
}

// The program's folder of the start under way.
QString s_startFolder;

// Splash windows shown ahead, one for each start, so that a start is the click alone.
class Splashes
{
public:
    explicit Splashes(int count)
    {
        for (int i = 0; i < count; ++i) {
            // Each main window takes the folder of the start that opens it.
            splash::Form2 *splash = app::showSplash(benchEnvironment([] { return s_startFolder; }));
            if (!QTest::qWaitForWindowExposed(splash, 20000))
                qFatal("the splash window was not shown");
            m_ready.push_back(splash);
        }
    }

    splash::Form2 *next()
    {
        if (m_ready.empty())
            qFatal("no splash window left");
        splash::Form2 *splash = m_ready.front();
        m_ready.pop_front();
        return splash;
    }

private:
    std::deque<splash::Form2 *> m_ready;
};

// The click on the splash window's picture, with the program folder at `folder`, until the main
// window's first frame is on screen. The main windows are kept, unsaved, in `opened`.
void clickToFirstFrame(Splashes &splashes, const QString &folder,
                       std::vector<std::unique_ptr<QWidget>> &opened)
{
    s_startFolder = folder;
    splash::Form2 *splash = splashes.next();
    bool painted = false;
    new FirstFrameWatch(
        [](QWidget *window) { return qobject_cast<main_window::MainFrm *>(window); },
        [&](QWidget *window) {
            opened.emplace_back(window);
            painted = true;
        });
    QTest::mouseClick(splash->controls().Image1, Qt::LeftButton, {}, QPoint(200, 100));
    waitFor(painted, "first frame of the main window");
}

void choose(main_window::MainFrm &window, const QString &name)
{
    toolkit::SelectorCombo *names = window.controls().Combo11;
    names->setText(name);
    emit names->chosen();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir emptyFolder, oneFolder, longFolder;
    writeList(emptyFolder.path(), 0);
    writeList(oneFolder.path(), 1);
    writeList(longFolder.path(), Entries);
    std::printf("%d entries, on the %s platform\n", Entries,
                qPrintable(QGuiApplication::platformName()));

    {
        // One splash window for each start of the pairs and of their warm-up.
        Splashes splashes(2 * StartPairs + 2);
        std::vector<std::unique_ptr<QWidget>> opened;
        const Paired start = pairedMs(
            StartPairs, [&] { clickToFirstFrame(splashes, longFolder.path(), opened); },
            [&] { clickToFirstFrame(splashes, emptyFolder.path(), opened); });
        reportPaired("click on the splash window to the main window's first frame, long list",
                     "baseline: the same with an empty list", start, StartTarget);
        // Destroyed without closing: nothing is saved.
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    const auto longWindow = shownMainWindow(longFolder.path(), QPoint(0, 0));
    const auto oneWindow =
        shownMainWindow(oneFolder.path(), QPoint(longWindow->frameGeometry().right() + 20, 0));
    const QString last = entryName(Entries - 1), only = entryName(0);

    const Paired choice = pairedMs(
        ChoicePairs, [&] { choose(*longWindow, last); }, [&] { choose(*oneWindow, only); });
    reportPairedUnder("a choice in the name selector, long list (its last name)",
                      "baseline: the same choice in a list of one entry", choice, ChoiceTargetMs);

    for (main_window::MainFrm *window : {longWindow.get(), oneWindow.get()}) {
        QTest::mouseClick(window->controls().cmdPrimaryCycles, Qt::LeftButton);
        waitForRepaint(window->controls().Picture1);
    }
    const Paired chartChoice = pairedMs(
        ChoicePairs,
        [&] {
            choose(*longWindow, last);
            waitForRepaint(longWindow->controls().Picture1);
        },
        [&] {
            choose(*oneWindow, only);
            waitForRepaint(oneWindow->controls().Picture1);
        });
    reportPairedUnder("... with the primary chart on show, its repaint and flush included",
                      "baseline: the same choice and repaint, list of one entry", chartChoice,
                      ChoiceTargetMs);
    return 0;
}
