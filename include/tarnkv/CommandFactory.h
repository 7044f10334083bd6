#ifndef TARNKV_COMMANDFACTORY_H
#define TARNKV_COMMANDFACTORY_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>
#include <QString>

namespace Velmora::Tarn::Kv {

class Command;

/// Makes commands for names that nobody registered with a CommandManager.
class TARNKV_EXPORT CommandFactory : public QObject
{
    Q_OBJECT

public:
    CommandFactory();
    ~CommandFactory() override;

    /// A new command for name, owned by the caller, or null.
    virtual Command* createCommand(const QString& name) = 0;
};

} // namespace Velmora::Tarn::Kv

#endif
