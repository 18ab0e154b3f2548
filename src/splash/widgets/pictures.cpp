/*
 * Reads image files, holds the shared icon and caches a picture scaled for one size and pixel
 * ratio.
 */
#include "splash/widgets/pictures.h"

#include <QImageReader>

namespace splash {

QImage readPicture(const QString &path, const QByteArray &format)
{
    QImageReader reader(path, format);
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

const QIcon &programIcon()
{
    static const QIcon icon(QStringLiteral(":/icons/program.ico"));
    return icon;
}

const QPixmap &ScaledPicture::at(QSize size, qreal ratio)
{
    const QSize device = (QSizeF(size) * ratio).toSize();
    if (m_picture.isNull() || device.isEmpty()) {
        m_shown = QPixmap();
        return m_shown;
    }
    // The ratio is compared too: 100x100 at ratio 2 and 200x200 at ratio 1 both need 200x200
    // device pixels but must be drawn at different logical sizes.
    if (m_shown.size() != device || m_shown.devicePixelRatio() != ratio) {
        m_shown = QPixmap::fromImage(device == m_picture.size()
                                         ? m_picture
                                         : m_picture.scaled(device, Qt::IgnoreAspectRatio, m_mode));
        m_shown.setDevicePixelRatio(ratio);
    }
    return m_shown;
}

} // namespace splash
