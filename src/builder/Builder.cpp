#include <tarnkv/Builder.h>

#include <tarnkv/Factory.h>

#include "builder/FactoryRegistry.h"

namespace Velmora::Tarn::Kv {

namespace {

// Asks the factories registered when the call starts, first to last, through
// make. Each is held while it answers and released right after, so one that
// was removed meanwhile is deleted as soon as the walk is done with it.
template<typename Made, typename Parent>
Made* firstMade(Made* (Factory::*make)(const QString&, Parent*), const QString& name, Parent* parent)
{
    QList<QSharedPointer<Factory>> factories = FactoryRegistry::instance().snapshot();
    while (!factories.isEmpty()) {
        const QSharedPointer<Factory> factory = factories.takeFirst();
        if (Made* made = (factory.data()->*make)(name, parent))
            return made;
    }
    return nullptr;
}

} // namespace

bool Builder::appendFactory(Factory* factory)
{
    return FactoryRegistry::instance().append(factory);
}

bool Builder::removeFactory(Factory* factory)
{
    return FactoryRegistry::instance().remove(factory);
}

QWidget* Builder::createWidget(const QString& name, QWidget* parent)
{
    return firstMade(&Factory::createWidget, name, parent);
}

QObject* Builder::createMapper(const QString& name, QObject* parent)
{
    return firstMade(&Factory::createMapper, name, parent);
}

QObject* Builder::createObject(const QString& name, QObject* parent)
{
    return firstMade(&Factory::createObject, name, parent);
}

// The factories' interface, out of line so that its vtable is the library's.
Factory::Factory() = default;

Factory::~Factory() = default;

} // namespace Velmora::Tarn::Kv
