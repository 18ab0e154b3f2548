#pragma once

#include "chart/chart_canvas.h"

#include <QWidget>

class QPainter;

namespace chart {

// The black chart area. It paints its fixed contents and then exactly what the curve routines
// recorded since the last clearing; painting reads state and changes none.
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
};

} // namespace chart
