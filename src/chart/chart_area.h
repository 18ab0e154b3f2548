#pragma once

#include "chart/chart_canvas.h"

#include <QImage>
#include <QWidget>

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
    QImage m_curves; // what the record shows, at the screen's pixel ratio
    std::uint64_t m_layerGeneration = 0;
};

} // namespace chart
