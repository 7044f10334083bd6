#include "ActionFileWriter.h"

#include "ActionFileFormat.h"

#include <tarnkv/Action.h>

#include <QString>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::Kv {

using namespace ActionFile;

namespace {

// A text element whose text reads back as it was written. A reader turns a
// carriage return in text into a line feed; written as a character
// reference, it stays one.
void writeTextElement(QXmlStreamWriter& writer, QLatin1String name, const QString& text)
{
    writer.writeStartElement(name);
    qsizetype start = 0;
    for (qsizetype cr = text.indexOf(QLatin1Char('\r')); cr >= 0; cr = text.indexOf(QLatin1Char('\r'), start)) {
        writer.writeCharacters(text.mid(start, cr - start));
        writer.writeEntityReference(QStringLiteral("#13"));
        start = cr + 1;
    }
    writer.writeCharacters(text.mid(start));
    writer.writeEndElement();
}

// Every text element is written, also when its text is empty. The condition
// is not part of the written file.
void writeAction(QXmlStreamWriter& writer, const Action& action)
{
    writer.writeStartElement(actionElement);
    writer.writeAttribute(nameAttribute, action.name());
    writer.writeAttribute(typeAttribute, action.type());
    writeTextElement(writer, formElement, action.form());
    writer.writeStartElement(textElement);
    writeTextElement(writer, ribbonElement, action.ribbonText());
    writeTextElement(writer, menuElement, action.menuText());
    writer.writeEndElement();
    writeTextElement(writer, iconElement, action.iconName());
    writeTextElement(writer, hintElement, action.hint());
    writeTextElement(writer, helpElement, action.help());
    writeTextElement(writer, descElement, action.desc());
    writeTextElement(writer, scriptElement, action.script());
    const QString type = action.type();
    if (type == widgetType) {
        writeTextElement(writer, widgetElement, action.widget());
        writeTextElement(writer, mapperElement, action.mapper());
    } else if (type == toggleType) {
        writeTextElement(writer, checkedElement, action.isChecked() ? trueText : falseText);
        writeTextElement(writer, optionsElement, action.options());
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
