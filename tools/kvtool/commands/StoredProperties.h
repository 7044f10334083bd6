#ifndef KVTOOL_STOREDPROPERTIES_H
#define KVTOOL_STOREDPROPERTIES_H

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QVariant>

class QObject;

namespace Velmora::Tarn::KvTool {

// A dynamic property as a template or parameter stores it: its name, the
// kind it was stored as ("int", "bool", "bytes"; any other type by its
// name) and its value.
struct StoredProperty
{
    QString name;
    QString kind;
    QVariant value;

    // The value for people: a number, true or false, or the bytes as quoted UTF-8.
    QString text() const;
};

// In the order the object received them.
QList<StoredProperty> storedProperties(const QObject& object);

// [{"name", "kind", "value"}], the value a JSON number, boolean or string.
QJsonArray toJson(const QList<StoredProperty>& properties);

} // namespace Velmora::Tarn::KvTool

#endif
