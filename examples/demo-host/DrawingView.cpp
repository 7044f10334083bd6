#include "DrawingView.h"

#include "Drawing.h"
#include "ShapeItems.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace Velmora::Tarn::DemoHost {

namespace {

// A click this many pixels from a shape still picks it.
const double pickPixels = 6;
const double gridStep = 10;

QPointF eventPoint(const QMouseEvent* event)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return event->position();
#else
    return event->localPos();
#endif
}

} // namespace

QRectF DrawingView::sheet()
{
    return QRectF(0, 0, 210, 148);
}

DrawingView::DrawingView(Drawing& drawing, QWidget* parent)
    : QGraphicsView(parent)
    , m_drawing(drawing)
{
    setObjectName(QStringLiteral("drawingView"));
    setScene(new QGraphicsScene(this));
    setRenderHint(QPainter::Antialiasing);
    setBackgroundBrush(QColor(0xe8, 0xe8, 0xe4));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setMinimumSize(360, 260);
    connect(&drawing, &Drawing::shapesChanged, this, &DrawingView::redraw);
    redraw();
}

QPointF DrawingView::viewportPoint(const QPointF& point) const
{
    return viewportTransform().map(QPointF(point.x(), -point.y()));
}

double DrawingView::pickTolerance() const
{
    const double scale = transform().m11();
    return scale > 0 ? pickPixels / scale : pickPixels;
}

void DrawingView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QGraphicsView::mousePressEvent(event);
        return;
    }
    const QPointF scenePoint = viewportTransform().inverted().map(eventPoint(event));
    Q_EMIT clicked(QPointF(scenePoint.x(), -scenePoint.y()));
}

void DrawingView::resizeEvent(QResizeEvent* event)
{
    QGraphicsView::resizeEvent(event);
    const QRectF shown = sheet().adjusted(-4, -4, 4, 4);
    fitInView(QRectF(shown.left(), -shown.bottom(), shown.width(), shown.height()), Qt::KeepAspectRatio);
    Q_EMIT pickToleranceChanged(pickTolerance());
}

// The shapes are few: each change draws the scene anew.
void DrawingView::redraw()
{
    QGraphicsScene& shown = *scene();
    shown.clear();
    const QRectF paper = sheet();
    shown.setSceneRect(QRectF(paper.left(), -paper.bottom(), paper.width(), paper.height()).adjusted(-8, -8, 8, 8));
    shown.addRect(QRectF(paper.left(), -paper.bottom(), paper.width(), paper.height()), QPen(Qt::NoPen), Qt::white);
    QPen grid(QColor(0xdc, 0xe2, 0xea), 0);
    for (double x = paper.left(); x <= paper.right(); x += gridStep)
        shown.addLine(x, -paper.top(), x, -paper.bottom(), grid);
    for (double y = paper.top(); y <= paper.bottom(); y += gridStep)
        shown.addLine(paper.left(), -y, paper.right(), -y, grid);
    for (const DemoHost::Shape& shape : m_drawing.shapes()) {
        const Layer* layer = m_drawing.layer(shape.layer);
        if (layer && layer->visible)
            shown.addItem(newShapeItem(shape, *layer));
    }
}

} // namespace Velmora::Tarn::DemoHost
