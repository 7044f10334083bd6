/*
 * Reads the dynamic properties of a QObject into plain records and renders their values as text or
 * JSON. storedProperties() fixes the kind from the QVariant's type once, and both renderings later
 * switch on that same type, so a type that gets its own kind may need a case in each switch.
 */
#include "commands/StoredProperties.h"

#include "reporting/Output.h"

#include <QJsonObject>
#include <QObject>

namespace Velmora::Tarn::KvTool {

namespace {

QString kindOf(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
        return QStringLiteral("int");
    case QMetaType::Bool:
        return QStringLiteral("bool");
    case QMetaType::QByteArray:
        return QStringLiteral("bytes");
    // Any other type goes by Qt's own type name, such as "QString" or "double".
    default:
        return QString::fromLatin1(value.typeName());
    }
}

QJsonValue jsonValue(const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Int:
        return value.toInt();
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QByteArray:
        // JSON has no byte type, so the bytes are decoded as UTF-8; sequences that are not valid
        // UTF-8 become replacement characters and cannot be recovered from the output.
        return QString::fromUtf8(value.toByteArray());
    // Types without a case become strings, so a double is written as a JSON string and not as a
    // number. One that QVariant cannot convert gives an empty string.
    default:
        return value.toString();
    }
}

} // namespace

QString StoredProperty::text() const
{
    switch (value.userType()) {
    case QMetaType::Bool:
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    case QMetaType::QByteArray:
        return quoted(QString::fromUtf8(value.toByteArray()));
    default:
        return value.toString();
    }
}

QList<StoredProperty> storedProperties(const QObject& object)
{
    QList<StoredProperty> properties;
    for (const QByteArray& name : object.dynamicPropertyNames()) {
        const QVariant value = object.property(name.constData());
        properties.append({QString::fromUtf8(name), kindOf(value), value});
    }
    return properties;
}

QJsonArray toJson(const QList<StoredProperty>& properties)
{
    QJsonArray array;
    for (const StoredProperty& property : properties)
        array.append(QJsonObject{{QStringLiteral("name"), property.name}, {QStringLiteral("kind"), property.kind},
            {QStringLiteral("value"), jsonValue(property.value)}});
    return array;
}

} // namespace Velmora::Tarn::KvTool
