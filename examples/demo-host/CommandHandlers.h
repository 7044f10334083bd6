#ifndef DEMOHOST_COMMANDHANDLERS_H
#define DEMOHOST_COMMANDHANDLERS_H

#include "CommandHandler.h"

#include <memory>

namespace Velmora::Tarn::DemoHost {

// The handler for the template of that name. Templates the demo draws
// nothing for get one that only asks.
std::unique_ptr<CommandHandler> handlerFor(const QString& templateName);

// The handlers, each file of them offering its own.
namespace Handlers {
// DrawHandlers.cpp
std::unique_ptr<CommandHandler> line();
std::unique_ptr<CommandHandler> rectangle();
std::unique_ptr<CommandHandler> polygon();
std::unique_ptr<CommandHandler> circle();
std::unique_ptr<CommandHandler> arc();
// ModifyHandlers.cpp
std::unique_ptr<CommandHandler> fillet();
std::unique_ptr<CommandHandler> hatch();
std::unique_ptr<CommandHandler> erase();
// LayerHandler.cpp
std::unique_ptr<CommandHandler> layer();
} // namespace Handlers

} // namespace Velmora::Tarn::DemoHost

#endif
