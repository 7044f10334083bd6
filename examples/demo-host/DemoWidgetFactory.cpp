/*
 * Makes the demo's box and mapper by exact, case-sensitive name, hands them to the given parent
 * and answers null for a name it does not know.
 */
#include "DemoWidgetFactory.h"

#include "LayerMapper.h"

#include <QComboBox>

namespace Velmora::Tarn::DemoHost {

QWidget* DemoWidgetFactory::createWidget(const QString& name, QWidget* parent)
{
    if (name != QLatin1String("LayerBox"))
        return nullptr;
    auto* box = new QComboBox(parent);
    box->addItems({QStringLiteral("Outline"), QStringLiteral("Construction"), QStringLiteral("Dimensions"),
                   QStringLiteral("Hidden lines")});
    return box;
}

QObject* DemoWidgetFactory::createMapper(const QString& name, QObject* parent)
{
    return name == QLatin1String("LayerMapper") ? new LayerMapper(parent) : nullptr;
}

// The demo has no objects of this third kind, so every name gives null.
QObject* DemoWidgetFactory::createObject(const QString&, QObject*)
{
    return nullptr;
}

} // namespace Velmora::Tarn::DemoHost
