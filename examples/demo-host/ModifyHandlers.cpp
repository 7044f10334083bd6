// The commands that work on shapes already drawn, picked by clicking them.
// Each knows the parameters of its sample template by their luid.
#include "CommandHandlers.h"

#include "Drawing.h"
#include "Geometry.h"

namespace Velmora::Tarn::DemoHost::Handlers {

namespace {

// First line (1) and second line (2), each picked on the side that stays;
// radius (3). Both lines are trimmed or extended to the arc between them.
class Fillet : public CommandHandler
{
public:
    // The empty string lets the shape pass, any other text is the reason against it. The
    // comparison with the first line is made only for parameter 2, when answer 1 is already there.
    QString refusal(int luid, const Shape& shape, const Answers& answers) const override
    {
        if (shape.kind != Shape::Kind::Line)
            return QStringLiteral("is not a line");
        if (luid == 2 && shape.id == answers.value(1).shapes.value(0))
            return QStringLiteral("is the first line");
        return QString();
    }

    // The answers hold ids, not shapes, so both lines are looked up again here, and either may
    // have left the drawing since it was picked.
    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        const Answer first = answers.value(1);
        const Answer second = answers.value(2);
        const Shape* a = drawing.shape(first.shapes.value(0));
        const Shape* b = drawing.shape(second.shapes.value(0));
        if (!a || !b) {
            problem = QStringLiteral("a line is gone");
            return false;
        }
        // The pick points go along with the end points because they tell which side of each line
        // stays.
        const std::optional<Geometry::Fillet> fillet = Geometry::fillet(a->points[0], a->points[1], first.point,
            b->points[0], b->points[1], second.point, answers.value(3).value, &problem);
        // The geometry was handed problem to write its reason to, and the drawing is still
        // unchanged at this point.
        if (!fillet)
            return false;
        // Both copies are complete before the first update, so a and b are not read again once the
        // drawing has begun to change. The copies keep the ids and other properties of their
        // lines.
        Shape trimmedA = *a;
        trimmedA.points = {fillet->firstStart, fillet->firstEnd};
        Shape trimmedB = *b;
        trimmedB.points = {fillet->secondStart, fillet->secondEnd};
        drawing.update(trimmedA);
        drawing.update(trimmedB);
        // With a radius of 0 there is no arc to draw, and the result is just the two changed
        // lines.
        if (fillet->arc.radius > 0) {
            Shape arc;
            arc.kind = Shape::Kind::Arc;
            arc.center = fillet->arc.center;
            arc.radius = fillet->arc.radius;
            arc.startAngle = fillet->startAngle;
            arc.spanAngle = fillet->spanAngle;
            drawing.add(arc);
        }
        return true;
    }
};

// Boundary (1), a closed shape; pattern (2), angle (3), spacing (4).
class Hatch : public CommandHandler
{
public:
    // A hatch takes over the outline of its boundary, so it is ruled out by its kind, whatever
    // isClosed() says of it.
    QString refusal(int, const Shape& shape, const Answers&) const override
    {
        return shape.isClosed() && shape.kind != Shape::Kind::Hatch ? QString()
                                                                    : QStringLiteral("is not a closed shape");
    }

    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        const Shape* boundary = drawing.shape(answers.value(1).shapes.value(0));
        if (!boundary) {
            problem = QStringLiteral("the boundary is gone");
            return false;
        }
        // Zero and negative spacings stop here, before anything is added: 0 and -2 are refused,
        // 0.5 goes on.
        if (answers.value(4).value <= 0) {
            problem = QStringLiteral("the spacing is not positive");
            return false;
        }
        Shape hatch;
        hatch.kind = Shape::Kind::Hatch;
        // The outline is copied and no id of the boundary is kept. Points, center and radius are
        // all taken over, so the same lines serve straight-edged and round boundaries.
        hatch.points = boundary->points;
        hatch.center = boundary->center;
        hatch.radius = boundary->radius;
        hatch.pattern = answers.value(2).text;
        hatch.angle = answers.value(3).value;
        hatch.spacing = answers.value(4).value;
        drawing.add(hatch);
        return true;
    }
};

// Object (1): each pick erases it.
class Erase : public CommandHandler
{
public:
    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        // The result of erase() is the only check that the picked shape still exists; no lookup
        // comes before it.
        if (!drawing.erase(answers.value(1).shapes.value(0))) {
            problem = QStringLiteral("the shape is gone");
            return false;
        }
        return true;
    }
};

} // namespace

// The handler classes are local to this file, so these functions are the way to get one. Each call
// makes a new handler, which the caller owns.
std::unique_ptr<CommandHandler> fillet()
{
    return std::make_unique<Fillet>();
}

std::unique_ptr<CommandHandler> hatch()
{
    return std::make_unique<Hatch>();
}

std::unique_ptr<CommandHandler> erase()
{
    return std::make_unique<Erase>();
}

} // namespace Velmora::Tarn::DemoHost::Handlers
