#include <tarnkv/WidgetMapper.h>

#include <QWidget>

namespace Velmora::Tarn::Kv {

WidgetMapper::WidgetMapper(QObject* parent)
    : QObject(parent)
{
}

WidgetMapper::~WidgetMapper() = default;

// By the time destroyed() arrives only the QObject part is left, but its
// widget flag still tells a widget from any other object.
void WidgetMapper::map(QWidget* widget)
{
    connect(widget, &QObject::destroyed, this, [this](QObject* destroyed) {
        m_widgets.removeAll(destroyed->isWidgetType() ? static_cast<QWidget*>(destroyed) : nullptr);
    });
    m_widgets.append(widget);
}

QList<QWidget*> WidgetMapper::widgets() const
{
    return m_widgets;
}

} // namespace Velmora::Tarn::Kv
