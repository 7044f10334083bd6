#include "CommandHandler.h"

namespace Velmora::Tarn::DemoHost {

bool CommandHandler::asks(int, const Answers&) const
{
    return true;
}

QString CommandHandler::refusal(int, const Shape&, const Answers&) const
{
    return QString();
}

QList<FormField> CommandHandler::formFields(int, const Answers&, const Drawing&) const
{
    return {};
}

} // namespace Velmora::Tarn::DemoHost
