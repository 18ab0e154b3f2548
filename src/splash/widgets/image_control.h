#pragma once

#include "splash/widgets/pictures.h"

#include <QImage>
#include <QWidget>

namespace splash {

// An image control: its picture stretched to the control's rectangle. The control takes every
// click on its rectangle; `clicked` tells of a left-button press and release within it.
class ImageControl : public QWidget
{
    Q_OBJECT

public:
    explicit ImageControl(QWidget *parent = nullptr);

    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture.picture(); }

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The picture at the control's size in the screen's own pixels, made when either changes.
    const QPixmap &shown() { return m_picture.at(size(), devicePixelRatioF()); }

    ScaledPicture m_picture;
    bool m_pressed = false;
};

} // namespace splash
