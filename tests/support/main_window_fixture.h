#pragma once

#include "main_window/widgets/main_frm.h"

#include <QTemporaryDir>

#include <functional>
#include <memory>

// A main window of its own for one test: a fresh program folder (with the data file's bytes, when
// given), today's date pinned, its boxes sent to the running GuardedTest, the window shown and
// exposed, the locale Korean.
class MainWindowFixture
{
public:
    explicit MainWindowFixture(QDate today = QDate(2009, 1, 1),
                               std::optional<QByteArray> dataFile = std::nullopt,
                               std::function<void(const QString &folder)> prepareFolder = {});
    ~MainWindowFixture();

    main_window::MainFrm &window() { return *m_window; }
    const main_window::MainFrmControls &ui() const { return m_window->controls(); }
    QString folder() const { return m_folder.path(); }
    QString dataFilePath() const;

    // What a test's window is made in: `today` pinned, `folder` as the program's folder and the
    // running GuardedTest's sink.
    static toolkit::Environment environment(QDate today, const QString &folder);

    // What the window takes from now on as today's date, and as the program's folder.
    void setToday(QDate today) { m_outside->today = today; }
    void setProgramFolder(const QString &folder) { m_outside->folder = folder; }

    // Lets the window handle what is queued (the platform's paint among it).
    static void settle();
    // Closes the window as a user does; the window saves its list then.
    void close();

private:
    struct Outside
    {
        QDate today;
        QString folder;
    };

    QTemporaryDir m_folder;
    std::shared_ptr<Outside> m_outside;
    std::unique_ptr<main_window::MainFrm> m_window;
};
