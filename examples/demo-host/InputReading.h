#ifndef DEMOHOST_INPUTREADING_H
#define DEMOHOST_INPUTREADING_H

#include <QHash>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <optional>

// How typed answers read. Numbers take a point as decimal separator,
// whatever the language.
namespace Velmora::Tarn::DemoHost::InputReading {

// "x,y"; "@dx,dy" relative to last; "d<angle" (or "@d<angle") polar from last.
// Without a last point the relative forms start at the origin.
std::optional<QPointF> readPoint(const QString& text, const std::optional<QPointF>& last);
std::optional<double> readNumber(const QString& text);
// The index of the option that text names, ignoring case; an unambiguous
// beginning is enough. None when no option or several match.
std::optional<int> readChoice(const QString& text, const QStringList& options);
// Several options separated by commas, each read as by readChoice.
std::optional<QStringList> readChoices(const QString& text, const QStringList& options);
// "name=value; name=value"; none when a part has no "=".
std::optional<QHash<QString, QString>> readFields(const QString& text);

} // namespace Velmora::Tarn::DemoHost::InputReading

#endif
