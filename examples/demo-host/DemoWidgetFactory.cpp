/*
 * Builds the layer box and its mapper by name, and answers other names with null. The box and the
 * drawing keep each other up to date: layersChanged refills the box, and a layer picked in the box
 * is made current in the drawing, which refills the box in turn.
 */
#include "DemoWidgetFactory.h"

#include "Drawing.h"
#include "LayerMapper.h"

#include <QComboBox>

namespace Velmora::Tarn::DemoHost {

namespace {

void showLayers(QComboBox& box, const Drawing& drawing)
{
    // Clearing and refilling would otherwise emit index changes as if the selection had been
    // changed in the box.
    const QSignalBlocker quiet(box);
    box.clear();
    for (const Layer& layer : drawing.layers())
        box.addItem(layer.name);
    box.setCurrentText(drawing.currentLayer().name);
}

} // namespace

DemoWidgetFactory::DemoWidgetFactory(Drawing& drawing)
    : m_drawing(drawing)
{
}

QWidget* DemoWidgetFactory::createWidget(const QString& name, QWidget* parent)
{
    if (name != QLatin1String("LayerBox"))
        return nullptr;
    auto* box = new QComboBox(parent);
    showLayers(*box, m_drawing);
    connect(&m_drawing, &Drawing::layersChanged, box, [this, box] { showLayers(*box, m_drawing); });
    // Before the mapper's own connection, which issues the command.
    connect(box, QOverload<int>::of(&QComboBox::activated), box, [this, box](int index) {
        // The name is looked up again because the box holds only texts.
        if (const Layer* layer = m_drawing.layer(box->itemText(index)))
            m_drawing.setCurrentLayer(*layer);
    });
    return box;
}

QObject* DemoWidgetFactory::createMapper(const QString& name, QObject* parent)
{
    return name == QLatin1String("LayerMapper") ? new LayerMapper(parent) : nullptr;
}

QObject* DemoWidgetFactory::createObject(const QString&, QObject*)
{
    return nullptr;
}

} // namespace Velmora::Tarn::DemoHost
