#include "builder/FactoryRegistry.h"

#include <tarnkv/Factory.h>

#include <algorithm>

namespace Velmora::Tarn::Kv {

namespace {

// Made at load rather than on first use, so that the registry outlives the
// statics of the host, whose destructors may still remove their factories.
[[maybe_unused]] const FactoryRegistry& loadedRegistry = FactoryRegistry::instance();

} // namespace

FactoryRegistry::~FactoryRegistry()
{
    // Each entry leaves the list before its factory is deleted, so a factory
    // destructor that calls the builder finds a sound registry.
    while (!m_factories.isEmpty())
        m_factories.takeLast();
}

FactoryRegistry& FactoryRegistry::instance()
{
    // A local static: sound whichever translation unit asks first.
    static FactoryRegistry registry;
    return registry;
}

bool FactoryRegistry::append(Factory* factory)
{
    if (!factory || indexOf(factory) >= 0)
        return false;
    m_factories.append(share(factory));
    return true;
}

bool FactoryRegistry::remove(Factory* factory)
{
    if (!factory)
        return false;
    const int index = indexOf(factory);
    if (index < 0)
        return false;
    // Deletes the factory here unless a walk still holds it.
    const QWeakPointer<Factory> removed = m_factories.takeAt(index);
    forgetReleased();
    if (!removed.isNull())
        m_removedInUse.append(removed);
    return true;
}

int FactoryRegistry::indexOf(const Factory* factory) const
{
    for (int i = 0; i < m_factories.size(); ++i) {
        if (m_factories.at(i).data() == factory)
            return i;
    }
    return -1;
}

// A factory appended again while a walk still holds it must share that walk's
// reference count; a second count of its own would delete it twice.
QSharedPointer<Factory> FactoryRegistry::share(Factory* factory)
{
    forgetReleased();
    for (int i = 0; i < m_removedInUse.size(); ++i) {
        QSharedPointer<Factory> held = m_removedInUse.at(i).toStrongRef();
        if (held.data() == factory) {
            m_removedInUse.removeAt(i);
            return held;
        }
    }
    return QSharedPointer<Factory>(factory);
}

void FactoryRegistry::forgetReleased()
{
    const auto released = [](const QWeakPointer<Factory>& factory) { return factory.isNull(); };
    m_removedInUse.erase(std::remove_if(m_removedInUse.begin(), m_removedInUse.end(), released), m_removedInUse.end());
}

} // namespace Velmora::Tarn::Kv
