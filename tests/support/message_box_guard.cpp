/*
 * Gathers the texts of message boxes and turns leftovers into test failures. The sink looks up
 * s_running at each call, so a window reports to the test object registered then, and shown()
 * stores a text before it runs the hook. Meanwhile a timer polls for real modal windows.
 */
#include "message_box_guard.h"

#include <QApplication>
#include <QTest>
#include <QWidget>

GuardedTest *GuardedTest::s_running = nullptr;

GuardedTest::GuardedTest()
{
    s_running = this;
    m_watchdog.setInterval(100);
    connect(&m_watchdog, &QTimer::timeout, this, &GuardedTest::closeStrayModal);
    m_watchdog.start();
}

GuardedTest::~GuardedTest()
{
    if (s_running == this)
        s_running = nullptr;
}

toolkit::MessageSink GuardedTest::sink()
{
    return [](const QString &text) {
        if (s_running)
            s_running->shown(text);
        else
            qFatal("a message box outside a guarded test: %s", qPrintable(text));
    };
}

void GuardedTest::shown(const QString &text)
{
    m_shown.push_back(text);
    if (m_onShown)
        m_onShown(text);
}

QStringList GuardedTest::takeShown()
{
    return std::exchange(m_shown, {});
}

void GuardedTest::init()
{
    m_shown.clear();
    m_strayModals.clear();
    m_onShown = {};
}

void GuardedTest::cleanup()
{
    // Both lists are emptied first because QFAIL returns at once; with leftovers of both kinds,
    // only the stray windows are reported.
    const QStringList left = takeShown();
    const QStringList stray = std::exchange(m_strayModals, {});
    if (!stray.isEmpty())
        QFAIL(qPrintable(QStringLiteral("a modal window opened past the hook: ") +
                         stray.join(u", ")));
    if (!left.isEmpty())
        QFAIL(qPrintable(QStringLiteral("unexpected message box: ") + left.join(u" | ")));
}

void GuardedTest::closeStrayModal()
{
    if (QWidget *modal = QApplication::activeModalWidget()) {
        m_strayModals.push_back(modal->windowTitle());
        modal->close();
    }
}
