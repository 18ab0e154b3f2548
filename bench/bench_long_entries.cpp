// A data file holding one line of 10 MB: what it costs to open and close the list panel, and to
// open the name selector, against the same list without that line. Target: each under 100 ms.

#include "bench_support.h"
#include "bench_windows.h"

#include "main_window/widgets/main_frm.h"
#include "toolkit/rules/cp949.h"
#include "toolkit/rules/date_services.h"
#include "toolkit/widgets/selector_combo.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr qsizetype LongLine = 10 * 1024 * 1024;
constexpr double TargetMs = 100;

void writeList(const QString &folder, bool withLongLine)
{
    QByteArray bytes;
    if (withLongLine) // a name of 10 MB, so it stands in the name selector too
        bytes += QByteArray(LongLine, 'A') + "|7/11/1981\r\n";
    for (int i = 0; i < 200; ++i)
        bytes += toolkit::encodeCp949(QStringLiteral("홍길동%1|1/2/2000").arg(i)) + "\r\n";
    writeDataFile(folder, bytes);
}

// Everything the click leads to, painted: the events it queued and the window's repaint.
void settle(QWidget &window)
{
    QCoreApplication::processEvents();
    window.repaint();
    QCoreApplication::processEvents();
}

void togglePanel(main_window::MainFrm &window)
{
    window.controls().cmdAddRemoveShow->click();
    settle(window);
}

void openAndCloseNames(main_window::MainFrm &window)
{
    toolkit::SelectorCombo *names = window.controls().Combo11;
    names->showPopup();
    names->view()->repaint();
    QCoreApplication::processEvents();
    names->hidePopup();
    QCoreApplication::processEvents();
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QTemporaryDir longFolder, shortFolder;
    writeList(longFolder.path(), true);
    writeList(shortFolder.path(), false);
    std::printf("a list of 200 names, with and without one line of %lld bytes, on %s\n\n",
                static_cast<long long>(LongLine), qPrintable(QGuiApplication::platformName()));

    const auto withLong = shownMainWindow(longFolder.path(), QPoint(0, 0));
    const auto without =
        shownMainWindow(shortFolder.path(), QPoint(withLong->frameGeometry().right() + 20, 0));
    // Each toggle opens or closes the list panel in turn; a pair of pairs sees both. (A toggle
    // centres its window again, so there the two lie over each other.)
    reportPairedUnder(
        "a click on the list panel's button (open or close), with its repaint, 10 MB line",
        "baseline: the same list without it",
        pairedMs(
            40, [&] { togglePanel(*withLong); }, [&] { togglePanel(*without); }),
        TargetMs);
    reportPairedUnder(
        "opening the name selector's list, painted, and closing it, 10 MB line",
        "baseline: the same list without it",
        pairedMs(
            40, [&] { openAndCloseNames(*withLong); }, [&] { openAndCloseNames(*without); }),
        TargetMs);
    return 0;
}
