#include "PropertyReader.h"

#include "xml/ElementWalk.h"
#include "xml/ReaderAttributes.h"
#include "xml/ReaderError.h"

#include <QObject>
#include <QXmlStreamReader>

#include <type_traits>

namespace Velmora::Tarn::Kv {

using namespace TemplateFormat;

namespace {

// The text the reader stands on, copied, as a QString or in UTF-8. Qt 5's
// text().toString() may share the reader's own buffer instead, which then has
// to be built anew at the next token.
template<typename Value>
Value copyOfText(const QXmlStreamReader& reader)
{
    if constexpr (std::is_same_v<Value, QString>)
        return QStringView(reader.text()).toString();
    else
        return QStringView(reader.text()).toUtf8();
}

void unexpectedChild(QXmlStreamReader& reader, const PlacedXmlReader& placed, PropertyValueHooks* hooks)
{
    if (hooks && hooks->unexpectedChild)
        hooks->unexpectedChild(placed.place());
    else
        raiseUnexpectedElement(reader);
}

// One string item, up to its end tag; its attributes are not examined.
template<typename Value>
Value readItem(QXmlStreamReader& reader, PlacedXmlReader& placed, PropertyValueHooks* hooks)
{
    Value item;
    walkContent(
        placed, [&] { unexpectedChild(reader, placed, hooks); },
        [&] {
            if (!reader.isWhitespace())
                item = copyOfText<Value>(reader);
        });
    return item;
}

template<typename Value>
void appendItem(Value& value, const Value& item)
{
    if (value.isEmpty()) {
        value = item;
        return;
    }
    if constexpr (std::is_same_v<Value, QString>)
        value += QLatin1Char(ItemSeparator);
    else
        value += ItemSeparator;
    value += item;
}

// The items of a value are joined the same way in either form: the separator
// is ASCII, so the UTF-8 of the joined text is that of the items joined.
template<typename Value>
Value readValue(QXmlStreamReader& reader, const PropertyFormat* format, bool* emptyItem, PropertyValueHooks* hooks)
{
    const bool takesItems = format && format->kind == ValueKind::TextOrItems;
    PlacedXmlReader placed(reader);
    Value value;
    walkContent(
        placed,
        [&]() -> bool {
            if (!takesItems || !isNamed(reader.name(), StringElement)) {
                unexpectedChild(reader, placed, hooks);
                return true;
            }
            const Value item = readItem<Value>(reader, placed, hooks);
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
            if (hooks) {
                hooks->valuePlace = placed.place();
                hooks->textLeftOut = !takesItems && hooks->copiesText && !hooks->copiesText(reader.text());
                if (hooks->textLeftOut) {
                    value.clear();
                    return;
                }
            }
            value = copyOfText<Value>(reader);
        });
    return value;
}

} // namespace

QString readPropertyValue(
    QXmlStreamReader& reader, const PropertyFormat* format, bool* emptyItem, PropertyValueHooks* hooks)
{
    return readValue<QString>(reader, format, emptyItem, hooks);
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
    property.value = readValue<QByteArray>(reader, property.format, nullptr, nullptr);
    if (reader.hasError() || (!property.format && property.otherName.isEmpty()) || property.value.isEmpty())
        return std::nullopt;
    // A name that QObject declares itself (objectName) would set that property
    // instead: the object's name comes from the name attribute only.
    if (!property.format && QObject::staticMetaObject.indexOfProperty(property.otherName.constData()) >= 0)
        return std::nullopt;
    return property;
}

} // namespace Velmora::Tarn::Kv
