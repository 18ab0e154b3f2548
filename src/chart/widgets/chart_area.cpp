#include "chart/widgets/chart_area.h"

#include "chart/rules/fixed_contents.h"
#include "toolkit/rules/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace chart {

namespace {

QColor qColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The curves, drawn into an image of the device's own pixels over what it shows. Each point and
// each line is drawn with a square pen as wide as a logical pixel: the point's block starts at the
// device pixel the point lies in, so the curves keep their thickness on any screen and take the
// finer positions of a dense one. Later strokes lie over earlier ones.
class CurveRasterizer
{
public:
    // Each block filled goes into `blocks`, clipped to the image.
    CurveRasterizer(QImage &image, qreal ratio, std::vector<QRect> &blocks)
        : m_scale(ratio / toolkit::TwipsPerPixel),
          m_pen(std::max(1, static_cast<int>(std::lround(ratio)))), m_width(image.width()),
          m_height(image.height()), m_bits(image.bits()), m_stride(image.bytesPerLine()),
          m_blocks(blocks)
    {}

    void draw(const Stroke &stroke)
    {
        m_color = qRgb(stroke.color.r, stroke.color.g, stroke.color.b);
        QPointF from = device(stroke.points.front());
        block(floorInt(from.x()), floorInt(from.y()), floorInt(from.y()));
        for (std::size_t i = 1; i < stroke.points.size(); ++i) {
            const QPointF to = device(stroke.points[i]);
            segment(from, to);
            from = to;
        }
        flush();
    }

private:
    QPointF device(QPointF twips) const { return twips * m_scale; }
    static int floorInt(double v) { return static_cast<int>(std::floor(v)); }

    // The pen's block swept down one column: columns x to x + pen - 1, rows top to bottom + pen
    // - 1.
    void block(int x, int top, int bottom)
    {
        const int x0 = std::max(x, 0), x1 = std::min(x + m_pen, m_width);
        const int y0 = std::max(top, 0), y1 = std::min(bottom + m_pen, m_height);
        if (x0 >= x1 || y0 >= y1)
            return; // wholly off the surface
        m_blocks.push_back(QRect(x0, y0, x1 - x0, y1 - y0));
        uchar *row = m_bits + std::ptrdiff_t(y0) * m_stride;
        for (int y = y0; y < y1; ++y, row += m_stride) {
            auto *line = reinterpret_cast<QRgb *>(row);
            std::fill(line + x0, line + x1, m_color);
        }
    }

    // Consecutive lines mostly stay in one column: their rows are gathered and filled once.
    void span(int column, int top, int bottom)
    {
        if (m_pending && column == m_column && top <= m_bottom + 1 && bottom >= m_top - 1) {
            m_top = std::min(m_top, top);
            m_bottom = std::max(m_bottom, bottom);
            return;
        }
        flush();
        m_pending = true;
        m_column = column;
        m_top = top;
        m_bottom = bottom;
    }

    void flush()
    {
        if (m_pending)
            block(m_column, m_top, m_bottom);
        m_pending = false;
    }

    void segment(QPointF a, QPointF b)
    {
        if (a.x() > b.x())
            std::swap(a, b);
        const int left = floorInt(a.x()), right = floorInt(b.x());
        const double dx = b.x() - a.x();
        if (left == right) {
            // Most lines stay inside one column: a line spans a twip, a device pixel several.
            // This is the loop below for that one column, where the line starts at a's height;
            // its end is worked as the loop works it, to the last bit, so both give one pixel.
            if (left < -m_pen || left > m_width)
                return;
            const double yb = dx > 0 ? a.y() + (b.y() - a.y()) * dx / dx : b.y();
            span(left, floorInt(std::min(a.y(), yb)), floorInt(std::max(a.y(), yb)));
            return;
        }
        const int first = std::max(left, -m_pen);
        const int last = std::min(right, m_width);
        for (int column = first; column <= last; ++column) {
            // The part of the segment inside this column.
            double ya = a.y(), yb = b.y();
            if (dx > 0) {
                const double xa = std::max(a.x(), double(column));
                const double xb = std::min(b.x(), double(column + 1));
                ya = a.y() + (b.y() - a.y()) * (xa - a.x()) / dx;
                yb = a.y() + (b.y() - a.y()) * (xb - a.x()) / dx;
            }
            span(column, floorInt(std::min(ya, yb)), floorInt(std::max(ya, yb)));
        }
    }

