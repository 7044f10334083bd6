#ifndef DEMOHOST_LAYERMAPPER_H
#define DEMOHOST_LAYERMAPPER_H

#include <tarnkv/WidgetMapper.h>

namespace Velmora::Tarn::DemoHost {

// Keeps the layer boxes of one action (one in the menu, one on the ribbon)
// showing the same layer, and triggers the action, its parent, when the user
// picks a layer in any of them.
class LayerMapper : public Kv::WidgetMapper
{
    Q_OBJECT

public:
    explicit LayerMapper(QObject* action);

    void map(QWidget* widget) override;

private:
    void choose(int index);
};

} // namespace Velmora::Tarn::DemoHost

#endif
