#include "PropertyText.h"

#include <QObject>

namespace Velmora::Tarn::Kv {

const char* PropertyText::text(const QObject& owner, const char* name)
{
    const QVariant value = owner.property(name);
    if (value.userType() == QMetaType::QByteArray) {
        // The copy in value shares the stored bytes, which outlive it.
        return value.toByteArray().constData();
    }
    if (!value.isValid())
        return "";

    Cached& cached = m_cache[QByteArray(name)];
    if (cached.value.userType() != value.userType() || cached.value != value) {
        cached.value = value;
        cached.text = value.toString().toUtf8();
    }
    return cached.text.constData();
}

} // namespace Velmora::Tarn::Kv
