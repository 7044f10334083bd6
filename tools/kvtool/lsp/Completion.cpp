/*
 * Turns a cursor offset into the protocol's completion items. completionItems parses the text into
 * an outline, asks contextAt what the cursor stands in, and hands both to a short-lived Completer.
 * The Completer picks a branch first by the document's kind and then by the context's kind, and
 * gives back plain Item values. Only completionItems writes JSON: it drops repeated labels and
 * gives the items one shared range to replace, taken from the context's token. Since the first
 * item of a label wins, the order in which a branch appends its items matters.
 */
#include "lsp/Completion.h"

#include "checks/ActionChecks.h"
#include "lsp/CursorContext.h"
#include "lsp/Documents.h"
#include "lsp/FormatWords.h"
#include "lsp/Judgement.h"
#include "lsp/Settings.h"
#include "lsp/XmlOutline.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QFileInfo>
#include <QJsonObject>
#include <QSet>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

using namespace Kv::TemplateFormat;
namespace ActionFormat = Kv::ActionFileFormat;
namespace MapFormat = Kv::MapFormat;

// The protocol's CompletionItemKind.
enum ItemKind {
    FunctionItem = 3,
    FieldItem = 5,
    ClassItem = 7,
    PropertyItem = 10,
    ValueItem = 12,
    KeywordItem = 14,
    FileItem = 17,
    EnumMemberItem = 20
};

// One proposal before it becomes JSON. The label is also the text that gets inserted, so it must
// be exactly what belongs in the file.
struct Item
{
    QString label;
    ItemKind kind;
    // A short line beside the label; left out of the JSON when empty.
    QString detail;
    // The longer documentation, sent as markdown; left out of the JSON when empty.
    QString words;
};

// What is asked where the cursor stands: the items, and the range they replace.
class Completer
{
public:
    // Keeps references only, so the outline and the context must outlive the Completer.
    // completionItems holds both as locals for that reason.
    Completer(const Document& document, const XmlOutline& outline, const CursorContext& context,
        const Judgement& judgement, const Settings& settings)
        : m_document(document)
        , m_outline(outline)
        , m_context(context)
        , m_judgement(judgement)
        , m_settings(settings)
    {
    }

    QList<Item> items() const;

private:
    QList<Item> templateItems() const;
    QList<Item> templateElementItems() const;
    QList<Item> templateValueItems() const;
    QList<Item> actionItems() const;
    QList<Item> actionElementItems() const;
    QList<Item> mapItems() const;
    QList<Item> mapValueItems() const;
    QList<Item> commandItems() const;
    QList<Item> actionNameItems() const;
    // The attributes of the cursor's tag not written yet, with words(element, attribute).
    QList<Item> attributeItems(const QStringList& attributes, QString (*words)(const QString&, const QString&)) const;
    // The property that the cursor's element names, when the element is a property.
    const PropertyFormat* property() const;
    // The key under which mapValueItems asks the judgement for the template files beside a map.
    QString directory() const { return QFileInfo(m_document.path).path(); }

    const Document& m_document;
    const XmlOutline& m_outline;
    const CursorContext& m_context;
    const Judgement& m_judgement;
    const Settings& m_settings;
};

QList<Item> keywords(const QStringList& words, const QString& detail)
{
    QList<Item> items;
    for (const QString& word : words)
        items.append({word, KeywordItem, detail, QString()});
    return items;
}

QList<Item> Completer::items() const
{
    switch (m_document.kind) {
    case DocumentKind::Template:
        return templateItems();
    case DocumentKind::Actions:
        return actionItems();
    case DocumentKind::Map:
        return mapItems();
    case DocumentKind::Other:
        break;
    }
    return {};
}

// The parent decides which vocabulary the name is looked up in, as a parameter's properties and a
// template's are separate. Under any other parent the result is null, and templateItems then
// offers no values. The test of the element's name comes first because it also keeps an element
// index of -1, whose path is empty, away from the outline.
const PropertyFormat* Completer::property() const
{
    if (m_context.elementName() != PropertyElement)
        return nullptr;
    const QString name = m_outline.element(m_context.element).attributeValue(NameAttribute);
    return m_context.parentName() == ParameterElement  ? parameterProperty(name)
           : m_context.parentName() == TemplateElement ? templateProperty(name)
                                                       : nullptr;
}

