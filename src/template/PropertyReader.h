#ifndef TARNKV_PROPERTYREADER_H
#define TARNKV_PROPERTYREADER_H

#include "template/TemplateFormat.h"
#include "xml/PlacedXmlReader.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// A property element of a template file, read and ready to be stored.
struct LoadedProperty
{
    // The name's UTF-8 bytes, NUL-terminated.
    const char* name() const { return format ? format->name.latin1() : otherName.constData(); }

    // The name's entry in the vocabulary; null for a name outside it.
    const TemplateFormat::PropertyFormat* format = nullptr;
    // A name outside the vocabulary; a name in it is not copied.
    QByteArray otherName;
    // In UTF-8.
    QByteArray value;
};

using PropertyVocabulary = const TemplateFormat::PropertyFormat* (*)(QStringView name);

// What the validator needs from a value's reading beyond the value: where
// its text begins, and a say over child elements that the value does not take.
struct PropertyValueHooks
{
    // Called with the reader on such a child's start tag, and where the tag
    // begins, instead of raising "Unexpected element: ". It may skip the child.
    std::function<void(const XmlPlace&)> unexpectedChild;
    // Where the text that became the value begins; line 0 while there is none.
    XmlPlace valuePlace{0, 0};
    // Asked of each text that is to become the value whether to copy it. A
    // text not copied leaves the value empty and sets textLeftOut, which the
    // next text that becomes the value clears again. Not asked for a format
    // that takes items.
    std::function<bool(QStringView text)> copiesText;
    bool textLeftOut = false;
};

// Reads the content of the property element the reader stands on, from after
// its start tag up to its end tag or a reader error. The value is its last
// text that is not pure white space; for a format that lets the value take
// items, each string element gives one, joined to the value. Any other child
// element raises "Unexpected element: ". A string item without text is
// joined as it is, unless emptyItem is given: then the reading stops right
// after that item, with *emptyItem set, for the caller to raise its error.
QString readPropertyValue(QXmlStreamReader& reader, const TemplateFormat::PropertyFormat* format,
    bool* emptyItem = nullptr, PropertyValueHooks* hooks = nullptr);

// Reads the property element the reader stands on, up to its end tag. Its
// value is its last text that is not pure white space, or, for a name that
// the vocabulary lets take items, its string items joined. None when there is
// nothing to store: after a reader error, or without a name or a value.
std::optional<LoadedProperty> readProperty(QXmlStreamReader& reader, PropertyVocabulary vocabulary);

} // namespace Velmora::Tarn::Kv

#endif
