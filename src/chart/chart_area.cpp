#include "chart/chart_area.h"

#include "chart/fixed_contents.h"
#include "toolkit/twips.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace chart {

namespace {

QColor qColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// The curves, drawn into an image of the device's own pixels, transparent where no curve is.
// Each point and each line is drawn with a square pen as wide as a logical pixel: the point's
// block starts at the device pixel the point lies in, so the curves keep their thickness on any
// screen and take the finer positions of a dense one. Later strokes lie over earlier ones.
class CurveRasterizer
{
public:
    CurveRasterizer(QImage &layer, qreal ratio)
        : m_scale(ratio / toolkit::TwipsPerPixel),
          m_pen(std::max(1, static_cast<int>(std::lround(ratio)))), m_width(layer.width()),
          m_height(layer.height()), m_bits(layer.bits()), m_stride(layer.bytesPerLine())
    {}

    void draw(const Stroke &stroke)
    {
        m_color = qRgb(stroke.color.r, stroke.color.g, stroke.color.b);
        const QPointF first = device(stroke.points.front());
        block(floorInt(first.x()), floorInt(first.y()), floorInt(first.y()));
        for (std::size_t i = 1; i < stroke.points.size(); ++i)
            segment(device(stroke.points[i - 1]), device(stroke.points[i]));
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
        const int first = std::max(floorInt(a.x()), -m_pen);
        const int last = std::min(floorInt(b.x()), m_width);
        const double dx = b.x() - a.x();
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
    QRgb m_color = 0;
    bool m_pending = false;
    int m_column = 0, m_top = 0, m_bottom = 0;
};

QImage curveLayer(const ChartRecord &record, qreal ratio)
{
    const QSize logical = toolkit::sizeFromTwips(ChartAreaWidth, ChartAreaHeight);
    QImage layer(QSize(std::ceil(logical.width() * ratio), std::ceil(logical.height() * ratio)),
                 QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    CurveRasterizer rasterizer(layer, ratio);
    for (const Stroke &stroke : record.strokes())
        rasterizer.draw(stroke);
    return layer;
}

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

} // namespace

ChartArea::ChartArea(QWidget *parent)
    : QWidget(parent), m_record(-2.0 * toolkit::TwipsPerPixel) // lines left of x 0 leave no mark
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setFocusPolicy(Qt::TabFocus);
}

void ChartArea::clear()
{
    m_record.clear();
    update();
}

void ChartArea::paint(QPainter &painter, const ChartRecord &record, const QFont &font)
{
    paintFixedContents(painter, font);
    painter.drawImage(QPointF(0, 0), curveLayer(record, painter.device()->devicePixelRatioF()));
}

void ChartArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintFixedContents(painter, font());
    // The curves' image is made again only when something was drawn or the screen changed.
    const qreal ratio = devicePixelRatioF();
    if (m_layerGeneration != m_record.generation() || m_curves.devicePixelRatio() != ratio ||
        m_curves.isNull()) {
        m_curves = curveLayer(m_record, ratio);
        m_layerGeneration = m_record.generation();
    }
    painter.drawImage(QPointF(0, 0), m_curves);
}

void ChartArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit pointerMoved(static_cast<float>(toolkit::twipsFromPixels(at.x())),
                      static_cast<float>(toolkit::twipsFromPixels(at.y())));
    QWidget::mouseMoveEvent(event);
}

} // namespace chart