// Callers must be in an AttributeName context, where the element index is valid. The function
// passed as words supplies the documentation, so that the three kinds of file can share this
// filter.
QList<Item> Completer::attributeItems(
    const QStringList& attributes, QString (*words)(const QString&, const QString&)) const
{
    QList<Item> items;
    const QString element = m_context.elementName();
    const OutlineElement& tag = m_outline.element(m_context.element);
    for (const QString& attribute : attributes) {
        const OutlineAttribute* written = tag.attribute(attribute);
        // An attribute already in the tag is left out unless the cursor is on its name, since then
        // it is the one being replaced. With a and b written and the cursor on b, a is dropped and
        // b stays.
        if (!written || written->nameStart == m_context.tokenStart)
            items.append({attribute, FieldItem, QString(), words(element, attribute)});
    }
    return items;
}

QList<Item> Completer::templateElementItems() const
{
    QList<Item> items;
    const QString parent = m_context.parentName();
    // The begun tag is itself the cursor's element, so what may stand here depends on its parent.
    // At the root the parent's name is empty, and only placements with an empty parent match.
    for (const ElementPlacement& placement : ElementPlacements) {
        if (placement.parent == parent)
            items.append(
                {placement.element, ClassItem, QString(), FormatWords::templateElementWords(placement.element)});
    }
    // Items in a parameter property that takes them.
    const int holder = m_outline.element(m_context.element).parent;
    // The path ends with the parameter, the property and the begun tag, so the parameter is third
    // from the end: index 1 in a path of four names. Shorter paths have no such ancestor and must
    // not be indexed.
    const bool inParameter = m_context.path.size() >= 3
                             && m_context.path.at(m_context.path.size() - 3) == ParameterElement;
    const PropertyFormat* format = parent == PropertyElement && holder >= 0 && inParameter
                                       ? parameterProperty(m_outline.element(holder).attributeValue(NameAttribute))
                                       : nullptr;
    // The property's own name decides this, which a table of parent and child elements can't
    // express. A property of another kind gets no item element.
    if (format && format->kind == ValueKind::TextOrItems)
        items.append({StringElement, ClassItem, QString(), FormatWords::templateElementWords(StringElement)});
    return items;
}

QList<Item> Completer::templateItems() const
{
    const QString element = m_context.elementName();
    switch (m_context.kind) {
    case CursorContext::ElementName:
        return templateElementItems();
    case CursorContext::AttributeName: {
        // The list stays empty for an element that is none of these, and attributeItems then
        // returns nothing.
        QStringList attributes;
        if (element == ParameterElement)
            attributes = Kv::namesIn(ParameterAttributes);
        else if (element == TemplateElement || element == PropertyElement)
            attributes.append(NameAttribute);
        return attributeItems(attributes, &FormatWords::templateAttributeWords);
    }
    case CursorContext::AttributeValue:
        return templateValueItems();
    case CursorContext::Content:
        // Only boolean and switch properties have a closed set of values to offer. For the other
        // kinds, and for text outside a property, the switch is left and the result is empty.
        if (const PropertyFormat* format = property()) {
            if (format->kind == ValueKind::Boolean)
                return keywords({TrueValue, FalseValue}, FormatWords::kindWords(format->kind));
            if (format->kind == ValueKind::Switch)
                return keywords({OnValue, OffValue}, FormatWords::kindWords(format->kind));
        }
        break;
    case CursorContext::Nowhere:
        break;
    }
    return {};
}

QList<Item> Completer::templateValueItems() const
{
    QList<Item> items;
    const QString element = m_context.elementName();
    if (element == PropertyElement && m_context.attribute == NameAttribute) {
        const bool inParameter = m_context.parentName() == ParameterElement;
        // A property in any other place belongs to neither vocabulary, so no names are offered.
        if (!inParameter && m_context.parentName() != TemplateElement)
            return items;
        for (const PropertyFormat& format : inParameter ? parameterVocabulary() : templateVocabulary()) {
            // The detail keeps only what precedes the first colon of the kind's words, so "a: b"
            // is shown as "a". Words without a colon are shown whole.
            items.append(
                {format.name, PropertyItem, FormatWords::kindWords(format.kind).section(QLatin1Char(':'), 0, 0),
                    FormatWords::propertyWords(format.name, inParameter)});
        }
    } else if (element == ParameterElement && m_context.attribute == TypeAttribute) {
        // The loop counts through the enum's values, so it relies on the types being contiguous
        // from NullType to OptGroupType. A type added outside these two ends would not be offered.
        // The number goes into the detail, the name into the file.
        for (int type = Kv::Parameter::NullType; type <= Kv::Parameter::OptGroupType; ++type) {
            const QString name = typeName(static_cast<Kv::Parameter::Type>(type));
            items.append({name, EnumMemberItem, QStringLiteral("type %1").arg(type), FormatWords::typeWords(name)});
        }
    } else if (element == ParameterElement
               && (m_context.attribute == TriggerAttribute || m_context.attribute == CheckerAttribute)) {
        return keywords({TrueValue, FalseValue}, FormatWords::kindWords(ValueKind::Boolean));
    }
    return items;
}

