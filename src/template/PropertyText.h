#ifndef TARNKV_PROPERTYTEXT_H
#define TARNKV_PROPERTYTEXT_H

#include <QByteArray>
#include <QHash>
#include <QVariant>

class QObject;

namespace Velmora::Tarn::Kv {

// The dynamic properties of an object read as text. A byte string is given in
// place; any other value (an int or a bool as the loaders store them, or
// whatever a caller set) gets a text form that is kept here, so every pointer
// handed out stays valid while its property is not replaced and this lives.
class PropertyText
{
public:
    // "" when owner has no property name.
    const char* text(const QObject& owner, const char* name);

private:
    struct Cached
    {
        QVariant value;
        QByteArray text;
    };

    // By property name; an entry is made anew when its property was replaced
    // by a different value, also by a direct QObject::setProperty().
    QHash<QByteArray, Cached> m_cache;
};

} // namespace Velmora::Tarn::Kv

#endif
