#pragma once

#include <QSizeF>
#include <QWidget>

namespace toolkit {

// A top-level window laid out in twips. It tells its outer size (frame and title bar included, as
// the window manager draws them), moves itself in twips, and raises `platformPaint` whenever the
// platform asks for its surface to be painted again: first shown, widened, uncovered, restored.
// Repaints the program itself causes (a label's new text, a widget's update) do not raise it.
class Form : public QWidget
{
    Q_OBJECT

public:
    explicit Form(QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Outer size, and the screen's size, in twips.
    QSizeF outerSizeTwips() const;
    // The window manager's frame, left and right together, in twips (0 until it is known).
    double frameWidthTwips() const;
    static QSizeF screenSizeTwips();

    void moveToTwips(double left, double top);
    // Sets the outer width; the height stays as it is.
    void setOuterWidthTwips(double width);
    void setClientSizeTwips(double width, double height);

    // Places a child in twips of its parent's client area.
    static void place(QWidget *child, double left, double top, double width, double height);

protected:
    // The window's Paint event: the platform wants the window's surface painted again, in
    // `exposed` (in the client area's pixels; all of it when the platform named no part).
    virtual void platformPaint(const QRegion &exposed) { Q_UNUSED(exposed); }

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    QMargins frameMarginsPixels() const;

    bool m_watchingWindow = false;
    bool m_paintQueued = false;
    QRegion m_exposed; // what the platform's exposes since the last Paint event asked for
};

} // namespace toolkit
