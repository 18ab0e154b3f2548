/*
 * Encodes pictures as the images of an ICO file. Each image becomes a bitmap of its own first:
 * header, palette for the depths of 8 bits or less, colour rows, then a one-bit mask. The file's
 * directory follows from the sizes of those finished blocks and is written ahead of them. Colours,
 * mask and palette choice share one cut-off for what counts as opaque, except that 32-bit images
 * treat any alpha above 0 as shown.
 */
#include "dib_writer.h"

#include <QtEndian>

#include <algorithm>
#include <climits>
#include <map>
#include <stdexcept>

namespace assets {

namespace {

constexpr int PixelsPerMetre = 3780; // 96 dots per inch

// Writes the low byte first whatever the host's byte order, and keeps just the low 16 bits of the
// value.
void put16(QByteArray &out, int value)
{
    char bytes[2];
    qToLittleEndian<quint16>(quint16(value), bytes);
    out.append(bytes, 2);
}

void put32(QByteArray &out, qint64 value)
{
    char bytes[4];
    qToLittleEndian<quint32>(quint32(value), bytes);
    out.append(bytes, 4);
}

// Rows are padded to a multiple of four bytes: 16 pixels at 1 bit need 2 bytes and take 4, 48
// pixels at 1 bit need 6 and take 8.
int rowBytes(int width, int bitsPerPixel)
{
    return (width * bitsPerPixel + 31) / 32 * 4;
}

// The fields add up to the 40 bytes stated in the first one. A positive height means the rows are
// stored from the bottom up, which is the order the row writers below use.
void putInfoHeader(QByteArray &out, int width, int height, int bitsPerPixel, int imageBytes)
{
    put32(out, 40);
    put32(out, width);
    put32(out, height);
    put16(out, 1);
    put16(out, bitsPerPixel);
    put32(out, 0); // no compression
    put32(out, imageBytes);
    put32(out, PixelsPerMetre);
    put32(out, PixelsPerMetre);
    put32(out, 0); // every colour of the bit depth
    put32(out, 0);
}

// Compares squared distances, at most 3 * 255 * 255 = 195075, which fits an int. On a tie the
// lower index wins, so the black entries that pad a palette are not chosen over the black at index
// 0.
int nearest(const std::vector<Rgb> &palette, Rgb c)
{
    int best = 0;
    int bestDistance = INT_MAX;
    for (int i = 0; i < int(palette.size()); ++i) {
        const int dr = palette[i].r - c.r, dg = palette[i].g - c.g, db = palette[i].b - c.b;
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

bool opaque(const Picture &art, int x, int y)
{
    return art.alpha(x, y) >= 128;
}

// The colour bits of one icon image, bottom row first.
QByteArray colourBits(const IconImage &image, const std::vector<Rgb> &palette)
{
    const Picture &art = image.art;
    const int bits = image.bitsPerPixel;
    QByteArray out;
    for (int y = art.height() - 1; y >= 0; --y) {
        // Zero-filled, so padding bytes and the colours of hidden pixels stay 0. Black matters
        // there: the mask keeps the screen and the colour is then combined with it by exclusive
        // or, so anything but black would show.
        QByteArray row(rowBytes(art.width(), bits), '\0');
        for (int x = 0; x < art.width(); ++x) {
            const Rgb c = art.pixel(x, y);
            const bool shown = bits == 32 ? art.alpha(x, y) != 0 : opaque(art, x, y);
            switch (bits) {
            case 4: {
                const int index = shown ? nearest(palette, c) : 0;
                // Two pixels share a byte, the left one in the high half: indices 5 and 3 give
                // 0x53.
                row[x / 2] = char(row[x / 2] | (x % 2 == 0 ? index << 4 : index));
                break;
            }
            case 8:
                row[x] = char(shown ? nearest(palette, c) : 0);
                break;
            case 24:
            case 32: {
                const int step = bits / 8;
                if (shown) {
                    row[x * step] = char(c.b);
                    row[x * step + 1] = char(c.g);
                    row[x * step + 2] = char(c.r);
                }
                if (bits == 32)
                    row[x * step + 3] = char(art.alpha(x, y));
                break;
            }
            }
        }
        out += row;
    }
    return out;
}

// The AND mask: a set bit lets the screen show through.
QByteArray maskBits(const IconImage &image)
{
    const Picture &art = image.art;
    QByteArray out;
    for (int y = art.height() - 1; y >= 0; --y) {
        QByteArray row(rowBytes(art.width(), 1), '\0');
        for (int x = 0; x < art.width(); ++x) {
            // This test must agree with the one in colourBits, or a hidden pixel could carry a
            // colour.
            const bool shown = image.bitsPerPixel == 32 ? art.alpha(x, y) != 0 : opaque(art, x, y);
            // The leftmost pixel is the top bit: x = 10 sets 0x20 in the second byte.
            if (!shown)
                row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
        }
        out += row;
    }
    return out;
}

QByteArray iconDib(const IconImage &image)
{
    const int bits = image.bitsPerPixel;
    if (bits != 4 && bits != 8 && bits != 24 && bits != 32)
        throw std::invalid_argument("icon images are 4, 8, 24 or 32 bits deep");
    std::vector<Rgb> palette;
    if (bits <= 8) {
        const int colours = 1 << bits;
        palette = image.palette.empty() ? paletteFor(image.art, colours) : image.palette;
        // Checked before the padding below, which would otherwise silently cut off surplus
        // colours.
        if (int(palette.size()) > colours)
            throw std::invalid_argument("palette larger than the bit depth allows");
        if (palette.empty() || !(palette.front() == Rgb{}))
            throw std::invalid_argument("an icon palette begins with black, the transparent's");
        // The header's colour count of 0 promises a full table, so 16 or 256 entries have to be
        // written.
        palette.resize(colours); // the unused entries stay black
    }
    // For 32 x 32 at 4 bits this gives 512 bytes of colour and 128 of mask; with the header and a
    // palette of 64 bytes the block has 744.
    const QByteArray colour = colourBits(image, palette);
    const QByteArray mask = maskBits(image);

    QByteArray out;
    // An icon's header counts the colour image and its mask together, one above the other.
    putInfoHeader(out, image.art.width(), image.art.height() * 2, bits,
                  colour.size() + mask.size());
    for (const Rgb &c : palette) {
        // Palette entries are stored blue, green, red and a zero byte.
        out.append(char(c.b));
        out.append(char(c.g));
        out.append(char(c.r));
        out.append('\0');
    }
    out += colour;
    out += mask;
    return out;
}

} // namespace

// The blocks are built first because the directory needs their sizes and offsets. An invalid image
// throws before any output exists.
QByteArray icoFile(const std::vector<IconImage> &images)
{
    std::vector<QByteArray> dibs;
    for (const IconImage &image : images)
        dibs.push_back(iconDib(image));

    QByteArray out;
    put16(out, 0);
    put16(out, 1); // icon
    put16(out, int(images.size()));
    // The blocks start after the 6-byte header and 16 bytes per directory entry: with eight images
    // the first lies at 134.
    qint64 offset = 6 + 16 * qint64(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const IconImage &image = images[i];
        out.append(char(image.art.width() % 256)); // 0 stands for 256
        out.append(char(image.art.height() % 256));
        out.append(char(image.bitsPerPixel == 4 ? 16 : 0));
        out.append('\0');
        put16(out, 1);
        put16(out, image.bitsPerPixel);
        put32(out, dibs[i].size());
        put32(out, offset);
        offset += dibs[i].size();
    }
    for (const QByteArray &dib : dibs)
        out += dib;
    return out;
}

// The order is part of the contract: mainWindowIcon picks colours by index, and iconDib wants
// black first.
std::vector<Rgb> windowsPalette16()
{
    return {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
            {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
            {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
            {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
}

std::vector<Rgb> paletteFor(const Picture &art, int count)
{
    struct Bin
    {
        int pixels = 0;
        long r = 0, g = 0, b = 0;
    };
    std::map<int, Bin> bins; // ordered by key, so equal counts fall in one order
    for (int y = 0; y < art.height(); ++y) {
        for (int x = 0; x < art.width(); ++x) {
            // Transparent pixels are written as index 0 whatever their colour, so they must not
            // claim palette places.
            if (!opaque(art, x, y))
                continue;
            const Rgb c = art.pixel(x, y);
            // The top five bits of each channel form the key: 200 and 207 share a bin, 208 falls
            // in the next.
            Bin &bin = bins[(c.r >> 3) << 10 | (c.g >> 3) << 5 | (c.b >> 3)];
            ++bin.pixels;
            bin.r += c.r;
            bin.g += c.g;
            bin.b += c.b;
        }
    }
    std::vector<std::pair<int, Bin>> ranked(bins.begin(), bins.end());
    std::stable_sort(ranked.begin(), ranked.end(), [](const auto &a, const auto &b) {
        return a.second.pixels > b.second.pixels;
    });
    std::vector<Rgb> palette{Rgb{}};
    for (const auto &entry : ranked) {
        if (int(palette.size()) == count)
            break;
        const Bin &bin = entry.second;
        // Rounded to the nearest: a sum of 401 over 2 pixels gives 201. A mean stays within its
        // bin's range, so two bins cannot yield the same colour.
        const auto mean = [&bin](long sum) {
            return std::uint8_t((sum + bin.pixels / 2) / bin.pixels);
        };
        const Rgb c{mean(bin.r), mean(bin.g), mean(bin.b)};
        // Black already holds the first place, so a bin whose mean is exactly black is skipped.
        if (!(c == Rgb{}))
            palette.push_back(c);
    }
    return palette;
}

} // namespace assets
