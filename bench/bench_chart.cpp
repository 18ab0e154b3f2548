// The chart commands as the main window runs them, each followed by the chart area's own repaint
// and flush to the screen, at device pixel ratios 1 and 2; and the repaint of a chart on show.
//
// Every ratio pairs its subject with a baseline in one loop: the repaint and flush of the chart
// area of a second main window on which no chart was ever drawn. The platform is the one the
// environment gives: xcb in an X server (bench/run.sh starts an Xvfb), otherwise Qt's offscreen
// one. The scale factor is read once at start, so without QT_SCALE_FACTOR the benchmark runs
// itself once at 1 and once at 2; with it, it runs at that factor alone.

#include "bench_support.h"

#include "bench_windows.h"
#include "chart/widgets/chart_area.h"
#include "main_window/widgets/main_frm.h"
#include "toolkit/rules/date_services.h"

#include <QApplication>
#include <QMouseEvent>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Pairs = 200;
constexpr double FrameMs = 1000.0 / 60.0;
constexpr double FrameShareTarget = 0.20; // of a 60 Hz frame, for a command with its repaint

constexpr const char *Baseline = "baseline: repaint + flush, 2nd window's empty chart";

int runAtEachRatio(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int status = 0;
    for (const char *ratio : {"1", "2"}) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(ratio));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {});
        if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit ||
            child.exitCode() != 0) {
            std::fprintf(stderr, "bench_chart at QT_SCALE_FACTOR=%s failed\n", ratio);
            status = 1;
        }
    }
    return status;
}

void reportFrameShare(const char *what, double ms)
{
    const double share = ms / FrameMs;
    std::printf("  %-56s %8.1f %% (target under %.0f %%: %s)\n", what, 100.0 * share,
                100.0 * FrameShareTarget, share < FrameShareTarget ? "met" : "NOT met");
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return runAtEachRatio(argc, argv);

    QApplication app(argc, argv);
    QTemporaryDir folder;
    // Side by side, so that neither hides the other's chart area from the X server.
    const auto shown = shownMainWindow(folder.path(), QPoint(0, 0)); // runs the commands
    const auto bareShown =                                           // never draws a chart
        shownMainWindow(folder.path(), QPoint(shown->frameGeometry().right() + 20, 0));
    main_window::MainFrm &window = *shown;
    chart::ChartArea *area = window.controls().Picture1;
    chart::ChartArea *bareArea = bareShown->controls().Picture1;

    std::printf("platform %s, device pixel ratio %.2f (QT_SCALE_FACTOR=%s), chart area %dx%d "
                "device pixels\n",
                qPrintable(QGuiApplication::platformName()), area->devicePixelRatioF(),
                qgetenv("QT_SCALE_FACTOR").constData(),
                int(area->width() * area->devicePixelRatioF()),
                int(area->height() * area->devicePixelRatioF()));
    std::printf("birth date 7/11/1981, condition date 1/1/2009; %d pairs a figure\n", Pairs);
    std::printf("a command's ratio target: a fifth of a 60 Hz frame over the baseline's time\n");

    const struct
    {
        const char *what;
        void (main_window::MainFrm::*command)();
    } commands[] = {
        {"primary chart command + repaint + flush", &main_window::MainFrm::DrawPrimaryChart},
        {"secondary chart command + repaint + flush", &main_window::MainFrm::DrawSecondaryChart},
        {"divine chart command + repaint + flush", &main_window::MainFrm::DrawDivineChart},
    };
    const auto repaintBare = [&] { bareArea->repaint(); };
    for (const auto &command : commands) {
        const Paired p = pairedMs(
            Pairs,
            [&] {
                (window.*command.command)();
                area->repaint();
            },
            repaintBare);
        // The command fits in a fifth of a frame when it costs at most this many baselines.
        reportPaired(command.what, Baseline, p, FrameShareTarget * FrameMs / p.baselineMs);
        reportFrameShare("command + repaint + flush, share of a 60 Hz frame", p.subjectMs);
    }

    // A repaint alone, as an exposure of the window asks for, with the divine chart on show.
    window.DrawDivineChart();
    std::size_t points = 0;
    for (const chart::Stroke &stroke : area->record().strokes())
        points += stroke.points.size();
    const Paired onShow = pairedMs(
        Pairs, [&] { area->repaint(); }, repaintBare);
    std::printf("(divine chart on show: %zu recorded points in %zu strokes)\n", points,
                area->record().strokes().size());
    // A chart on show costs a repaint no more than an empty chart area does, within a tenth.
    reportPaired("repaint + flush with the divine chart on show", Baseline, onShow, 1.10);
    reportFrameShare("repaint + flush, share of a 60 Hz frame", onShow.subjectMs);

    const double readout = medianMs(2000, [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(264, 100), QPointF(264, 100), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(area, &move);
    });
    std::printf("pointer readout, one move over the chart (median; no target) %9.4f ms\n\n",
                readout);
    return 0;
}
