#ifndef DEMOHOST_SHAPE_H
#define DEMOHOST_SHAPE_H

#include <QPointF>
#include <QString>
#include <QVector>

namespace Velmora::Tarn::DemoHost {

// One shape of the drawing, in drawing units (millimetres, y up). Which
// fields a shape uses depends on its kind.
struct Shape
{
    enum class Kind {
        Line,
        Circle,
        Arc,
        Polygon,
        Hatch
    };

    int id = 0;
    Kind kind = Kind::Line;
    QString layer;
    QVector<QPointF> points; // line: start and end; polygon, and hatch of a polygon: the corners
    QPointF center;          // circle, arc, and hatch of a circle
    double radius = 0;
    double startAngle = 0; // arc: degrees, counter-clockwise from the x axis
    double spanAngle = 0;  // arc: degrees, counter-clockwise when positive
    QString pattern;       // hatch: "Lines", "Cross" or "Solid"
    double angle = 0;      // hatch: of its lines, in degrees
    double spacing = 0;    // hatch: between its lines

    // A circle, a polygon or a hatch: something a hatch can fill.
    bool isClosed() const;
    // The shortest distance from point to the shape's outline (a hatch: to its boundary).
    double distanceTo(const QPointF& point) const;
    // "shape 3 circle layer=Outline center=50,40 radius=20"
    QString describe() const;
};

// "line", "circle", "arc", "polygon", "hatch"
QString kindName(Shape::Kind kind);
// A coordinate or a length as the log and the command line write it: at
// most three decimals, no trailing zeros.
QString formatNumber(double value);
// "x,y"
QString formatPoint(const QPointF& point);

} // namespace Velmora::Tarn::DemoHost

#endif
