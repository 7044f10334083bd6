#ifndef TARNKV_TESTS_STOREDPROPERTY_H
#define TARNKV_TESTS_STOREDPROPERTY_H

#include <QObject>
#include <QVariant>

#include <string>

// A dynamic property with its kind, as "int:12", "bool:true", "bytes:Yes" or
// "none", so that a failing comparison shows both.
inline std::string stored(const QObject& object, const char* name)
{
    const QVariant value = object.property(name);
    switch (value.userType()) {
    case QMetaType::UnknownType:
        return "none";
    case QMetaType::Int:
        return "int:" + std::to_string(value.toInt());
    case QMetaType::Bool:
        return value.toBool() ? "bool:true" : "bool:false";
    case QMetaType::QByteArray:
        return "bytes:" + value.toByteArray().toStdString();
    default:
        return std::string("other:") + value.typeName();
    }
}

#endif
