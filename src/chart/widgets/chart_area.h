#pragma once

#include "chart/rules/chart_canvas.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <vector>

class QPainter;

namespace chart {

// The black chart area. It paints its fixed contents and then exactly what the curve routines
// recorded since the last clearing; painting reads the record and changes none of it.
class ChartArea : public QWidget
{
    Q_OBJECT

public:
    explicit ChartArea(QWidget *parent = nullptr);

    ChartCanvas &canvas() { return m_record; }
    const ChartRecord &record() const { return m_record; }
    // Removes every curve; the fixed contents stay.
    void clear();

    // Paints the area at 15 twips a logical pixel, with `font` for the scale labels.
    static void paint(QPainter &painter, const ChartRecord &record, const QFont &font);

signals:
    // The pointer moved over the area; x and y in twips of the drawing surface.
    void pointerMoved(float x, float y);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    ChartRecord m_record;
    // What a paint shows, at the screen's pixel ratio: the fixed contents in the widget's font,
    // and the picture, they with the curves of the record's generation over them; the curves fill
    // the listed blocks of device pixels.
    QImage m_fixed;
    QFont m_fixedFont;
    QImage m_picture;
    std::vector<QRect> m_curveBlocks;
    std::uint64_t m_pictureGeneration = 0;
};

} // namespace chart
