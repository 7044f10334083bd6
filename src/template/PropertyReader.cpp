#include "PropertyReader.h"

#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <QObject>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

namespace {

// The text the reader stands on, copied. Qt 5's text().toString() may share the
// reader's own buffer instead, which then has to be built anew at the next token.
QString copyOfText(const QXmlStreamReader& reader)
{
    return QStringView(reader.text()).toString();
}

void unexpectedChild(QXmlStreamReader& reader, const PlacedXmlReader& placed, PropertyValueHooks* hooks)
{
    if (hooks && hooks->unexpectedChild)
        hooks->unexpectedChild(placed.place());
    else
        raiseUnexpectedElement(reader);
}

// One string item, up to its end tag; its attributes are not examined.
QString readItem(QXmlStreamReader& reader, PlacedXmlReader& placed, PropertyValueHooks* hooks)
{
    QString item;
    walkContent(
        placed, [&] { unexpectedChild(reader, placed, hooks); },
        [&] {
            if (!reader.isWhitespace())
                item = copyOfText(reader);
        });
    return item;
}

void appendItem(QString& value, const QString& item)
{
    if (value.isEmpty()) {
        value = item;
        return;
    }
    value += QLatin1Char(ItemSeparator);
    value += item;
}

} // namespace

QString readPropertyValue(
    QXmlStreamReader& reader, const PropertyFormat* format, bool* emptyItem, PropertyValueHooks* hooks)
{
    const bool takesItems = format && format->kind == ValueKind::TextOrItems;
    PlacedXmlReader placed(reader);
    QString value;
    walkContent(
        placed,
        [&]() -> bool {
            if (!takesItems || !isNamed(reader.name(), StringElement)) {
                unexpectedChild(reader, placed, hooks);
                return true;
            }
            const QString item = readItem(reader, placed, hooks);
            if (reader.hasError())
                return true;
            if (item.isEmpty() && emptyItem) {
                *emptyItem = true;
                return false;
            }
            appendItem(value, item);
            return true;
        },
        [&] {
            if (reader.isWhitespace())
                return;
            value = copyOfText(reader);
            if (hooks)
                hooks->valuePlace = placed.place();
        });
    return value;
}

std::optional<LoadedProperty> readProperty(QXmlStreamReader& reader, PropertyVocabulary vocabulary)
{
    LoadedProperty property;
    QStringView name;
    forEachAttribute(reader, [&](const QXmlStreamAttribute& attribute) {
        if (isNamed(attribute.name(), NameAttribute))
            name = attribute.value();
        else
            raiseUnexpectedAttribute(reader, attribute.name());
    });
    // Before the value is read, while the reader still holds the name.
    property.format = vocabulary(name);
    if (!property.format)
        property.otherName = name.toUtf8();
    property.value = readPropertyValue(reader, property.format);
    if (reader.hasError() || (!property.format && property.otherName.isEmpty()) || property.value.isEmpty())
        return std::nullopt;
    // A name that QObject declares itself (objectName) would set that property
    // instead: the object's name comes from the name attribute only.
    if (!property.format && QObject::staticMetaObject.indexOfProperty(property.otherName.constData()) >= 0)
        return std::nullopt;
    return property;
}

} // namespace Velmora::Tarn::Kv
