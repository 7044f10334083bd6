#ifndef DEMOHOST_DEMOWIDGETFACTORY_H
#define DEMOHOST_DEMOWIDGETFACTORY_H

#include <tarnkv/Factory.h>

namespace Velmora::Tarn::DemoHost {

class Drawing;

// The widgets and mappers that the demo's "widget" actions name: the widget
// "LayerBox" (a box of the drawing's layers, showing the current one; a
// layer picked in it becomes current) and the mapper "LayerMapper".
class DemoWidgetFactory : public Kv::Factory
{
    Q_OBJECT

public:
    explicit DemoWidgetFactory(Drawing& drawing);

    QWidget* createWidget(const QString& name, QWidget* parent) override;
    QObject* createMapper(const QString& name, QObject* parent) override;
    QObject* createObject(const QString& name, QObject* parent) override;

private:
    Drawing& m_drawing;
};

} // namespace Velmora::Tarn::DemoHost

#endif
