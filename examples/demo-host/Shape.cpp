/*
 * Measures how far a point lies from a shape and writes a shape as one line of text. Both jobs
 * switch on the shape's kind, which decides the fields that count, so a new kind needs a case in
 * distanceTo, describe and kindName. The text is built up from formatNumber through formatPoint to
 * describe, so coordinates, lengths and angles are rounded alike.
 */
#include "Shape.h"

#include "Geometry.h"

#include <QLineF>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Velmora::Tarn::DemoHost {

namespace {

// Whether the direction of point seen from the arc's center lies within the arc.
bool arcCovers(const Shape& arc, const QPointF& point)
{
    const double direction = Geometry::angleOf(arc.center, point);
    // A negative span runs clockwise, so the sweep is measured from its far end: start 90 with
    // span -60 covers 30 to 90, and a point at 80 lies 50 into those 60 degrees.
    const double from = arc.spanAngle >= 0 ? arc.startAngle : arc.startAngle + arc.spanAngle;
    return Geometry::normalizedAngle(direction - from) <= std::abs(arc.spanAngle);
}

double distanceToOutline(const QVector<QPointF>& corners, const QPointF& point)
{
    double nearest = std::numeric_limits<double>::max();
    // The modulo closes the outline: with four corners, i = 3 pairs the last corner with the
    // first. An empty list leaves the largest double.
    for (int i = 0; i < corners.size(); ++i)
        nearest = std::min(nearest, Geometry::distanceToSegment(point, corners[i], corners[(i + 1) % corners.size()]));
    return nearest;
}

} // namespace

bool Shape::isClosed() const
{
    return kind == Kind::Circle || kind == Kind::Polygon || kind == Kind::Hatch;
}

double Shape::distanceTo(const QPointF& point) const
{
    switch (kind) {
    case Kind::Line:
        return Geometry::distanceToSegment(point, points.value(0), points.value(1));
    case Kind::Arc:
        // Outside the sweep the nearest point of an arc is one of its two ends; inside it, the
        // distance to the full circle holds for the arc too.
        if (!arcCovers(*this, point)) {
            return std::min(QLineF(point, Geometry::polar(center, radius, startAngle)).length(),
                QLineF(point, Geometry::polar(center, radius, startAngle + spanAngle)).length());
        }
        return std::abs(QLineF(center, point).length() - radius);
    case Kind::Circle:
        return std::abs(QLineF(center, point).length() - radius);
    case Kind::Polygon:
        return distanceToOutline(points, point);
    case Kind::Hatch:
        return points.isEmpty() ? std::abs(QLineF(center, point).length() - radius) : distanceToOutline(points, point);
    }
    return std::numeric_limits<double>::max();
}

QString Shape::describe() const
{
    QStringList fields = {QStringLiteral("shape %1 %2").arg(id).arg(kindName(kind)), QStringLiteral("layer=") + layer};
    QStringList corners;
    for (const QPointF& point : points)
        corners.append(formatPoint(point));
    switch (kind) {
    case Kind::Line:
        fields << QStringLiteral("from=") + formatPoint(points.value(0))
               << QStringLiteral("to=") + formatPoint(points.value(1));
        break;
    case Kind::Arc:
        fields << QStringLiteral("start=") + formatNumber(startAngle)
               << QStringLiteral("span=") + formatNumber(spanAngle);
        // An arc goes on into the circle's case so that center and radius follow its start and
        // span.
        Q_FALLTHROUGH();
    case Kind::Circle:
        fields << QStringLiteral("center=") + formatPoint(center) << QStringLiteral("radius=") + formatNumber(radius);
        break;
    case Kind::Polygon:
        fields << QStringLiteral("corners=") + corners.join(QLatin1Char(' '));
        break;
    case Kind::Hatch:
        fields << QStringLiteral("pattern=") + pattern << QStringLiteral("angle=") + formatNumber(angle)
               << QStringLiteral("spacing=") + formatNumber(spacing);
        if (points.isEmpty())
            fields << QStringLiteral("center=") + formatPoint(center)
                   << QStringLiteral("radius=") + formatNumber(radius);
        else
            fields << QStringLiteral("corners=") + corners.join(QLatin1Char(' '));
        break;
    }
    return fields.join(QLatin1Char(' '));
}

QString kindName(Shape::Kind kind)
{
    switch (kind) {
    case Shape::Kind::Line:
        return QStringLiteral("line");
    case Shape::Kind::Circle:
        return QStringLiteral("circle");
    case Shape::Kind::Arc:
        return QStringLiteral("arc");
    case Shape::Kind::Polygon:
        return QStringLiteral("polygon");
    case Shape::Kind::Hatch:
        return QStringLiteral("hatch");
    }
    return QString();
}

QString formatNumber(double value)
{
    QString text = QString::number(value, 'f', 3);
    // Three decimals are always there, so the stripping stops at the point at the latest: 100.000
    // shrinks to "100." and then to 100. A tiny negative such as -0.0001 ends as "-0" and is
    // returned as 0.
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    if (text.endsWith(QLatin1Char('.')))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

QString formatPoint(const QPointF& point)
{
    return formatNumber(point.x()) + QLatin1Char(',') + formatNumber(point.y());
}

} // namespace Velmora::Tarn::DemoHost