// Templates come before the host's commands, so when both have the same name the template's item
// is the one that completionItems keeps.
QList<Item> Completer::commandItems() const
{
    QList<Item> items;
    // The map names the file of a template that is not alone in a file named after it.
    for (const QString& name : m_judgement.templateNames()) {
        // An empty result means that the map gives no file, and the detail then builds the file
        // name from the template's own. For a template named open without an entry that is "open"
        // followed by FileExtension.
        const QString file = m_judgement.templateMap.value(name);
        items.append({name, FunctionItem,
            file.isEmpty() ? QStringLiteral("template of %1%2").arg(name, FileExtension)
                           : QStringLiteral("template of %1").arg(file),
            QString()});
    }
    for (const QString& command : m_settings.commands)
        items.append({command, FunctionItem, QStringLiteral("a command the host registers"), QString()});
    return items;
}

// Action names after the conventional "ID_" and the template's name in
// upper case, for the templates that no action issues yet.
QList<Item> Completer::actionNameItems() const
{
    // Collected over the scans of all action files the judgement holds, not just this document.
    // The script is trimmed first so that blanks around a command don't hide it from the lookup.
    QSet<QString> issued;
    for (const Kv::ActionFileScan& scan : m_judgement.actions.scans) {
        for (const Kv::ScannedAction& action : scan.actions)
            issued.insert(issuedCommand(action.text(ActionFormat::ActionText::Script).trimmed()));
    }
    QList<Item> items;
    for (const QString& name : m_judgement.templateNames()) {
        // The lookup uses the template's name as written, before it is put in upper case. A
        // template named open that no action issues is offered as ID_OPEN; two names that differ
        // only in case give one label, and the second is dropped later.
        if (!issued.contains(name))
            items.append({ActionFormat::NamePrefix + name.toUpper(), ValueItem,
                QStringLiteral("an action for the template %1").arg(name),
                FormatWords::actionAttributeWords(ActionFormat::ActionElement, ActionFormat::NameAttribute)});
    }
    return items;
}

QList<Item> Completer::actionElementItems() const
{
    const QString parent = m_context.parentName();
    // Stays empty under a parent that takes no elements, which gives no items. An empty parent
    // means that the root itself is being typed.
    QStringList names;
    if (parent.isEmpty())
        names = QStringList{ActionFormat::ActionsElement};
    else if (parent == ActionFormat::ActionsElement)
        names = QStringList{ActionFormat::ActionElement};
    else if (parent == ActionFormat::ActionElement || parent == ActionFormat::TextElement)
        names = ActionFormat::childElements(
            parent == ActionFormat::TextElement ? ActionFormat::TextElement : ActionFormat::ActionElement);
    QList<Item> items;
    for (const QString& name : names)
        items.append({name, ClassItem, QString(), FormatWords::actionElementWords(name)});
    return items;
}

QList<Item> Completer::actionItems() const
{
    const QString element = m_context.elementName();
    const bool inAction = element == ActionFormat::ActionElement;
    switch (m_context.kind) {
    case CursorContext::ElementName:
        return actionElementItems();
    case CursorContext::AttributeName:
        // Both elements take a name; the second attribute is the type for an action and the
        // version for the root. Other elements have no attributes to offer.
        if (inAction || element == ActionFormat::ActionsElement) {
            return attributeItems(
                {ActionFormat::NameAttribute, inAction ? ActionFormat::TypeAttribute : ActionFormat::VersionAttribute},
                &FormatWords::actionAttributeWords);
        }
        break;
    case CursorContext::AttributeValue:
        if (inAction && m_context.attribute == ActionFormat::TypeAttribute) {
            QList<Item> items;
            for (const QLatin1String& type : ActionFormat::KnownTypes)
                items.append({type, EnumMemberItem, QString(), FormatWords::actionTypeWords(type)});
            return items;
        }
        if (inAction && m_context.attribute == ActionFormat::NameAttribute)
            return actionNameItems();
        break;
    case CursorContext::Content:
        // The context's token here is just the word around the cursor, so accepting a command
        // leaves the rest of the script as it is.
        if (element == ActionFormat::ScriptElement)
            return commandItems();
        if (element == ActionFormat::CheckedElement)
            return keywords({ActionFormat::TrueValue, ActionFormat::FalseValue},
                FormatWords::actionElementWords(ActionFormat::CheckedElement));
        break;
    case CursorContext::Nowhere:
        break;
    }
    return {};
}

