/*
 * Puts a main window on a temporary folder, with date, folder and message sink set by the test.
 * The data file is written and prepareFolder run before the window is created, so it starts with
 * the folder already filled. Construction and close() both end in settle().
 */
#include "main_window_fixture.h"

#include "message_box_guard.h"

#include <QFile>
#include <QTest>

MainWindowFixture::MainWindowFixture(QDate today, std::optional<QByteArray> dataFile,
                                     std::function<void(const QString &)> prepareFolder)
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    m_outside = std::make_shared<Outside>(Outside{today, m_folder.path()});
    if (dataFile) {
        QFile file(dataFilePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(*dataFile);
    }
    if (prepareFolder)
        prepareFolder(m_folder.path());
    // Both lambdas share m_outside, so setToday() and setProgramFolder() show at the window's next
    // call of them.
    m_window = std::make_unique<main_window::MainFrm>(toolkit::Environment{
        [outside = m_outside] { return outside->today; },
        [outside = m_outside] { return outside->folder; }, GuardedTest::sink()});
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the main window was not exposed");
    settle();
}

MainWindowFixture::~MainWindowFixture()
{
    // The window goes while its folder still exists; m_folder removes the folder when it is
    // destroyed afterwards.
    m_window.reset();
}

toolkit::Environment MainWindowFixture::environment(QDate today, const QString &folder)
{
    return {[today] { return today; }, [folder] { return folder; }, GuardedTest::sink()};
}

QString MainWindowFixture::dataFilePath() const
{
    return m_folder.path() + QStringLiteral("/DOB_VOSMRN3.DAT");
}

void MainWindowFixture::settle()
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents();
}

void MainWindowFixture::close()
{
    m_window->close();
    settle();
}