    const double m_scale;
    const int m_pen;
    const int m_width, m_height;
    uchar *const m_bits;
    const qsizetype m_stride;
    std::vector<QRect> &m_blocks;
    QRgb m_color = 0;
    bool m_pending = false;
    int m_column = 0, m_top = 0, m_bottom = 0;
};

void paintFixedContents(QPainter &painter, const QFont &font)
{
    const FixedContents &fixed = fixedContents();
    painter.fillRect(toolkit::rectFromTwips(0, 0, ChartAreaWidth, ChartAreaHeight), Qt::black);

    const FixedBlock &block = fixed.conditionDay;
    painter.fillRect(toolkit::rectFromTwips(block.left, block.top, block.width, block.height),
                     qColor(block.color));

    // The fixed lines run along pixel rows and columns: each fills the pixels from its start up to
    // its end, which it leaves out.
    for (const FixedLine &line : fixed.lines) {
        const QRectF pixels(toolkit::pixelsFromTwips(line.x1), toolkit::pixelsFromTwips(line.y1),
                            toolkit::pixelsFromTwips(line.x2 - line.x1),
                            toolkit::pixelsFromTwips(line.y2 - line.y1));
        painter.fillRect(
            pixels.adjusted(0, 0, pixels.width() == 0 ? 1 : 0, pixels.height() == 0 ? 1 : 0),
            qColor(line.color));
    }

    painter.setFont(font);
    painter.setPen(Qt::white);
    for (const FixedLabel &label : fixed.labels) {
        const QRect box = toolkit::rectFromTwips(label.left, label.top, label.width, label.height);
        if (label.opaque)
            painter.fillRect(box, Qt::black);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label.text);
    }
}

// The fixed contents in an opaque image of the device's own pixels.
QImage fixedImage(qreal ratio, const QFont &font)
{
    const QSize logical = toolkit::sizeFromTwips(ChartAreaWidth, ChartAreaHeight);
    QImage image(QSize(std::ceil(logical.width() * ratio), std::ceil(logical.height() * ratio)),
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::black);
    QPainter painter(&image);
    paintFixedContents(painter, font);
    return image;
}

// The fixed contents with the recorded curves over them, into `picture`. A picture made before
// from the same fixed contents differs from them only in the blocks that its curves filled, listed
// in `curveBlocks`: those are given back, and the blocks of the new curves take their place.
void compose(QImage &picture, std::vector<QRect> &curveBlocks, const QImage &fixed,
             const ChartRecord &record)
{
    if (picture.isNull() || picture.size() != fixed.size() || picture.format() != fixed.format()) {
        picture = fixed.copy();
    } else {
        const qsizetype stride = fixed.bytesPerLine();
        const uchar *from = fixed.constBits();
        uchar *to = picture.bits();
        for (const QRect &block : curveBlocks)
            for (int y = block.top(); y <= block.bottom(); ++y) {
                const qsizetype at = y * stride + block.left() * qsizetype(sizeof(QRgb));
                std::memcpy(to + at, from + at, block.width() * sizeof(QRgb));
            }
    }
    picture.setDevicePixelRatio(fixed.devicePixelRatio());
    curveBlocks.clear();
    CurveRasterizer rasterizer(picture, fixed.devicePixelRatio(), curveBlocks);
    for (const Stroke &stroke : record.strokes())
        rasterizer.draw(stroke);
}

} // namespace

ChartArea::ChartArea(QWidget *parent)
    // Lines left of x 0 or right of the area leave no mark; two pixels of room for the pen.
    : QWidget(parent),
      m_record(-2.0 * toolkit::TwipsPerPixel, ChartAreaWidth + 2.0 * toolkit::TwipsPerPixel)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void ChartArea::clear()
{
    m_record.clear();
    recordChanged();
}

void ChartArea::RepaintingCanvas::setPoint(float x, float y)
{
    m_area.m_record.setPoint(x, y);
    m_area.recordChanged();
}

void ChartArea::RepaintingCanvas::lineTo(float x, float y)
{
    m_area.m_record.lineTo(x, y);
    m_area.recordChanged();
}

// A chart draws tens of thousands of lines; one repaint asked for covers them all.
void ChartArea::recordChanged()
{
    if (!std::exchange(m_repaintAsked, true))
        update();
}

void ChartArea::paint(QPainter &painter, const ChartRecord &record, const QFont &font)
{
    QImage picture;
    std::vector<QRect> curveBlocks;
    compose(picture, curveBlocks, fixedImage(painter.device()->devicePixelRatioF(), font), record);
    painter.drawImage(QPointF(0, 0), picture);
}

void ChartArea::paintEvent(QPaintEvent *)
{
    // The fixed contents are drawn again only for another screen or font, the picture only when
    // something was drawn or cleared since; a paint is then one opaque copy.
    m_repaintAsked = false;
    const qreal ratio = devicePixelRatioF();
    const QFont labelFont = font();
    if (m_fixed.isNull() || m_fixed.devicePixelRatio() != ratio || m_fixedFont != labelFont) {
        m_fixed = fixedImage(ratio, labelFont);
        m_fixedFont = labelFont;
        m_picture = QImage();
    }
    if (m_picture.isNull() || m_pictureGeneration != m_record.generation()) {
        compose(m_picture, m_curveBlocks, m_fixed, m_record);
        m_pictureGeneration = m_record.generation();
    }
    QPainter painter(this);
    painter.drawImage(QPointF(0, 0), m_picture);
}

void ChartArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit pointerMoved(static_cast<float>(toolkit::twipsFromPixels(at.x())),
                      static_cast<float>(toolkit::twipsFromPixels(at.y())));
    QWidget::mouseMoveEvent(event);
}

} // namespace chart
