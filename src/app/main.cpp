#include "splash/widgets/start_up.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    splash::startProgram();
    return app.exec();
}
