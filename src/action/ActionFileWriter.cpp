#include "ActionFileWriter.h"

#include "ActionFileFormat.h"

#include <tarnkv/Action.h>

#include <QString>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::Kv {

using namespace ActionFile;

namespace {

// Every text element is written, also when its text is empty. The condition
// is not part of the written file.
void writeAction(QXmlStreamWriter& writer, const Action& action)
{
    writer.writeStartElement(actionElement);
    writer.writeAttribute(nameAttribute, action.name());
    writer.writeAttribute(typeAttribute, action.type());
    writer.writeTextElement(formElement, action.form());
    writer.writeStartElement(textElement);
    writer.writeTextElement(ribbonElement, action.ribbonText());
    writer.writeTextElement(menuElement, action.menuText());
    writer.writeEndElement();
    writer.writeTextElement(iconElement, action.iconName());
    writer.writeTextElement(hintElement, action.hint());
    writer.writeTextElement(helpElement, action.help());
    writer.writeTextElement(descElement, action.desc());
    writer.writeTextElement(scriptElement, action.script());
    const QString type = action.type();
    if (type == widgetType) {
        writer.writeTextElement(widgetElement, action.widget());
        writer.writeTextElement(mapperElement, action.mapper());
    } else if (type == toggleType) {
        writer.writeTextElement(checkedElement, action.isChecked() ? trueText : falseText);
        writer.writeTextElement(optionsElement, action.options());
    }
    writer.writeEndElement();
}

} // namespace

void writeActionDocument(QXmlStreamWriter& writer, const QList<Action*>& actions)
{
    writer.setAutoFormatting(true);
    writer.writeStartDocument();
    writer.writeStartElement(actionsElement);
    writer.writeAttribute(nameAttribute, writerName);
    writer.writeAttribute(versionAttribute, writerVersion);
    for (const Action* action : actions)
        writeAction(writer, *action);
    writer.writeEndElement();
    writer.writeEndDocument();
}

} // namespace Velmora::Tarn::Kv
