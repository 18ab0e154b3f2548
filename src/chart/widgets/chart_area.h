#pragma once

#include "chart/rules/chart_canvas.h"

#include <QImage>
#include <QRect>
#include <QWidget>

#include <vector>

class QPainter;

namespace chart {

// The black chart area. It paints its fixed contents and then exactly what the curve routines
// recorded since the last clearing; painting reads the record and changes none of it. Whatever
// changes the record asks for the area's repaint.
class ChartArea : public QWidget
{
    Q_OBJECT

public:
    explicit ChartArea(QWidget *parent = nullptr);

    // What the curve routines draw on: the record.
    ChartCanvas &canvas() { return m_canvas; }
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
    // Hands each drawing operation on to the record and asks for one repaint until the next paint.
    class RepaintingCanvas final : public ChartCanvas
    {
    public:
        explicit RepaintingCanvas(ChartArea &area) : m_area(area) {}
        void setForeColor(Rgb color) override { m_area.m_record.setForeColor(color); }
        void setPoint(float x, float y) override;
        void lineTo(float x, float y) override;
        double firstVisibleX() const override { return m_area.m_record.firstVisibleX(); }
        double lastVisibleX() const override { return m_area.m_record.lastVisibleX(); }

    private:
        ChartArea &m_area;
    };

    void recordChanged();

    ChartRecord m_record;
    RepaintingCanvas m_canvas{*this};
    bool m_repaintAsked = false;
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
