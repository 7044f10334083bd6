// The commands that draw new shapes from points and measures. Each knows
// the parameters of its sample template by their luid.
#include "CommandHandlers.h"

#include "Drawing.h"
#include "Geometry.h"

#include <QLineF>

namespace Velmora::Tarn::DemoHost::Handlers {

namespace {

// Id and layer are left alone here, because Drawing::add() sets both.
Shape polygonShape(const QVector<QPointF>& corners)
{
    Shape shape;
    shape.kind = Shape::Kind::Polygon;
    shape.points = corners;
    return shape;
}

Shape circleShape(const Geometry::Circle& circle)
{
    Shape shape;
    shape.kind = Shape::Kind::Circle;
    shape.center = circle.center;
    shape.radius = circle.radius;
    return shape;
}

// Start point (1), end point (2, the trigger), next segment (3): each end
// point draws a segment, and the next one starts there.
class Line : public CommandHandler
{
public:
    // Changes the answers as well as the drawing. After a segment from (0,0) to (10,0) the start
    // point becomes (10,0), so a walk that returns to the end point needs only that one new
    // answer.
    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        Shape shape;
        shape.points = {answers.value(1).point, answers.value(2).point};
        // QPointF compares approximately, so points that differ only by rounding count as the
        // same.
        if (shape.points[0] == shape.points[1]) {
            problem = QStringLiteral("the end point is the start point");
            return false;
        }
        drawing.add(shape);
        answers[1].point = shape.points[1];
        return true;
    }
};

// First corner (1), opposite corner (2).
class Rectangle : public CommandHandler
{
public:
    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        const QPointF a = answers.value(1).point;
        const QPointF c = answers.value(2).point;
        // A shared x or y leaves no width or no height, as with (2,1) and (2,5).
        if (a.x() == c.x() || a.y() == c.y()) {
            problem = QStringLiteral("the corners make no rectangle");
            return false;
        }
        // The corners go round in order, so that the outline does not cross itself: (0,0) and
        // (4,3) give (0,0), (4,0), (4,3), (0,3).
        drawing.add(polygonShape({a, QPointF(c.x(), a.y()), c, QPointF(a.x(), c.y())}));
        return true;
    }
};

// Sides (1), center (2), fit (3: "Inscribed" or "Circumscribed"), radius
// (4). A radius given by a point turns the polygon towards it; a typed one
// stands the polygon upright.
class Polygon : public CommandHandler
{
public:
    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        const double sides = answers.value(1).value;
        const Answer radius = answers.value(4);
        // The answer is a double, so the cast finds fractions: 5.5 becomes 5, differs and is
        // refused, while 6.0 passes.
        if (sides < 3 || sides != int(sides)) {
            problem = QStringLiteral("a polygon has a whole number of sides, 3 or more");
            return false;
        }
        if (radius.value <= 0) {
            problem = QStringLiteral("the radius is not positive");
            return false;
        }
        const QPointF center = answers.value(2).point;
        // The length comes from radius.value in both cases; a point adds only the direction.
        const double angle = radius.hasPoint ? Geometry::angleOf(center, radius.point) : 90.0;
        // Any other text, an empty one included, counts as inscribed.
        const bool circumscribed = answers.value(3).text == QLatin1String("Circumscribed");
        drawing.add(polygonShape(Geometry::regularPolygon(center, int(sides), radius.value, angle, circumscribed)));
        return true;
    }
};

// Method (1); "Center and radius": center (2) and radius (3); "Two
// points": the ends of a diameter (4, 5); "Three points": three points on
// the circle (4, 5, 6).
class Circle : public CommandHandler
{
public:
    // The walk calls this with the answers so far, so the method has to be answered before the
    // parameters that depend on it; until then 2 to 6 are passed over. "Two points" asks for 4 and
    // 5 and skips 2, 3 and 6.
    bool asks(int luid, const Answers& answers) const override
    {
        const QString method = answers.value(1).text;
        if (luid == 2 || luid == 3)
            return method == QLatin1String("Center and radius");
        if (luid == 4 || luid == 5)
            return method == QLatin1String("Two points") || method == QLatin1String("Three points");
        if (luid == 6)
            return method == QLatin1String("Three points");
        return true;
    }

    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        const QString method = answers.value(1).text;
        // Stays empty for a radius of zero or less, so that such input ends in the refusal below
        // and nothing is drawn.
        std::optional<Geometry::Circle> circle;
        if (method == QLatin1String("Center and radius")) {
            if (answers.value(3).value > 0)
                circle = Geometry::Circle{answers.value(2).point, answers.value(3).value};
        } else if (method == QLatin1String("Two points")) {
            circle = Geometry::circleOnDiameter(answers.value(4).point, answers.value(5).point);
        } else {
            // Taken for any method text not matched above, so a new method needs a branch here as
            // well as in asks().
            circle = Geometry::circleThrough(answers.value(4).point, answers.value(5).point, answers.value(6).point);
        }
        if (!circle) {
            problem = QStringLiteral("these give no circle");
            return false;
        }
        drawing.add(circleShape(*circle));
        return true;
    }
};

// Start point (1), center (2), included angle (3), counter-clockwise.
class Arc : public CommandHandler
{
public:
    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        Shape shape;
        shape.kind = Shape::Kind::Arc;
        shape.center = answers.value(2).point;
        // The start point gives both radius and start angle: center (0,0) and start (3,4) make a
        // radius of 5.
        shape.radius = QLineF(shape.center, answers.value(1).point).length();
        shape.startAngle = Geometry::angleOf(shape.center, answers.value(1).point);
        shape.spanAngle = answers.value(3).value;
        // A start point on the center gives radius 0 and no direction to start from. Only a span
        // of exactly 0 is refused; a negative one goes through.
        if (shape.radius <= 0 || shape.spanAngle == 0) {
            problem = QStringLiteral("these give no arc");
            return false;
        }
        drawing.add(shape);
        return true;
    }
};

} // namespace

// Each call makes a new handler that the caller owns. The handlers keep no state of their own:
// what they need comes in through the answers.
std::unique_ptr<CommandHandler> line()
{
    return std::make_unique<Line>();
}

std::unique_ptr<CommandHandler> rectangle()
{
    return std::make_unique<Rectangle>();
}

std::unique_ptr<CommandHandler> polygon()
{
    return std::make_unique<Polygon>();
}

std::unique_ptr<CommandHandler> circle()
{
    return std::make_unique<Circle>();
}

std::unique_ptr<CommandHandler> arc()
{
    return std::make_unique<Arc>();
}

} // namespace Velmora::Tarn::DemoHost::Handlers
