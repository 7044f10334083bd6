#ifndef DEMOHOST_DRAWINGVIEW_H
#define DEMOHOST_DRAWINGVIEW_H

#include <QGraphicsView>

namespace Velmora::Tarn::DemoHost {

class Drawing;

// The plan view of the drawing: the sheet, fitted to the view, and its
// shapes. A left click gives the point under the mouse, in drawing units.
class DrawingView : public QGraphicsView
{
    Q_OBJECT

public:
    // The sheet: what the view shows, in drawing units.
    static QRectF sheet();

    explicit DrawingView(Drawing& drawing, QWidget* parent = nullptr);

    // Where the point of the drawing shows in the viewport.
    QPointF viewportPoint(const QPointF& point) const;
    // How far in drawing units a click may miss a shape and still pick it.
    double pickTolerance() const;

Q_SIGNALS:
    void clicked(const QPointF& point);
    void pickToleranceChanged(double tolerance);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void redraw();

    Drawing& m_drawing;
};

} // namespace Velmora::Tarn::DemoHost

#endif
