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

    painter.save();
    painter.scale(1.0 / toolkit::TwipsPerPixel, 1.0 / toolkit::TwipsPerPixel);
    for (const FixedLine &line : fixed.lines) {
        painter.setPen(pixelPen(painter, line.color));
        painter.drawLine(QPointF(line.x1, line.y1), QPointF(line.x2, line.y2));
    }
    painter.restore();

    painter.setFont(font);
    for (const FixedLabel &label : fixed.labels) {
        const QRect box = toolkit::rectFromTwips(label.left, label.top, label.width, label.height);
        if (label.opaque)
            painter.fillRect(box, Qt::black);
        painter.setPen(Qt::white);
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, label.text);
    }

    painter.scale(1.0 / toolkit::TwipsPerPixel, 1.0 / toolkit::TwipsPerPixel);
    for (const Stroke &stroke : record.strokes()) {
        painter.setPen(pixelPen(painter, stroke.color));
        if (stroke.points.size() == 1)
            painter.drawPoint(stroke.points.front());
        else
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
