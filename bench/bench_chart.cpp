// The cost of painting the chart area and of running a chart command, at device pixel ratios 1
// and 2. Each figure is the median of many runs, and its ratio to painting the bare chart area.

#include "bench_support.h"

#include "chart/chart_area.h"
#include "chart/cycle_model.h"
#include "main_window/main_frm.h"
#include "toolkit/date_services.h"
#include "toolkit/program_folder.h"

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

namespace {

constexpr int Runs = 200;

QImage canvasFor(qreal ratio)
{
    QImage image(QSize(521, 313) * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    return image;
}

double paintMs(const chart::ChartRecord &record, qreal ratio)
{
    QImage image = canvasFor(ratio);
    return medianMs(Runs, [&] {
        QPainter painter(&image);
        chart::ChartArea::paint(painter, record, QFont());
    });
}

// The eight divine curves of 7/11/1981 and 1/1/2009, forward and reverse.
chart::ChartRecord divineExample()
{
    const chart::ChartSettings &s = chart::StandardSettings;
    chart::ChartRecord record(-30); // as the chart area keeps it: lines left of it leave no mark
    chart::CurveRoutines routines(record, s.DayWidth);
    for (const chart::CurveCall &call : chart::chartCurveCalls(chart::ChartKind::Divine, 9917, s)) {
        if (call.routine == chart::CurveCall::Routine::MakeCurve)
            routines.MakeCurve(call.X, call.Y, call.d, call.c);
        else
            routines.MakeReverseCurve(call.X, call.Y, call.d, call.c);
    }
    return record;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir folder;
    toolkit::setProgramFolderForTesting(folder.path());
    toolkit::setTodayForTesting(QDate(2009, 1, 1));

    const chart::ChartRecord empty;
    const chart::ChartRecord divine = divineExample();
    std::size_t points = 0;
    for (const chart::Stroke &stroke : divine.strokes())
        points += stroke.points.size();
    std::printf("eight divine curves: %zu recorded points\n\n", points);

    main_window::MainFrm window;
    window.show();
    const chart::ChartArea &area = *window.controls().Picture1;
    const double frameMs = 1000.0 / 60.0;

    for (qreal ratio : {1.0, 2.0}) {
        std::printf("device pixel ratio %.0f\n", ratio);
        const double bare = paintMs(empty, ratio);
        report("paint, fixed contents alone", bare, bare);
        report("paint, eight curves (divine example)", paintMs(divine, ratio), bare);

        const struct
        {
            const char *what;
            void (main_window::MainFrm::*command)();
        } commands[] = {
            {"primary chart: check, clear, compute, record + paint",
             &main_window::MainFrm::DrawPrimaryChart},
            {"secondary chart: check, clear, compute, record + paint",
             &main_window::MainFrm::DrawSecondaryChart},
            {"divine chart: check, clear, compute, record + paint",
             &main_window::MainFrm::DrawDivineChart},
        };
        QImage image = canvasFor(ratio);
        for (const auto &command : commands) {
            const double ms = medianMs(Runs, [&] {
                (window.*command.command)();
                QPainter painter(&image);
                chart::ChartArea::paint(painter, area.record(), QFont());
            });
            report(command.what, ms, bare);
            std::printf("%-58s %9.1f %%\n", "  of a 60 Hz frame", 100.0 * ms / frameMs);
        }
        std::printf("\n");
    }

    const double readout = medianMs(2000, [&] {
        QMouseEvent move(QEvent::MouseMove, QPointF(264, 100), QPointF(264, 100), Qt::NoButton,
                         Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(window.controls().Picture1, &move);
    });
    std::printf("%-58s %9.4f ms\n", "pointer readout (one move over the chart)", readout);
    return 0;
}
