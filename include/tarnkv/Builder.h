#ifndef TARNKV_BUILDER_H
#define TARNKV_BUILDER_H

#include <tarnkv/tarnkv_export.h>

#include <QString>

class QObject;
class QWidget;

namespace Velmora::Tarn::Kv {

class Factory;

/**
 * The process-wide registry of factories. It owns the registered factories
 * and deletes those still registered when the library is unloaded, the last
 * registered first.
 */
class TARNKV_EXPORT Builder
{
public:
    Builder() = delete;

    /// Takes ownership; false for null or a factory already registered.
    static bool appendFactory(Factory* factory);
    /// Removes and deletes factory once no creation in progress uses it.
    static bool removeFactory(Factory* factory);

    // The first non-null result of the registered factories, in registration order.
    static QWidget* createWidget(const QString& name, QWidget* parent);
    static QObject* createMapper(const QString& name, QObject* parent);
    static QObject* createObject(const QString& name, QObject* parent);
};

} // namespace Velmora::Tarn::Kv

#endif
