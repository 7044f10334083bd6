#include "InputReading.h"

#include "Geometry.h"

#include <QLocale>

namespace Velmora::Tarn::DemoHost::InputReading {

namespace {

std::optional<QPointF> readPair(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char(','));
    if (parts.size() != 2)
        return std::nullopt;
    const std::optional<double> x = readNumber(parts[0]);
    const std::optional<double> y = readNumber(parts[1]);
    if (!x || !y)
        return std::nullopt;
    return QPointF(*x, *y);
}

} // namespace

std::optional<QPointF> readPoint(const QString& text, const std::optional<QPointF>& last)
{
    QString point = text.trimmed();
    const bool relative = point.startsWith(QLatin1Char('@'));
    if (relative)
        point.remove(0, 1);
    const QPointF origin = last.value_or(QPointF());
    const int polarMark = point.indexOf(QLatin1Char('<'));
    if (polarMark >= 0) {
        const std::optional<double> distance = readNumber(point.left(polarMark));
        const std::optional<double> angle = readNumber(point.mid(polarMark + 1));
        if (!distance || !angle)
            return std::nullopt;
        return Geometry::polar(origin, *distance, *angle);
    }
    const std::optional<QPointF> pair = readPair(point);
    if (!pair)
        return std::nullopt;
    return relative ? origin + *pair : *pair;
}

std::optional<double> readNumber(const QString& text)
{
    bool ok = false;
    const double value = QLocale::c().toDouble(text.trimmed(), &ok);
    return ok ? std::optional<double>(value) : std::nullopt;
}

std::optional<int> readChoice(const QString& text, const QStringList& options)
{
    const QString wanted = text.trimmed();
    if (wanted.isEmpty())
        return std::nullopt;
    std::optional<int> found;
    for (int i = 0; i < options.size(); ++i) {
        if (options[i].compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
        if (options[i].startsWith(wanted, Qt::CaseInsensitive)) {
            if (found)
                return std::nullopt;
            found = i;
        }
    }
    return found;
}

std::optional<QStringList> readChoices(const QString& text, const QStringList& options)
{
    QStringList chosen;
    for (const QString& part : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const std::optional<int> index = readChoice(part, options);
        if (!index)
            return std::nullopt;
        if (!chosen.contains(options[*index]))
            chosen.append(options[*index]);
    }
    if (chosen.isEmpty())
        return std::nullopt;
    return chosen;
}

std::optional<QHash<QString, QString>> readFields(const QString& text)
{
    QHash<QString, QString> fields;
    for (const QString& part : text.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const int equals = part.indexOf(QLatin1Char('='));
        if (equals < 0)
            return std::nullopt;
        fields.insert(part.left(equals).trimmed().toLower(), part.mid(equals + 1).trimmed());
    }
    return fields;
}

} // namespace Velmora::Tarn::DemoHost::InputReading
