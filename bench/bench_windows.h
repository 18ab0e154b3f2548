#pragma once

#include "main_window/widgets/main_frm.h"
#include "toolkit/widgets/environment.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QPoint>
#include <QString>
#include <QTest>

#include <cstdio>
#include <memory>

// What the benchmarks that open main windows share: the data file they start from, and the
// window itself.

// What a benchmark's main window is made in: 1 January 2009 as today, the program's folder as
// `folder()` gives it, and a message box that ends the benchmark, which must show none.
inline toolkit::Environment benchEnvironment(std::function<QString()> folder)
{
    return {[] { return QDate(2009, 1, 1); }, std::move(folder),
            [](const QString &text) { qFatal("a message box opened: %s", qPrintable(text)); }};
}

// Writes `bytes` as the data file in `folder`.
inline void writeDataFile(const QString &folder, const QByteArray &bytes)
{
    QFile file(folder + QStringLiteral("/DOB_VOSMRN3.DAT"));
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qFatal("cannot write the data file in %s", qPrintable(folder));
}

// A main window for the data file in `folder`, shown and exposed, its frame's top-left then moved
// to `at`: windows side by side do not hide each other's chart area from the window system.
// (A click on a panel's button centres the window again.)
inline std::unique_ptr<main_window::MainFrm> shownMainWindow(const QString &folder, QPoint at)
{
    auto window =
        std::make_unique<main_window::MainFrm>(benchEnvironment([folder] { return folder; }));
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get(), 20000))
        qFatal("the main window was not shown");
    // Its first paint, queued by the expose, centres it again once its frame is known: that comes
    // first, then the move.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    window->move(at);
    if (!QTest::qWaitFor([&] { return window->frameGeometry().topLeft() == at; }, 5000))
        std::printf("note: a main window stands at (%d, %d), not at (%d, %d)\n",
                    window->frameGeometry().x(), window->frameGeometry().y(), at.x(), at.y());
    return window;
}
