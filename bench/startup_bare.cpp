// The baseline of the start-up benchmark: a bare Qt Widgets program that shows what the program
// shows, windows of the same kinds and sizes, with nothing in them but (unless started with
// "--no-label") one Korean label in the default font. A borderless window of the splash window's
// size first; on its first frame on screen it gives way to a framed window of the main window's
// size, whose first frame on screen is reported ("painted" on standard output), after which it
// ends at once. Started by bench_startup, not by hand.

#include "first_frame.h"

#include <QApplication>
#include <QLabel>

#include <cstring>

namespace {

constexpr auto SplashKind = "splash";

QWidget *mainWindow(bool label)
{
    auto *window = new QWidget;
    window->setWindowTitle(QStringLiteral("Bare"));
    window->setFixedSize(525, 520); // 7875 x 7800 twips
    if (label)
        (new QLabel(QStringLiteral("이름:"), window))->setGeometry(8, 8, 97, 17);
    return window;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const bool label = !(argc > 1 && std::strcmp(argv[1], "--no-label") == 0);

    new FirstFrameWatch([](QWidget *window) { return window->objectName() == SplashKind; },
                        [label](QWidget *splash) {
                            QGuiApplication::setQuitOnLastWindowClosed(false);
                            splash->close();
                            mainWindow(label)->show();
                            QGuiApplication::setQuitOnLastWindowClosed(true);
                        });
    new FirstFrameWatch([](QWidget *window) { return window->windowTitle() == u"Bare"; },
                        [](QWidget *) { reportFirstFrame(); });

    auto *splash = new QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint);
    splash->setObjectName(QLatin1String(SplashKind));
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setFixedSize(492, 334); // 7380 x 5010 twips
    splash->show();
    return app.exec();
}
