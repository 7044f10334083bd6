#include "ActionFileWriter.h"

#include "ActionFileFormat.h"

#include <tarnkv/Action.h>

#include <QString>
#include <QStringView>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::Kv {

using namespace ActionFileFormat;

namespace {

// A text element whose text reads back as it was written. A reader turns a
// carriage return in text into a line feed; written as a character
// reference, it stays one.
void writeTextElement(QXmlStreamWriter& writer, QLatin1String name, const QString& text)
{
    writer.writeStartElement(name);
    const QStringView rest(text);
    qsizetype start = 0;
    for (qsizetype cr = rest.indexOf(QLatin1Char('\r')); cr >= 0; cr = rest.indexOf(QLatin1Char('\r'), start)) {
        writer.writeCharacters(rest.mid(start, cr - start).toString());
        writer.writeEntityReference(QStringLiteral("#13"));
        start = cr + 1;
    }
    writer.writeCharacters(rest.mid(start).toString());
    writer.writeEndElement();
}

// Every text element is written, also when its text is empty. The condition
// is not part of the written file.
void writeAction(QXmlStreamWriter& writer, const Action& action)
{
    writer.writeStartElement(ActionElement);
    writer.writeAttribute(NameAttribute, action.name());
    writer.writeAttribute(TypeAttribute, action.type());
    writeTextElement(writer, FormElement, action.form());
    writer.writeStartElement(TextElement);
    writeTextElement(writer, RibbonElement, action.ribbonText());
    writeTextElement(writer, MenuElement, action.menuText());
    writer.writeEndElement();
    writeTextElement(writer, IconElement, action.iconName());
    writeTextElement(writer, HintElement, action.hint());
    writeTextElement(writer, HelpElement, action.help());
    writeTextElement(writer, DescElement, action.desc());
    writeTextElement(writer, ScriptElement, action.script());
    const QString type = action.type();
    if (type == WidgetType) {
        writeTextElement(writer, WidgetElement, action.widget());
        writeTextElement(writer, MapperElement, action.mapper());
    } else if (type == ToggleType) {
        writeTextElement(writer, CheckedElement, action.isChecked() ? TrueValue : FalseValue);
        writeTextElement(writer, OptionsElement, action.options());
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
