#ifndef DEMOHOST_DRAWING_H
#define DEMOHOST_DRAWING_H

#include "Shape.h"

#include <QList>
#include <QObject>

namespace Velmora::Tarn::DemoHost {

// A layer: what the shapes drawn on it look like.
struct Layer
{
    QString name;
    QString color;    // an SVG color name: "black", "darkblue"
    QString lineType; // "Continuous", "Dashed" or "Dotted"
    bool visible = true;

    // "Outline: color=black line type=Continuous visible=yes"
    QString describe() const;
};

// The model that the commands draw into: the shapes, in the order made,
// and the layers, one of them current. New shapes go on the current layer.
class Drawing : public QObject
{
    Q_OBJECT

public:
    Drawing();

    QList<Shape> shapes() const;
    const Shape* shape(int id) const;
    // Gives the shape the next id and the current layer; returns the id.
    int add(Shape shape);
    // Replaces the geometry of the shape of the same id; it keeps its layer.
    bool update(const Shape& shape);
    bool erase(int id);
    // The visible shape nearest to point within tolerance, -1 when none.
    int shapeAt(const QPointF& point, double tolerance) const;

    QList<Layer> layers() const;
    const Layer* layer(const QString& name) const;
    Layer currentLayer() const;
    // Adds the layer, or replaces the one of its name, and makes it current.
    void setCurrentLayer(const Layer& layer);

Q_SIGNALS:
    void shapeAdded(const Shape& shape);
    void shapeChanged(const Shape& shape);
    void shapeErased(const Shape& shape);
    // Any of the three above, or a layer changed the look of the shapes.
    void shapesChanged();
    void layersChanged();

private:
    QList<Shape> m_shapes;
    QList<Layer> m_layers;
    QString m_current;
    int m_lastId = 0;
};

} // namespace Velmora::Tarn::DemoHost

#endif
