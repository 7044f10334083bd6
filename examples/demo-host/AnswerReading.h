#ifndef DEMOHOST_ANSWERREADING_H
#define DEMOHOST_ANSWERREADING_H

#include "Answer.h"

#include <optional>

namespace Velmora::Tarn::Kv {
class Parameter;
}

namespace Velmora::Tarn::DemoHost {

class Drawing;

// What a reading needs besides the input: the shapes to pick from, the last
// point given (relative points, distances and angles start there) and how
// near a click must come to a shape to pick it.
struct ReadingContext
{
    const Drawing& drawing;
    std::optional<QPointF> lastPoint;
    double pickTolerance = 1;
};

// An answer typed for the parameter, read by the parameter's type; none,
// with the reason in problem, when the text does not read as one.
std::optional<Answer> readTyped(
    const Kv::Parameter& parameter, const QString& text, const ReadingContext& context, QString& problem);
// An answer given by a click in the drawing at point.
std::optional<Answer> readClicked(
    const Kv::Parameter& parameter, const QPointF& point, const ReadingContext& context, QString& problem);
// The answer as the log writes it: "50,40", "20", "Two points", "shape 3".
QString describeAnswer(const Kv::Parameter& parameter, const Answer& answer);

} // namespace Velmora::Tarn::DemoHost

#endif
