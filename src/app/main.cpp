/*
 * Makes the application object first, then opens the splash and runs events.
 */
#include "app/start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app::startProgram();
    return app.exec();
}
