/*
 * Turns a shape and its layer into a new graphics item in scene coordinates. Points pass through
 * toScene, which flips y; hatch angles are negated to match, while arc angles go to Qt unchanged.
 * A hatch becomes a clipping item without an outline, and the other kinds become a single path
 * item with the layer's pen. Nothing here adds the item to a scene, so that is left to the caller.
 */
#include "ShapeItems.h"

#include "Drawing.h"
#include "Geometry.h"

#include <QBrush>
#include <QGraphicsPathItem>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

#include <cmath>

namespace Velmora::Tarn::DemoHost {

namespace {

QPointF toScene(const QPointF& point)
{
    return QPointF(point.x(), -point.y());
}

QPen penOf(const Layer& layer)
{
    QPen pen(QColor(layer.color), 1.6);
    // A cosmetic pen keeps its width on screen however far the view is zoomed.
    pen.setCosmetic(true);
    if (layer.lineType == QLatin1String("Dashed"))
        pen.setStyle(Qt::DashLine);
    else if (layer.lineType == QLatin1String("Dotted"))
        pen.setStyle(Qt::DotLine);
    return pen;
}

QPainterPath outline(const Shape& shape)
{
    QPainterPath path;
    // A shape without corners is drawn as a circle from center and radius, which also serves the
    // hatch of a circle.
    if (shape.points.isEmpty()) {
        path.addEllipse(toScene(shape.center), shape.radius, shape.radius);
        return path;
    }
    QPolygonF corners;
    for (const QPointF& point : shape.points)
        corners.append(toScene(point));
    path.addPolygon(corners);
    path.closeSubpath();
    return path;
}

// Parallel lines at angle, spacing apart, across rect.
void addHatchLines(QPainterPath& path, const QRectF& rect, double angle, double spacing)
{
    const QPointF middle = rect.center();
    // Half the diagonal reaches the corners at whatever angle the lines run. A 30 by 40 rectangle
    // with spacing 5 gives 25 + 5 = 30, so the offsets run from -30 to 30 in 13 lines.
    const double reach = std::hypot(rect.width(), rect.height()) / 2 + spacing;
    // In the scene y runs down, so the drawing's angle turns the other way.
    const QPointF along = Geometry::polar(QPointF(), reach, -angle);
    const QPointF across = Geometry::polar(QPointF(), 1, -angle - 90);
    for (double offset = -reach; offset <= reach; offset += spacing) {
        path.moveTo(middle + across * offset - along);
        path.lineTo(middle + across * offset + along);
    }
}

QGraphicsItem* newHatchItem(const Shape& shape, const Layer& layer)
{
    const QPainterPath boundary = outline(shape);
    // The boundary clips its lines.
    auto* clip = new QGraphicsPathItem(boundary);
    clip->setPen(Qt::NoPen);
    clip->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    const QColor color(layer.color);
    if (shape.pattern == QLatin1String("Solid")) {
        clip->setBrush(color.lighter(160));
        return clip;
    }
    QPainterPath lines;
    addHatchLines(lines, boundary.boundingRect(), shape.angle, shape.spacing);
    if (shape.pattern == QLatin1String("Cross"))
        addHatchLines(lines, boundary.boundingRect(), shape.angle + 90, shape.spacing);
    QPen pen(color, 0.8);
    pen.setCosmetic(true);
    // As a child of clip the lines are cut at the boundary and deleted with it. Both items stay at
    // position 0,0, so their paths share coordinates.
    auto* hatch = new QGraphicsPathItem(lines, clip);
    hatch->setPen(pen);
    return clip;
}

} // namespace

QGraphicsItem* newShapeItem(const Shape& shape, const Layer& layer)
{
    QPainterPath path;
    switch (shape.kind) {
    case Shape::Kind::Hatch:
        return newHatchItem(shape, layer);
    case Shape::Kind::Line:
        path.moveTo(toScene(shape.points.value(0)));
        path.lineTo(toScene(shape.points.value(1)));
        break;
    case Shape::Kind::Arc: {
        const QRectF box(
            toScene(shape.center) - QPointF(shape.radius, shape.radius), QSizeF(2 * shape.radius, 2 * shape.radius));
        // Without this move, arcTo would first draw a line from the path's origin to the start of
        // the arc.
        path.arcMoveTo(box, shape.startAngle);
        path.arcTo(box, shape.startAngle, shape.spanAngle);
        break;
    }
    case Shape::Kind::Circle:
    case Shape::Kind::Polygon:
        path = outline(shape);
        break;
    }
    auto* item = new QGraphicsPathItem(path);
    item->setPen(penOf(layer));
    return item;
}

} // namespace Velmora::Tarn::DemoHost
