/*
 * Holds the shapes and layers in plain lists, searched by id or by name, and announces changes
 * through signals. Each change is complete in the lists before its signal goes out, so a slot that
 * reads the drawing sees the new state; the specific signal comes before shapesChanged.
 */
#include "Drawing.h"

namespace Velmora::Tarn::DemoHost {

QString Layer::describe() const
{
    // All four values go in with one arg() call, so a layer name that contains "%2" is not itself
    // filled in.
    return QStringLiteral("%1: color=%2 line type=%3 visible=%4")
        .arg(name, color, lineType, visible ? QStringLiteral("yes") : QStringLiteral("no"));
}

Drawing::Drawing()
    : m_layers({{QStringLiteral("Outline"), QStringLiteral("black"), QStringLiteral("Continuous")},
        {QStringLiteral("Construction"), QStringLiteral("gray"), QStringLiteral("Dashed")},
        {QStringLiteral("Dimensions"), QStringLiteral("darkblue"), QStringLiteral("Continuous")},
        {QStringLiteral("Hidden lines"), QStringLiteral("darkgray"), QStringLiteral("Dotted")}})
    , m_current(QStringLiteral("Outline"))
{
}

QList<Shape> Drawing::shapes() const
{
    return m_shapes;
}

// The pointer leads into m_shapes, so it should not be kept across a call that adds or erases
// shapes.
const Shape* Drawing::shape(int id) const
{
    for (const Shape& shape : m_shapes) {
        if (shape.id == id)
            return &shape;
    }
    return nullptr;
}

int Drawing::add(Shape shape)
{
    // Ids start at 1 and are not reused after an erase: after 1, 2 and an erased 2, the next is 3.
    shape.id = ++m_lastId;
    shape.layer = m_current;
    m_shapes.append(shape);
    Q_EMIT shapeAdded(shape);
    Q_EMIT shapesChanged();
    return shape.id;
}

bool Drawing::update(const Shape& shape)
{
    for (Shape& known : m_shapes) {
        if (known.id == shape.id) {
            const QString layer = known.layer;
            known = shape;
            known.layer = layer;
            Q_EMIT shapeChanged(known);
            Q_EMIT shapesChanged();
            return true;
        }
    }
    return false;
}

bool Drawing::erase(int id)
{
    for (int i = 0; i < m_shapes.size(); ++i) {
        if (m_shapes[i].id == id) {
            const Shape erased = m_shapes.takeAt(i);
            Q_EMIT shapeErased(erased);
            Q_EMIT shapesChanged();
            return true;
        }
    }
    return false;
}

int Drawing::shapeAt(const QPointF& point, double tolerance) const
{
    int nearest = -1;
    double best = tolerance;
    for (const Shape& shape : m_shapes) {
        const Layer* on = layer(shape.layer);
        // A shape whose layer is not found counts as visible.
        if (on && !on->visible)
            continue;
        const double distance = shape.distanceTo(point);
        // Starting from the tolerance makes it the limit, itself included. At equal distance the
        // shape made later wins.
        if (distance <= best) {
            best = distance;
            nearest = shape.id;
        }
    }
    return nearest;
}

QList<Layer> Drawing::layers() const
{
    return m_layers;
}

const Layer* Drawing::layer(const QString& name) const
{
    for (const Layer& layer : m_layers) {
        if (layer.name == name)
            return &layer;
    }
    return nullptr;
}

Layer Drawing::currentLayer() const
{
    // Relies on m_current naming a layer in the list, which the constructor and setCurrentLayer()
    // see to.
    return *layer(m_current);
}

void Drawing::setCurrentLayer(const Layer& layer)
{
    bool replaced = false;
    for (Layer& known : m_layers) {
        if (known.name == layer.name) {
            known = layer;
            replaced = true;
        }
    }
    if (!replaced)
        m_layers.append(layer);
    // Set after the list holds the layer and before the signals, because slots may ask for
    // currentLayer().
    m_current = layer.name;
    Q_EMIT layersChanged();
    Q_EMIT shapesChanged();
}

} // namespace Velmora::Tarn::DemoHost
