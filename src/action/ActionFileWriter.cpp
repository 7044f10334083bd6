#include "ActionFileWriter.h"

#include "ActionFileFormat.h"

#include <tarnkv/Action.h>

#include <QString>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::Kv {

using namespace ActionFileFormat;

namespace {

// Every text element is written, also when its text is empty. The condition
// is not part of the written file.
void writeAction(QXmlStreamWriter& writer, const Action& action)
{
    writer.writeStartElement(ActionElement);
    writer.writeAttribute(NameAttribute, action.name());
    writer.writeAttribute(TypeAttribute, action.type());
    writer.writeTextElement(FormElement, action.form());
    writer.writeStartElement(TextElement);
    writer.writeTextElement(RibbonElement, action.ribbonText());
    writer.writeTextElement(MenuElement, action.menuText());
    writer.writeEndElement();
    writer.writeTextElement(IconElement, action.iconName());
    writer.writeTextElement(HintElement, action.hint());
    writer.writeTextElement(HelpElement, action.help());
    writer.writeTextElement(DescElement, action.desc());
    writer.writeTextElement(ScriptElement, action.script());
    const QString type = action.type();
    if (type == WidgetType) {
        writer.writeTextElement(WidgetElement, action.widget());
        writer.writeTextElement(MapperElement, action.mapper());
    } else if (type == ToggleType) {
        writer.writeTextElement(CheckedElement, action.isChecked() ? TrueValue : FalseValue);
        writer.writeTextElement(OptionsElement, action.options());
    }
    writer.writeEndElement();
}

} // namespace

void writeActionDocument(QXmlStreamWriter& writer, const QList<Action*>& actions)
{
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(ActionsElement);
    writer.writeAttribute(NameAttribute, WriterName);
    writer.writeAttribute(VersionAttribute, WriterVersion);
    for (const Action* action : actions)
        writeAction(writer, *action);
    writer.writeEndElement();
    writer.writeEndDocument();
}

} // namespace Velmora::Tarn::Kv
