// Draws the program's pictures and icons and writes them into a folder:
//   vosmaren_asset_generator <output folder> [<font folder>]
// The output is the same, byte for byte, on every run; the committed files under assets/ are its
// output, and a test checks that they still are.

#include "artwork.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>

#include <cstdio>

namespace {

// Debian's fonts-dejavu-core ships these.
const QString DefaultFontFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu");

QRawFont loadFont(const QString &folder, const QString &file, double pixelSize)
{
    const QString path = QDir(folder).filePath(file);
    // No hinting: the outlines are the font's design, whatever the machine's font settings say.
    QRawFont font(path, pixelSize, QFont::PreferNoHinting);
    if (!font.isValid())
        throw std::runtime_error("cannot load the font " + path.toStdString());
    return font;
}

// The image in a file format Qt writes (BMP: 24 bits, bottom-up, uncompressed), at 96 dots per
// inch; `quality` as QImageWriter takes it.
QByteArray encoded(QImage image, const char *format, int quality = -1)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    writer.setQuality(quality);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    if (!writer.write(image))
        throw std::runtime_error(std::string("cannot encode a picture as ") + format + ": " +
                                 writer.errorString().toStdString());
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

} // namespace

int main(int argc, char *argv[])
{
    // The generator shows nothing; it needs the platform only for its fonts.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2 || args.size() > 3) {
        std::fprintf(stderr, "usage: %s <output folder> [<font folder>]\n", argv[0]);
        return 2;
    }
    const QDir out(args.at(1));
    const QString fonts = args.size() == 3 ? args.at(2) : DefaultFontFolder;
    try {
        const assets::Lettering lettering{
            loadFont(fonts, QStringLiteral("DejaVuSerif.ttf"), 38),
            loadFont(fonts, QStringLiteral("DejaVuSans-Bold.ttf"), 64),
            loadFont(fonts, QStringLiteral("DejaVuSerif-Bold.ttf"), 46),
        };
        writeFile(out.filePath(QStringLiteral("images/title.bmp")),
                  encoded(assets::titlePicture(lettering).toImage(), "bmp"));
        writeFile(out.filePath(QStringLiteral("images/background.bmp")),
                  encoded(assets::backgroundPicture(lettering).toImage(), "bmp"));
        writeFile(out.filePath(QStringLiteral("images/logo.jpg")),
                  encoded(assets::logoPicture(lettering), "jpeg", 92));
        writeFile(out.filePath(QStringLiteral("icons/program.ico")),
                  assets::icoFile(assets::programIcon()));
        writeFile(out.filePath(QStringLiteral("icons/main_window.ico")),
                  assets::icoFile(assets::mainWindowIcon()));
    } catch (const std::exception &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
