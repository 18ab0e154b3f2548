#include "main_window_fixture.h"

#include "toolkit/rules/date_services.h"
#include "toolkit/rules/program_folder.h"

#include <QFile>
#include <QTest>

MainWindowFixture::MainWindowFixture(QDate today, std::optional<QByteArray> dataFile,
                                     std::function<void(const QString &)> prepareFolder)
{
    QLocale::setDefault(QLocale(QLocale::Korean, QLocale::SouthKorea));
    toolkit::setProgramFolderForTesting(m_folder.path());
    toolkit::setTodayForTesting(today);
    if (dataFile) {
        QFile file(dataFilePath());
        if (file.open(QIODevice::WriteOnly))
            file.write(*dataFile);
    }
    if (prepareFolder)
        prepareFolder(m_folder.path());
    m_window = std::make_unique<main_window::MainFrm>();
    m_window->show();
    if (!QTest::qWaitForWindowExposed(m_window.get()))
        qWarning("the main window was not exposed");
    settle();
}

MainWindowFixture::~MainWindowFixture()
{
    m_window.reset();
    toolkit::setTodayForTesting(std::nullopt);
    toolkit::setProgramFolderForTesting(std::nullopt);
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
