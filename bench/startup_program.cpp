// The program's own start-up (app::startProgram, as src/app/main.cpp runs it) with a hook for
// the start-up benchmark: the splash window's first frame on screen stands for the user's click on
// its picture, and the main window's first frame on screen is reported ("painted" on standard
// output), after which it ends at once. Started by bench_startup, not by hand.

#include "first_frame.h"

#include "app/start_up.h"
#include "main_window/widgets/main_frm.h"
#include "splash/widgets/form2.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    new FirstFrameWatch([](QWidget *window) { return qobject_cast<splash::Form2 *>(window); },
                        [](QWidget *splash) {
                            // The click on the title picture.
                            static_cast<splash::Form2 *>(splash)->OpenMainWindow();
                        });
    new FirstFrameWatch(
        [](QWidget *window) { return qobject_cast<main_window::MainFrm *>(window); },
        [](QWidget *) { reportFirstFrame(); });
    app::startProgram();
    return app.exec();
}
