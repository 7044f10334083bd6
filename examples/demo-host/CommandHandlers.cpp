#include "CommandHandlers.h"

#include <QHash>

namespace Velmora::Tarn::DemoHost {

namespace {

class AskOnly : public CommandHandler
{
public:
    bool make(Answers&, Drawing&, QString&) override { return true; }
};

} // namespace

std::unique_ptr<CommandHandler> handlerFor(const QString& templateName)
{
    using Make = std::unique_ptr<CommandHandler> (*)();
    static const QHash<QString, Make> handlers = {
        {QStringLiteral("Line"), &Handlers::line},
        {QStringLiteral("Rectangle"), &Handlers::rectangle},
        {QStringLiteral("Polygon"), &Handlers::polygon},
        {QStringLiteral("Circle"), &Handlers::circle},
        {QStringLiteral("Arc"), &Handlers::arc},
        {QStringLiteral("Fillet"), &Handlers::fillet},
        {QStringLiteral("Hatch"), &Handlers::hatch},
        {QStringLiteral("Erase"), &Handlers::erase},
        {QStringLiteral("Layer"), &Handlers::layer},
    };
    const Make make = handlers.value(templateName);
    return make ? make() : std::make_unique<AskOnly>();
}

} // namespace Velmora::Tarn::DemoHost
