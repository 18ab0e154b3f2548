#pragma once

#include <QByteArray>
#include <QIcon>
#include <QImage>
#include <QPixmap>

namespace splash {

// Reads the picture at `path` in the given format ("bmp", "jpeg", "ico"). The format is taken as
// given: no image plugin is loaded to guess it, and only the one that reads it (none for a
// bitmap, which Qt reads itself) is loaded at all.
QImage readPicture(const QString &path, const QByteArray &format);

// The program's icon, with every image its file holds: decoded once, for the application and the
// splash window alike.
const QIcon &programIcon();

// A picture and the pixmap that shows it at one size on one kind of screen: scaled once to the
// device pixels of that size, so that painting only copies it.
class ScaledPicture
{
public:
    ScaledPicture() = default;
    explicit ScaledPicture(QImage picture, Qt::TransformationMode mode = Qt::SmoothTransformation)
        : m_picture(std::move(picture)), m_mode(mode)
    {}

    const QImage &picture() const { return m_picture; }

    // The picture at `size` logical pixels on a screen of `ratio` device pixels to one; made
    // again only when the size or the ratio differs from the last one asked for.
    const QPixmap &at(QSize size, qreal ratio);

private:
    QImage m_picture;
    Qt::TransformationMode m_mode = Qt::SmoothTransformation;
    QPixmap m_shown;
};

} // namespace splash
