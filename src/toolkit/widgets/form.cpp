#include "toolkit/widgets/form.h"

#include "toolkit/rules/twips.h"

#include <QEvent>
#include <QExposeEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include <utility>

namespace toolkit {

Form::Form(QWidget *parent, Qt::WindowFlags flags) : QWidget(parent, flags) {}

QMargins Form::frameMarginsPixels() const
{
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

QSizeF Form::outerSizeTwips() const
{
    const QMargins m = frameMarginsPixels();
    return {twipsFromPixels(width() + m.left() + m.right()),
            twipsFromPixels(height() + m.top() + m.bottom())};
}

double Form::frameWidthTwips() const
{
    const QMargins m = frameMarginsPixels();
    return twipsFromPixels(m.left() + m.right());
}

QSizeF Form::screenSizeTwips()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QSize pixels = screen ? screen->size() : QSize(1024, 768);
    return {twipsFromPixels(pixels.width()), twipsFromPixels(pixels.height())};
}

void Form::moveToTwips(double left, double top)
{
    // move() places the frame's top-left corner, as a window's left and top edges are meant.
    move(roundedPixels(left), roundedPixels(top));
}

void Form::setOuterWidthTwips(double width)
{
    const QMargins m = frameMarginsPixels();
    setFixedWidth(roundedPixels(width) - m.left() - m.right());
}

void Form::setClientSizeTwips(double width, double height)
{
    setFixedSize(sizeFromTwips(width, height));
}

void Form::place(QWidget *child, double left, double top, double width, double height)
{
    child->setGeometry(rectFromTwips(left, top, width, height));
}

void Form::showEvent(QShowEvent *event)
{
    if (!m_watchingWindow && windowHandle()) {
        windowHandle()->installEventFilter(this);
        m_watchingWindow = true;
    }
    QWidget::showEvent(event);
}

bool Form::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == windowHandle() && event->type() == QEvent::Expose &&
        windowHandle()->isExposed()) {
        // Qt would have widgets look at their own paint events instead, but the window's Paint
        // event is about what the platform itself exposed.
        QT_WARNING_PUSH
        QT_WARNING_DISABLE_DEPRECATED
        const QRegion &region = static_cast<QExposeEvent *>(event)->region();
        QT_WARNING_POP
        m_exposed += region.isEmpty() ? QRegion(rect()) : region;
        if (!m_paintQueued) {
            // Coalesce the platform's expose events and answer them once the event at hand is
            // done, so that a message box opened by the paint never runs inside the platform's
            // delivery.
            m_paintQueued = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_paintQueued = false;
                    platformPaint(std::exchange(m_exposed, {}));
                },
                Qt::QueuedConnection);
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace toolkit
