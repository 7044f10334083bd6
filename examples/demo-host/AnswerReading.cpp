#include "AnswerReading.h"

#include "Drawing.h"
#include "Geometry.h"
#include "InputReading.h"
#include "ParameterText.h"

#include <tarnkv/Parameter.h>

#include <QLineF>

#include <algorithm>

namespace Velmora::Tarn::DemoHost {

namespace {

using Kv::Parameter;

// A distance or an angle given by a second point, measured from the last one.
std::optional<Answer> fromSecondPoint(
    Parameter::Type type, const QPointF& point, const ReadingContext& context, QString& problem)
{
    if (!context.lastPoint) {
        problem = QStringLiteral("no point given before, to measure from");
        return std::nullopt;
    }
    Answer answer;
    answer.point = point;
    answer.hasPoint = true;
    answer.value = type == Parameter::AngleType ? Geometry::angleOf(*context.lastPoint, point)
                                                : QLineF(*context.lastPoint, point).length();
    return answer;
}

std::optional<Answer> pickAt(const QPointF& point, const ReadingContext& context, QString& problem)
{
    const int shape = context.drawing.shapeAt(point, context.pickTolerance);
    if (shape < 0) {
        problem = QStringLiteral("no shape at ") + formatPoint(point);
        return std::nullopt;
    }
    Answer answer;
    answer.point = point;
    answer.shapes = {shape};
    return answer;
}

std::optional<Answer> readMeasure(
    const Parameter& parameter, const QString& text, const ReadingContext& context, QString& problem)
{
    if (const std::optional<double> value = InputReading::readNumber(text)) {
        if (parameter.type() == Parameter::DistanceType && *value < 0) {
            problem = QStringLiteral("a distance is not negative");
            return std::nullopt;
        }
        Answer answer;
        answer.value = *value;
        return answer;
    }
    if (const std::optional<QPointF> point = InputReading::readPoint(text, context.lastPoint))
        return fromSecondPoint(parameter.type(), *point, context, problem);
    problem = QStringLiteral("not a number, nor a point: ") + text;
    return std::nullopt;
}

std::optional<Answer> readWindow(const QString& text, const ReadingContext& context, QString& problem)
{
    const QStringList corners = text.simplified().split(QLatin1Char(' '));
    const std::optional<QPointF> first = InputReading::readPoint(corners.value(0), context.lastPoint);
    const std::optional<QPointF> second = corners.size() == 2 ? InputReading::readPoint(corners[1], first)
                                                              : std::nullopt;
    if (!second) {
        problem = QStringLiteral("not two corners \"x,y x,y\": ") + text;
        return std::nullopt;
    }
    Answer answer;
    answer.point = *first;
    answer.text = formatPoint(*first) + QLatin1Char(' ') + formatPoint(*second);
    return answer;
}

} // namespace

std::optional<Answer> readTyped(
    const Parameter& parameter, const QString& text, const ReadingContext& context, QString& problem)
{
    Answer answer;
    switch (parameter.type()) {
    case Parameter::NumberType:
        if (const std::optional<double> value = InputReading::readNumber(text)) {
            answer.value = *value;
            return answer;
        }
        problem = QStringLiteral("not a number: ") + text;
        return std::nullopt;
    case Parameter::DistanceType:
    case Parameter::AngleType:
        return readMeasure(parameter, text, context, problem);
    case Parameter::PointType:
    case Parameter::PinType:
    case Parameter::EntityType:
        if (const std::optional<QPointF> point = InputReading::readPoint(text, context.lastPoint)) {
            if (parameter.type() == Parameter::EntityType)
                return pickAt(*point, context, problem);
            answer.point = *point;
            return answer;
        }
        problem = QStringLiteral("not a point (x,y or @dx,dy or distance<angle): ") + text;
        return std::nullopt;
    case Parameter::OptionType:
    case Parameter::CommandType: {
        const QStringList options = parameter.type() == Parameter::OptionType
                                        ? ParameterText::options(parameter)
                                        : QStringList(QString::fromUtf8(parameter.textProperty("template")));
        if (const std::optional<int> index = InputReading::readChoice(text, options)) {
            answer.text = options[*index];
            return answer;
        }
        problem = QStringLiteral("not one of %1: %2").arg(options.join(QLatin1Char('/')), text);
        return std::nullopt;
    }
    case Parameter::OptGroupType: {
        const QStringList options = ParameterText::options(parameter);
        if (const std::optional<QStringList> chosen = InputReading::readChoices(text, options)) {
            answer.choices = *chosen;
            answer.text = chosen->join(QStringLiteral(", "));
            return answer;
        }
        problem = QStringLiteral("not some of %1: %2").arg(options.join(QLatin1Char('/')), text);
        return std::nullopt;
    }
    case Parameter::FormType:
        if (const std::optional<QHash<QString, QString>> fields = InputReading::readFields(text)) {
            answer.fields = *fields;
            return answer;
        }
        problem = QStringLiteral("not \"field=value; field=value\": ") + text;
        return std::nullopt;
    case Parameter::WindowType:
        return readWindow(text, context, problem);
    case Parameter::StringType:
    case Parameter::NullType:
    case Parameter::ContinueType:
        break;
    }
    answer.text = text;
    return answer;
}

std::optional<Answer> readClicked(
    const Parameter& parameter, const QPointF& point, const ReadingContext& context, QString& problem)
{
    switch (parameter.type()) {
    case Parameter::PointType:
    case Parameter::PinType: {
        Answer answer;
        answer.point = point;
        return answer;
    }
    case Parameter::EntityType:
        return pickAt(point, context, problem);
    case Parameter::DistanceType:
    case Parameter::AngleType:
        return fromSecondPoint(parameter.type(), point, context, problem);
    default:
        problem =
            QStringLiteral("a click gives no %1: type it").arg(QLatin1String(Parameter::typ2Str(parameter.type())));
        return std::nullopt;
    }
}

QString describeAnswer(const Parameter& parameter, const Answer& answer)
{
    switch (parameter.type()) {
    case Parameter::NumberType:
    case Parameter::DistanceType:
    case Parameter::AngleType:
        return formatNumber(answer.value);
    case Parameter::PointType:
    case Parameter::PinType:
        return formatPoint(answer.point);
    case Parameter::EntityType: {
        QStringList shapes;
        for (int shape : answer.shapes)
            shapes.append(QStringLiteral("shape %1").arg(shape));
        return shapes.join(QStringLiteral(", "));
    }
    case Parameter::FormType: {
        QStringList fields;
        for (auto field = answer.fields.cbegin(); field != answer.fields.cend(); ++field)
            fields.append(field.key() + QLatin1Char('=') + field.value());
        std::sort(fields.begin(), fields.end());
        return fields.join(QStringLiteral("; "));
    }
    default:
        return answer.text;
    }
}

} // namespace Velmora::Tarn::DemoHost
