/*
 * Keeps the name as the objectName; unless overridden, a command is invokable and not deletable.
 */
#include <tarnkv/Command.h>

namespace Velmora::Tarn::Kv {

Command::Command(const QString& name)
{
    setObjectName(name);
}

Command::~Command() = default;

bool Command::invokable() const
{
    return true;
}

bool Command::deletable() const
{
    return false;
}

} // namespace Velmora::Tarn::Kv
