#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPointer>
#include <QWidget>

#include <cstdio>
#include <functional>
#include <utility>

// Runs `then` once, for the first window that `matches`, when that window has been painted for
// the first time and the frame has reached the window system: the painting pass, with the flush
// that ends it, is over, and a round trip to the window system has answered. It watches the
// whole application, so it may be made before the window is, and must be: a window can be painted
// while it is being shown.
class FirstFrameWatch : public QObject
{
public:
    FirstFrameWatch(std::function<bool(QWidget *)> matches, std::function<void(QWidget *)> then)
        : QObject(QCoreApplication::instance()), m_matches(std::move(matches)),
          m_then(std::move(then))
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_painted && watched->isWidgetType()) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->isWindow() && m_matches(window)) {
                m_painted = true;
                QMetaObject::invokeMethod(
                    this,
                    [this, painted = QPointer<QWidget>(window)] {
                        QGuiApplication::sync();
                        QCoreApplication::instance()->removeEventFilter(this);
                        if (painted)
                            std::exchange(m_then, {})(painted);
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<bool(QWidget *)> m_matches;
    std::function<void(QWidget *)> m_then;
    bool m_painted = false;
};

// What a start-up program tells the benchmark that started it once its main window is on screen;
// then it ends at once, since nothing after that is measured.
[[noreturn]] inline void reportFirstFrame()
{
    std::fputs("painted\n", stdout);
    std::fflush(stdout);
    std::_Exit(0);
}
