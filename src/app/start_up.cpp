/*
 * Sets the application's identity, then shows a splash window whose signal opens the main window.
 * The environment given to startProgram is moved through showSplash into the signal's handler,
 * which keeps it and makes the main window from it.
 */
#include "app/start_up.h"

#include "main_window/widgets/main_frm.h"
#include "splash/widgets/form2.h"
#include "splash/widgets/pictures.h"

#include <QApplication>

namespace app {

splash::Form2 *showSplash(toolkit::Environment environment)
{
    auto *splash = new splash::Form2;
    QObject::connect(splash, &splash::Form2::mainWindowWanted, splash,
                     [environment = std::move(environment)] {
                         // Runs the main window's start-up; it is on show when this returns.
                         auto *window = new main_window::MainFrm(environment);
                         // Nothing here keeps this pointer, so the window has to free itself when
                         // it is closed.
                         window->setAttribute(Qt::WA_DeleteOnClose);
                         window->show();
                     });
    splash->show();
    return splash;
}

splash::Form2 *startProgram(toolkit::Environment environment)
{
    QApplication::setApplicationName(QStringLiteral("Vosmaren"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0.0"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setWindowIcon(splash::programIcon());
    return showSplash(std::move(environment));
}

} // namespace app
