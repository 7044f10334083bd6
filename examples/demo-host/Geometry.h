#ifndef DEMOHOST_GEOMETRY_H
#define DEMOHOST_GEOMETRY_H

#include <QPointF>
#include <QString>
#include <QVector>

#include <optional>

// The plane geometry of the drawing commands. Angles are in degrees,
// counter-clockwise from the x axis.
namespace Velmora::Tarn::DemoHost::Geometry {

struct Circle
{
    QPointF center;
    double radius = 0;
};

// The point at distance and angle from origin.
QPointF polar(const QPointF& origin, double distance, double angle);
// The direction of to seen from from, in [0, 360).
double angleOf(const QPointF& from, const QPointF& to);
// angle brought into [0, 360).
double normalizedAngle(double angle);
double distanceToSegment(const QPointF& point, const QPointF& start, const QPointF& end);

// The circle whose diameter is the segment from a to b; none for a == b.
std::optional<Circle> circleOnDiameter(const QPointF& a, const QPointF& b);
// The circle through three points; none when they lie on one line.
std::optional<Circle> circleThrough(const QPointF& a, const QPointF& b, const QPointF& c);

// The corners of a regular polygon about center. Inscribed: its corners lie
// on the circle of that radius, the first at angle. Circumscribed: its sides
// touch that circle, the middle of the first side at angle.
QVector<QPointF> regularPolygon(const QPointF& center, int sides, double radius, double angle, bool circumscribed);

// A fillet of two lines: each line is trimmed (or extended) to the arc's
// tangent point, on the side of the point where it was picked.
struct Fillet
{
    QPointF firstStart, firstEnd;   // the first line, its end at the arc
    QPointF secondStart, secondEnd; // the second line, its end at the arc
    Circle arc;                     // radius 0: the lines meet in a corner
    double startAngle = 0, spanAngle = 0;
};
// Why there is none is said in why: parallel lines, or a radius too large
// for them.
std::optional<Fillet> fillet(const QPointF& a1, const QPointF& a2, const QPointF& pickA, const QPointF& b1,
    const QPointF& b2, const QPointF& pickB, double radius, QString* why);

} // namespace Velmora::Tarn::DemoHost::Geometry

#endif
