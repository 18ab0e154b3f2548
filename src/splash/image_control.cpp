/*
 * Shows one picture stretched over the whole widget, without keeping its proportions, and emits
 * clicked when a left press is released inside it.
 */
#include "splash/image_control.h"

#include <QMouseEvent>
#include <QPainter>

namespace splash {

ImageControl::ImageControl(QWidget *parent) : QWidget(parent) {}

void ImageControl::setPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void ImageControl::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), m_picture);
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
    // The button is tested first, so releasing another button leaves a held left press standing.
    if (event->button() != Qt::LeftButton || !std::exchange(m_pressed, false))
        return;
    if (rect().contains(event->position().toPoint()))
        emit clicked();
}

} // namespace splash
