#include "splash/widgets/start_up.h"

#include "splash/widgets/form2.h"
#include "splash/widgets/pictures.h"

#include <QApplication>

namespace splash {

Form2 *startProgram()
{
    QApplication::setApplicationName(QStringLiteral("Vosmaren"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0.0"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setWindowIcon(programIcon());
    // The splash window comes first; a click on its title picture opens the main window.
    auto *splash = new Form2;
    splash->show();
    return splash;
}

} // namespace splash
