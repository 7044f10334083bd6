#ifndef TARNKV_BUILDER_H
#define TARNKV_BUILDER_H

#include <tarnkv/tarnkv_export.h>

#include <QString>

class QObject;
class QWidget;

namespace Velmora::Tarn::Kv {

class Factory;

/**
 * @brief The process-wide registry of factories.
 *
 * It owns the registered factories and deletes those still registered when
 * the library is unloaded, the last registered first.
 */
class TARNKV_EXPORT Builder
{
public:
    Builder() = delete;

    /// Takes ownership; false for null or a factory already registered.
    static bool appendFactory(Factory* factory);
    /// Removes and deletes factory once no creation in progress uses it.
    static bool removeFactory(Factory* factory);

    /// The first widget named name that a registered factory makes, asked in
    /// registration order, or null.
    static QWidget* createWidget(const QString& name, QWidget* parent);
    /// The first mapper named name that a registered factory makes, or null.
    static QObject* createMapper(const QString& name, QObject* parent);
    /// The first object named name that a registered factory makes, or null.
    static QObject* createObject(const QString& name, QObject* parent);
};

} // namespace Velmora::Tarn::Kv

#endif
