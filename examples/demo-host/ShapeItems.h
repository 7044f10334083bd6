#ifndef DEMOHOST_SHAPEITEMS_H
#define DEMOHOST_SHAPEITEMS_H

class QGraphicsItem;

namespace Velmora::Tarn::DemoHost {

struct Layer;
struct Shape;

// The graphics item that draws the shape in the look of its layer, in
// scene coordinates: x as in the drawing, y turned down.
QGraphicsItem* newShapeItem(const Shape& shape, const Layer& layer);

} // namespace Velmora::Tarn::DemoHost

#endif
