#ifndef TARNKV_FACTORY_H
#define TARNKV_FACTORY_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>
#include <QString>

class QWidget;

namespace Velmora::Tarn::Kv {

/**
 * @brief Makes widgets, mappers and other objects by name.
 *
 * Register an instance with Builder::appendFactory(); the builder owns it from
 * then on. Each operation returns a new object made with parent, or null for
 * a name it does not make.
 */
class TARNKV_EXPORT Factory : public QObject
{
    Q_OBJECT

public:
    Factory();
    ~Factory() override;

    /// A new widget named name, for a "widget" action's clone, or null.
    virtual QWidget* createWidget(const QString& name, QWidget* parent) = 0;
    /// A new mapper named name (a WidgetMapper for a "widget" action), or null.
    virtual QObject* createMapper(const QString& name, QObject* parent) = 0;
    /// A new object of any other kind named name, or null.
    virtual QObject* createObject(const QString& name, QObject* parent) = 0;
};

} // namespace Velmora::Tarn::Kv

#endif
