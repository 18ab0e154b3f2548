#include "main_window/main_frm.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    auto *window = new main_window::MainFrm;
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
    return app.exec();
}
