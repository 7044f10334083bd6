/*
 * Connects each mapped combo box to one slot, which copies the picked index to all boxes.
 */
#include "LayerMapper.h"

#include <tarnkv/Action.h>

#include <QComboBox>

namespace Velmora::Tarn::DemoHost {

LayerMapper::LayerMapper(QObject* action)
    : WidgetMapper(action)
{
}

void LayerMapper::map(QWidget* widget)
{
    WidgetMapper::map(widget);
    if (auto* box = qobject_cast<QComboBox*>(widget))
        connect(box, QOverload<int>::of(&QComboBox::activated), this, &LayerMapper::choose);
}

void LayerMapper::choose(int index)
{
    // The activated signal comes from user picks, not from setCurrentIndex(), so this loop does
    // not re-enter choose().
    for (QWidget* widget : widgets()) {
        if (auto* box = qobject_cast<QComboBox*>(widget))
            box->setCurrentIndex(index);
    }
    // Triggered last, so whoever reads a box now finds the new layer.
    if (auto* action = qobject_cast<Kv::Action*>(parent()))
        action->trigger();
}

} // namespace Velmora::Tarn::DemoHost
