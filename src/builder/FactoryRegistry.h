#ifndef TARNKV_FACTORYREGISTRY_H
#define TARNKV_FACTORYREGISTRY_H

#include <QList>
#include <QSharedPointer>
#include <QWeakPointer>

namespace Velmora::Tarn::Kv {

class Factory;

// The registered factories in the order of registration, owned through shared
// references so that a creation walk can keep a removed factory alive until
// it has answered. Destroying the registry deletes the factories still
// registered, the last registered first.
class FactoryRegistry
{
public:
    FactoryRegistry() = default;
    ~FactoryRegistry();

    FactoryRegistry(const FactoryRegistry&) = delete;
    FactoryRegistry& operator=(const FactoryRegistry&) = delete;

    // The one registry of the process, made when the library is loaded.
    static FactoryRegistry& instance();

    bool append(Factory* factory);
    bool remove(Factory* factory);
    QList<QSharedPointer<Factory>> snapshot() const { return m_factories; }

private:
    int indexOf(const Factory* factory) const;
    QSharedPointer<Factory> share(Factory* factory);
    void forgetReleased();

    QList<QSharedPointer<Factory>> m_factories;
    // Removed factories that a walk in progress still holds.
    QList<QWeakPointer<Factory>> m_removedInUse;
};

} // namespace Velmora::Tarn::Kv

#endif
