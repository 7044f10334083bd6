#include "ActionFileReader.h"

#include "ActionFileFormat.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QString>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

using namespace ActionFile;

namespace {

// The texts of one Action element: a missing element reads as an empty text,
// a repeated one keeps its last value.
struct ActionTexts
{
    QString form;
    QString ribbon;
    QString menu;
    QString icon;
    QString hint;
    QString help;
    QString desc;
    QString script;
    QString widget;
    QString mapper;
    QString checked;
    QString options;
    QString condition;
};

void raiseUnexpectedElement(QXmlStreamReader& reader)
{
    reader.raiseError(QStringLiteral("Unexpected element: ") + reader.name().toString());
}

// A text element holds text only; a child element in it is an error.
QString readText(QXmlStreamReader& reader)
{
    return reader.readElementText(QXmlStreamReader::ErrorOnUnexpectedElement);
}

// Where the text of a direct child of Action goes; null for elements that are
// not read there (Text, which holds elements, and unknown ones).
QString* plainText(ActionTexts& texts, QStringView element)
{
    if (element == formElement)
        return &texts.form;
    if (element == iconElement)
        return &texts.icon;
    if (element == hintElement)
        return &texts.hint;
    if (element == helpElement)
        return &texts.help;
    if (element == descElement)
        return &texts.desc;
    if (element == scriptElement)
        return &texts.script;
    if (element == widgetElement)
        return &texts.widget;
    if (element == mapperElement)
        return &texts.mapper;
    if (element == checkedElement)
        return &texts.checked;
    if (element == optionsElement)
        return &texts.options;
    if (element == conditionElement)
        return &texts.condition;
    return nullptr;
}

void readTextChildren(QXmlStreamReader& reader, ActionTexts& texts)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == ribbonElement)
            texts.ribbon = readText(reader);
        else if (reader.name() == menuElement)
            texts.menu = readText(reader);
        else
            reader.skipCurrentElement();
    }
}

void readActionChildren(QXmlStreamReader& reader, ActionTexts& texts)
{
    while (reader.readNextStartElement()) {
        if (reader.name() == textElement)
            readTextChildren(reader, texts);
        else if (QString* text = plainText(texts, reader.name()))
            *text = readText(reader);
        else
            reader.skipCurrentElement();
    }
}

// The catalogue context of an action's texts is its name.
QString translated(const QByteArray& context, const QString& text)
{
    return QCoreApplication::translate(context.constData(), text.toUtf8().constData(), nullptr, -1);
}

void apply(Action* action, const ActionTexts& texts)
{
    const QByteArray context = action->name().toLocal8Bit();
    action->setRibbonText(translated(context, texts.ribbon));
    action->setMenuText(translated(context, texts.menu));
    action->setIcon(texts.icon);
    action->setHelp(texts.help);
    action->setDesc(translated(context, texts.desc));
    action->setHint(translated(context, texts.hint));
    action->setForm(texts.form);
    action->setScript(texts.script);
    action->setCondition(texts.condition);
    const QString type = action->type();
    if (type == widgetType) {
        action->setWidget(texts.widget);
        action->setMapper(texts.mapper);
    } else if (type == toggleType) {
        action->setCheckable(true);
        // The action's own slot, so that clones hear of the state.
        action->setChecked(texts.checked == trueText);
        action->setOptions(texts.options);
    } else if (type == checkBoxType) {
        action->setCheckable(true);
    }
}

void readAction(QXmlStreamReader& reader, ActionPool& pool)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    const QString name = attributes.value(nameAttribute).toString();
    // Nothing is read without a filter. The filter is asked about the name
    // without its prefix, conventionally "ID_", whatever the three characters are.
    if (!ActionPool::filter || ActionPool::filter(name.mid(3))) {
        reader.skipCurrentElement();
        return;
    }
    auto* action = new Action(&pool);
    action->setName(name);
    action->setType(attributes.value(typeAttribute).toString());
    ActionTexts texts;
    readActionChildren(reader, texts);
    // Also after an error inside the element: the action keeps what was read.
    apply(action, texts);
    pool.insertAction(action);
}

void readActions(QXmlStreamReader& reader, ActionPool& pool)
{
    while (reader.readNextStartElement()) {
        if (reader.name() != actionElement) {
            raiseUnexpectedElement(reader);
            return;
        }
        readAction(reader, pool);
    }
}

} // namespace

void readActionDocument(QXmlStreamReader& reader, ActionPool& pool)
{
    while (!reader.atEnd()) {
        if (reader.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (reader.name() == actionsElement)
            readActions(reader, pool);
        else
            raiseUnexpectedElement(reader);
    }
}

} // namespace Velmora::Tarn::Kv
