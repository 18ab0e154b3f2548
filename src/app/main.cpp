#include "splash/form2.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vosmaren"));
    QApplication::setApplicationVersion(QStringLiteral("3.0.0.0"));
    QApplication::setOrganizationName(QStringLiteral("Velmora"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/program.ico")));
    // The splash window comes first; a click on its title picture opens the main window.
    auto *splash = new splash::Form2;
    splash->show();
    return app.exec();
}
