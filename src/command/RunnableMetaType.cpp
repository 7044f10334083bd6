#include <tarnkv/CommandInvoker.h>

#include <QtGlobal>

namespace {

// Registered under the name that runOnMainThread() queues it with, so that a record can travel
// to the invoker's thread, and that hosts can queue calls of the slot themselves.
void registerRunnableMetaType()
{
    qRegisterMetaType<Velmora::Tarn::Kv::Runnable*>("Runnable*");
}

} // namespace

Q_CONSTRUCTOR_FUNCTION(registerRunnableMetaType)
