#include "chart/chart_area.h"

#include "chart/fixed_contents.h"
#include "toolkit/twips.h"

#include <QMouseEvent>
#include <QPainter>

namespace chart {

namespace {

QColor qColor(Rgb c)
{
    return QColor(c.r, c.g, c.b);
}

// A solid line one logical pixel wide, whatever the device pixel ratio: the curves stay as thick
// as on a plain screen and are drawn at the device's own resolution.
QPen pixelPen(const QPainter &painter, Rgb c)
{
    QPen pen(qColor(c));
    pen.setCosmetic(true);
    pen.setWidthF(painter.device()->devicePixelRatioF());
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

} // namespace

ChartArea::ChartArea(QWidget *parent) : QWidget(parent)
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
    const FixedContents &fixed = fixedContents();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(toolkit::rectFromTwips(0, 0, ChartAreaWidth, ChartAreaHeight), Qt::black);

    const FixedBlock &block = fixed.conditionDay;
    painter.fillRect(toolkit::rectFromTwips(block.left, block.top, block.width, block.height),
                     qColor(block.color));

    // The fixed lines run along pixel rows and columns: each fills the pixel it starts in.
    for (const FixedLine &line : fixed.lines) {
        const QRectF pixels(toolkit::pixelsFromTwips(line.x1), toolkit::pixelsFromTwips(line.y1),
                            toolkit::pixelsFromTwips(line.x2 - line.x1),
                            toolkit::pixelsFromTwips(line.y2 - line.y1));
        painter.fillRect(
            pixels.adjusted(0, 0, pixels.width() == 0 ? 1 : 0, pixels.height() == 0 ? 1 : 0),
            qColor(line.color));
    }

    painter.setFont(font);
    for (const FixedLabel &label : fixed.labels) {
        const QRect box = toolkit::rectFromTwips(label.left, label.top, label.width, label.height);
        if (label.opaque)
            painter.fillRect(box, Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label.text);
    }

    // A pen as wide as a logical pixel is centred on its path; shifting by half a device pixel less
    // than half a logical pixel makes a point cover the logical pixel it lies in, as on a plain
    // screen, whatever the ratio.
    const qreal ratio = painter.device()->devicePixelRatioF();
    const qreal shift = 0.5 - 0.5 / ratio;
    painter.translate(shift, shift);
    painter.scale(1.0 / toolkit::TwipsPerPixel, 1.0 / toolkit::TwipsPerPixel);
    for (const Stroke &stroke : record.strokes()) {
        painter.setPen(pixelPen(painter, stroke.color));
        // The point that starts a stroke is drawn, then the lines from it.
        painter.drawPoint(stroke.points.front());
        if (stroke.points.size() > 1)
            painter.drawPolyline(stroke.points.data(), static_cast<int>(stroke.points.size()));
    }
}

void ChartArea::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(painter, m_record, font());
}

void ChartArea::mouseMoveEvent(QMouseEvent *event)
{
    const QPointF at = event->position();
    emit pointerMoved(static_cast<float>(toolkit::twipsFromPixels(at.x())),
                      static_cast<float>(toolkit::twipsFromPixels(at.y())));
    QWidget::mouseMoveEvent(event);
}

} // namespace chart
