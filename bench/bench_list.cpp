// Start-up with a long birth-date list, and one choice in the name selector, each against the
// same with an empty list. Each figure is the median of several runs.

#include "bench_support.h"

#include "main_window/main_frm.h"
#include "toolkit/cp949.h"
#include "toolkit/date_services.h"
#include "toolkit/program_folder.h"
#include "toolkit/selector_combo.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr int Entries = 32767;

void writeList(const QString &folder, int entries)
{
    QByteArray bytes;
    for (int i = 0; i < entries; ++i) {
        const QString entry = QStringLiteral("홍길동%1|%2/%3/%4")
                                  .arg(i)
                                  .arg(1 + i % 28)
                                  .arg(1 + i % 12)
                                  .arg(1900 + i % 201);
        bytes += toolkit::encodeCp949(entry) + "\r\n";
    }
    QFile file(folder + QStringLiteral("/DOB_VOSMRN3.DAT"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the list");
}

// From the loading of the main window to its first paint on screen.
double startUpMs(int runs)
{
    return medianMs(runs, [] {
        main_window::MainFrm window;
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            qFatal("the window was not shown");
        QCoreApplication::processEvents();
    });
}

double choiceMs(main_window::MainFrm &window, const QString &name)
{
    toolkit::SelectorCombo *names = window.controls().Combo11;
    return medianMs(50, [&] {
        names->setText(name);
        emit names->chosen();
    });
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    toolkit::setTodayForTesting(QDate(2009, 1, 1));
    QTemporaryDir emptyFolder, longFolder;
    writeList(emptyFolder.path(), 0);
    writeList(longFolder.path(), Entries);

    toolkit::setProgramFolderForTesting(emptyFolder.path());
    const double emptyStart = startUpMs(10);
    toolkit::setProgramFolderForTesting(longFolder.path());
    const double longStart = startUpMs(10);
    std::printf("%d entries\n", Entries);
    report("start-up to the shown main window, empty list", emptyStart, emptyStart);
    report("start-up to the shown main window, long list", longStart, emptyStart);

    toolkit::setProgramFolderForTesting(emptyFolder.path());
    main_window::MainFrm emptyWindow;
    emptyWindow.show();
    toolkit::setProgramFolderForTesting(longFolder.path());
    main_window::MainFrm longWindow;
    longWindow.show();
    if (!QTest::qWaitForWindowExposed(&longWindow))
        qFatal("the window was not shown");

    const double emptyChoice = choiceMs(emptyWindow, QStringLiteral("아무도"));
    report("a choice in the name selector, empty list", emptyChoice, emptyChoice);
    report("a choice in the name selector, long list (last name)",
           choiceMs(longWindow, QStringLiteral("홍길동%1").arg(Entries - 1)), emptyChoice);
    QTest::mouseClick(longWindow.controls().cmdPrimaryCycles, Qt::LeftButton);
    QTest::mouseClick(emptyWindow.controls().cmdPrimaryCycles, Qt::LeftButton);
    const double emptyChart = choiceMs(emptyWindow, QStringLiteral("아무도"));
    report("... with a chart on show, empty list", emptyChart, emptyChoice);
    report("... with a chart on show, long list",
           choiceMs(longWindow, QStringLiteral("홍길동%1").arg(Entries / 2)), emptyChoice);
    return 0;
}
