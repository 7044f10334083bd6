// The Layer command: a name (1) and the layer's properties in a form (2).
// The named layer, new or known, becomes current with those properties.
#include "CommandHandlers.h"

#include "Drawing.h"

namespace Velmora::Tarn::DemoHost::Handlers {

namespace {

const QString colorField = QStringLiteral("color");
const QString lineTypeField = QStringLiteral("line type");
const QString visibleField = QStringLiteral("visible");
const QString yes = QStringLiteral("yes");
const QString no = QStringLiteral("no");

class LayerCommand : public CommandHandler
{
public:
    // The fields start with the properties of the layer of that name, or of a new layer.
    QList<FormField> formFields(int, const Answers& answers, const Drawing& drawing) const override
    {
        const Layer* known = drawing.layer(answers.value(1).text);
        const Layer shown = known ? *known : Layer{QString(), QStringLiteral("black"), QStringLiteral("Continuous")};
        return {{colorField,
                    {QStringLiteral("black"), QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue"),
                        QStringLiteral("magenta"), QStringLiteral("brown"), QStringLiteral("gray"),
                        QStringLiteral("darkgray"), QStringLiteral("darkblue")},
                    shown.color},
            {lineTypeField, {QStringLiteral("Continuous"), QStringLiteral("Dashed"), QStringLiteral("Dotted")},
                shown.lineType},
            {visibleField, {yes, no}, shown.visible ? yes : no}};
    }

    bool make(Answers& answers, Drawing& drawing, QString& problem) override
    {
        const QString name = answers.value(1).text;
        if (name.isEmpty()) {
            problem = QStringLiteral("a layer needs a name");
            return false;
        }
        const QHash<QString, QString> fields = answers.value(2).fields;
        drawing.setCurrentLayer(
            {name, fields.value(colorField), fields.value(lineTypeField), fields.value(visibleField) != no});
        return true;
    }
};

} // namespace

std::unique_ptr<CommandHandler> layer()
{
    return std::make_unique<LayerCommand>();
}

} // namespace Velmora::Tarn::DemoHost::Handlers
