#include "Geometry.h"

#include <QLineF>

#include <algorithm>
#include <cmath>

namespace Velmora::Tarn::DemoHost::Geometry {

namespace {

const double pi = 3.14159265358979323846;
const double tiny = 1e-9;

double radians(double degrees)
{
    return degrees * pi / 180.0;
}

double dot(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

double cross(const QPointF& a, const QPointF& b)
{
    return a.x() * b.y() - a.y() * b.x();
}

QPointF unit(const QPointF& vector)
{
    const double length = std::hypot(vector.x(), vector.y());
    return length < tiny ? QPointF() : vector / length;
}

// One line of a fillet: its direction away from the corner, towards the
// picked side, and the end that stays.
struct Leg
{
    QPointF direction;
    QPointF keptEnd;
    double reach = 0; // how far the kept end lies from the corner
};

Leg legOf(const QPointF& corner, const QPointF& start, const QPointF& end, const QPointF& pick)
{
    QPointF direction = unit(end - start);
    if (dot(pick - corner, direction) < 0)
        direction = -direction;
    const double reachStart = dot(start - corner, direction);
    const double reachEnd = dot(end - corner, direction);
    return reachStart > reachEnd ? Leg{direction, start, reachStart} : Leg{direction, end, reachEnd};
}

} // namespace

QPointF polar(const QPointF& origin, double distance, double angle)
{
    return origin + QPointF(std::cos(radians(angle)), std::sin(radians(angle))) * distance;
}

double angleOf(const QPointF& from, const QPointF& to)
{
    return normalizedAngle(std::atan2(to.y() - from.y(), to.x() - from.x()) * 180.0 / pi);
}

double normalizedAngle(double angle)
{
    const double turned = std::fmod(angle, 360.0);
    return turned < 0 ? turned + 360.0 : turned;
}

double distanceToSegment(const QPointF& point, const QPointF& start, const QPointF& end)
{
    const QPointF along = end - start;
    const double squared = dot(along, along);
    const double t = squared < tiny ? 0 : std::clamp(dot(point - start, along) / squared, 0.0, 1.0);
    return QLineF(point, start + along * t).length();
}

std::optional<Circle> circleOnDiameter(const QPointF& a, const QPointF& b)
{
    const double diameter = QLineF(a, b).length();
    if (diameter < tiny)
        return std::nullopt;
    return Circle{(a + b) / 2, diameter / 2};
}

std::optional<Circle> circleThrough(const QPointF& a, const QPointF& b, const QPointF& c)
{
    const QPointF ab = b - a;
    const QPointF ac = c - a;
    const double d = 2 * cross(ab, ac);
    if (std::abs(d) < tiny)
        return std::nullopt;
    const double ab2 = dot(ab, ab);
    const double ac2 = dot(ac, ac);
    const QPointF center = a + QPointF(ac.y() * ab2 - ab.y() * ac2, ab.x() * ac2 - ac.x() * ab2) / d;
    return Circle{center, QLineF(center, a).length()};
}

QVector<QPointF> regularPolygon(const QPointF& center, int sides, double radius, double angle, bool circumscribed)
{
    const double step = 360.0 / sides;
    const double reach = circumscribed ? radius / std::cos(radians(step / 2)) : radius;
    const double first = circumscribed ? angle - step / 2 : angle;
    QVector<QPointF> corners;
    for (int i = 0; i < sides; ++i)
        corners.append(polar(center, reach, first + i * step));
    return corners;
}

std::optional<Fillet> fillet(const QPointF& a1, const QPointF& a2, const QPointF& pickA, const QPointF& b1,
    const QPointF& b2, const QPointF& pickB, double radius, QString* why)
{
    const QPointF da = a2 - a1;
    const QPointF db = b2 - b1;
    const double denominator = cross(da, db);
    if (std::abs(denominator) <= tiny * std::hypot(da.x(), da.y()) * std::hypot(db.x(), db.y())) {
        *why = QStringLiteral("the lines are parallel");
        return std::nullopt;
    }
    const QPointF corner = a1 + da * (cross(b1 - a1, db) / denominator);
    const Leg first = legOf(corner, a1, a2, pickA);
    const Leg second = legOf(corner, b1, b2, pickB);
    const double opening = std::acos(std::clamp(dot(first.direction, second.direction), -1.0, 1.0));
    const double tangent = radius / std::tan(opening / 2);
    if (tangent > first.reach + tiny || tangent > second.reach + tiny) {
        *why = QStringLiteral("the radius is too large for these lines");
        return std::nullopt;
    }
    Fillet result;
    result.firstStart = first.keptEnd;
    result.firstEnd = corner + first.direction * tangent;
    result.secondStart = second.keptEnd;
    result.secondEnd = corner + second.direction * tangent;
    if (radius > 0) {
        const QPointF bisector = unit(first.direction + second.direction);
        result.arc = Circle{corner + bisector * (radius / std::sin(opening / 2)), radius};
        result.startAngle = angleOf(result.arc.center, result.firstEnd);
        double span = angleOf(result.arc.center, result.secondEnd) - result.startAngle;
        if (span > 180)
            span -= 360;
        else if (span < -180)
            span += 360;
        result.spanAngle = span;
    }
    return result;
}

} // namespace Velmora::Tarn::DemoHost::Geometry
