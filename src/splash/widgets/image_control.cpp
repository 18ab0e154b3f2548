/*
 * Shows a picture stretched over the widget and reports left clicks on it. Resizing and painting
 * both go through one cached pixmap, so whichever comes first after a change rebuilds it.
 */
#include "splash/widgets/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace splash {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = ScaledPicture(picture);
    update();
}

// The picture is scaled here, when the control takes its size, so that painting only copies it.
void ImageControl::resizeEvent(QResizeEvent *event)
{
    shown();
    QWidget::resizeEvent(event);
}

void ImageControl::paintEvent(QPaintEvent *)
{
    const QPixmap &pixmap = shown();
    if (pixmap.isNull())
        return;
    QPainter painter(this);
    painter.drawPixmap(QPoint(0, 0), pixmap);
}

void ImageControl::mousePressEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        m_pressed = true;
    event->accept();
}

void ImageControl::mouseReleaseEvent(QMouseEvent *event)
{
    event->accept();
    // Another button's release leaves the pressed state alone; a left release clears it even
    // outside the rectangle, so no later release counts without a new press.
    if (event->button() != Qt::LeftButton || !std::exchange(m_pressed, false))
        return;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace splash