QList<Item> Completer::mapValueItems() const
{
    QList<Item> items;
    // Null when the judgement has nothing for this directory; no files or keys can be offered
    // then.
    const TemplateDirectory* read = m_judgement.directory(directory());
    if (!read || m_context.elementName() != MapFormat::MapElement)
        return items;
    // The attribute decides what a file contributes: for the value one item with its file name,
    // for the key one item for each template it defines. Any other attribute passes through both
    // tests and yields nothing.
    for (const TemplateFile& file : read->files) {
        if (m_context.attribute == MapFormat::ValueAttribute) {
            items.append(
                {QFileInfo(file.path).fileName(), FileItem, file.defined.join(QStringLiteral(", ")), QString()});
            continue;
        }
        // A template defined in two files is appended twice; the label is the same, so the client
        // sees the first file only.
        for (const QString& name : file.defined) {
            if (m_context.attribute == MapFormat::KeyAttribute)
                items.append({name, FunctionItem, QStringLiteral("template of %1").arg(file.path), QString()});
        }
    }
    return items;
}

QList<Item> Completer::mapItems() const
{
    const QString element = m_context.elementName();
    const QString parent = m_context.parentName();
    switch (m_context.kind) {
    case CursorContext::ElementName:
        // Only two levels exist here: the root element, and map elements directly inside it.
        // Deeper tags get nothing.
        if (parent.isEmpty() || parent == MapFormat::MapsElement) {
            const QString name = parent.isEmpty() ? QString(MapFormat::MapsElement) : QString(MapFormat::MapElement);
            return {{name, ClassItem, QString(), FormatWords::mapElementWords(name)}};
        }
        break;
    case CursorContext::AttributeName:
        if (element == MapFormat::MapElement)
            return attributeItems(
                {MapFormat::KeyAttribute, MapFormat::ValueAttribute}, &FormatWords::mapAttributeWords);
        if (element == MapFormat::MapsElement)
            return attributeItems(
                {MapFormat::NameAttribute, MapFormat::VersionAttribute}, &FormatWords::mapAttributeWords);
        break;
    case CursorContext::AttributeValue:
        return mapValueItems();
    // No element of a map is offered text, as its data stands in attributes.
    case CursorContext::Content:
    case CursorContext::Nowhere:
        break;
    }
    return {};
}

} // namespace

QJsonArray completionItems(const Document& document, int offset, const Judgement& judgement, const Settings& settings)
{
    const XmlOutline outline(document.text.text());
    const CursorContext context = contextAt(outline, offset);
    // Computed once for all items. When the token is empty, both ends are the same position and
    // accepting an item inserts without replacing.
    const Range replaced{document.text.positionAt(context.tokenStart), document.text.positionAt(context.tokenEnd)};
    QJsonArray items;
    // Labels already sent. Different sources can propose the same name, and equal labels would
    // insert the same text.
    QSet<QString> given;
    for (const Item& item : Completer(document, outline, context, judgement, settings).items()) {
        if (given.contains(item.label))
            continue;
        given.insert(item.label);
        // An explicit edit is sent so that the client replaces the token found here, not a word by
        // its own rules. That matters for a value, which is replaced whole even when it contains
        // blanks.
        QJsonObject json{{QStringLiteral("label"), item.label}, {QStringLiteral("kind"), item.kind},
            {QStringLiteral("textEdit"),
                QJsonObject{{QStringLiteral("range"), toJson(replaced)}, {QStringLiteral("newText"), item.label}}}};
        if (!item.detail.isEmpty())
            json.insert(QStringLiteral("detail"), item.detail);
        if (!item.words.isEmpty()) {
            json.insert(
                QStringLiteral("documentation"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("markdown")},
                                                     {QStringLiteral("value"), item.words}});
        }
        items.append(json);
    }
    return items;
}

} // namespace Velmora::Tarn::KvTool::Lsp
