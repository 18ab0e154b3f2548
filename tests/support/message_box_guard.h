#pragma once

#include "toolkit/widgets/message_box.h"

#include <QObject>
#include <QStringList>
#include <QTimer>

// The fixture of every widget test. The windows a test makes send their message boxes to sink(),
// which answers each at once and keeps its text; a test takes the texts it expects with
// takeShown(). Whatever box is left untaken when
// the test function ends fails that test. A real modal window that slipped past the hook is
// closed within a tenth of a second and fails the test too, so no test can hang on a box.
//
// Derive the test class from GuardedTest; its init() and cleanup() run around every test function
// (a test class that needs its own must call these).
class GuardedTest : public QObject
{
    Q_OBJECT

public:
    GuardedTest();
    ~GuardedTest() override;

    // Where the windows of the running test send their boxes.
    static toolkit::MessageSink sink();

    // The texts of the boxes shown since the last call, oldest first.
    QStringList takeShown();
    // Runs when a box is shown, before it is answered (e.g. to look at the program's state then).
    void onShown(std::function<void(const QString &)> action) { m_onShown = std::move(action); }

protected slots:
    void init();
    void cleanup();

private:
    void closeStrayModal();
    void shown(const QString &text);

    static GuardedTest *s_running;

    QStringList m_shown;
    QStringList m_strayModals;
    std::function<void(const QString &)> m_onShown;
    QTimer m_watchdog;
};
