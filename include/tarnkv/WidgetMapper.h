#ifndef TARNKV_WIDGETMAPPER_H
#define TARNKV_WIDGETMAPPER_H

#include <tarnkv/tarnkv_export.h>

#include <QList>
#include <QObject>

class QWidget;

namespace Velmora::Tarn::Kv {

/**
 * @brief Collects the widgets made for one "widget" action.
 *
 * It does not own them; an entry leaves the list when its widget is
 * destroyed. Mapper factories may make classes derived from it.
 */
class TARNKV_EXPORT WidgetMapper : public QObject
{
    Q_OBJECT

public:
    /// A mapper with parent; clone() passes the action.
    explicit WidgetMapper(QObject* parent);
    ~WidgetMapper() override;

    /// Appends widget; mapping it twice lists it twice.
    virtual void map(QWidget* widget);
    /// In the order of mapping.
    QList<QWidget*> widgets() const;

private:
    QList<QWidget*> m_widgets;
};

} // namespace Velmora::Tarn::Kv

#endif
