/*
 * Builds the symbols of one open document as JSON in the shape of the protocol's DocumentSymbol.
 * documentSymbols() makes an outline of the text, and SymbolMaker goes through the outline's
 * roots, choosing a walk for templates, actions or maps by the document's kind and the root's name
 * together. The walks read names and details from attributes and content and build their entries
 * through symbol(), which turns text offsets into positions. When no root fits the kind, the
 * result is an empty array.
 */
#include "lsp/Symbols.h"

#include "lsp/Documents.h"
#include "lsp/XmlOutline.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QJsonObject>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

using namespace Kv::TemplateFormat;
namespace ActionFormat = Kv::ActionFileFormat;
namespace MapFormat = Kv::MapFormat;

// The protocol's SymbolKind.
enum SymbolKind {
    // These values are sent to the client as they stand, so they must keep the protocol's numbers.
    // The enum is unscoped so that a kind converts to a JSON number without a cast.
    ClassSymbol = 5,
    PropertySymbol = 7,
    FieldSymbol = 8,
    FunctionSymbol = 12,
    KeySymbol = 20
};

class SymbolMaker
{
public:
    SymbolMaker(const Document& document, const XmlOutline& outline)
        : m_document(document)
        , m_outline(outline)
    {
    }

    QJsonArray symbols() const;

private:
    QJsonObject symbol(int element, const QString& name, SymbolKind kind, const QString& detail,
        const QString& namingAttribute, const QJsonArray& children = {}) const;
    QJsonArray properties(int element) const;
    QJsonArray templateSymbols(int root) const;
    QJsonArray actionSymbols(int root) const;
    QJsonArray mapSymbols(int root) const;

    // Both are only referred to, so they must outlive the maker, as they do in documentSymbols().
    const Document& m_document;
    const XmlOutline& m_outline;
};

QJsonObject SymbolMaker::symbol(int element, const QString& name, SymbolKind kind, const QString& detail,
    const QString& namingAttribute, const QJsonArray& children) const
{
    const OutlineElement& written = m_outline.element(element);
    const OutlineAttribute* naming = written.attribute(namingAttribute);
    // The selection is the value of the naming attribute or, without that attribute, the element's
    // own name: for an element that starts at offset 40 it begins at 41, past the opening bracket.
    // Either way it lies within the element, as the protocol demands of selectionRange.
    const int selectionStart = naming ? naming->valueStart : written.start + 1;
    const int selectionEnd = naming ? naming->valueEnd : written.nameEnd;
    const TextDocument& text = m_document.text;
    // The protocol does not allow an empty name, so an element without one gets a placeholder and
    // stays in the list.
    QJsonObject json{{QStringLiteral("name"), name.isEmpty() ? QStringLiteral("(unnamed)") : name},
        {QStringLiteral("kind"), kind},
        {QStringLiteral("range"), toJson(Range{text.positionAt(written.start), text.positionAt(written.end)})},
        {QStringLiteral("selectionRange"),
            toJson(Range{text.positionAt(selectionStart), text.positionAt(selectionEnd)})}};
    if (!detail.isEmpty())
        json.insert(QStringLiteral("detail"), detail);
    if (!children.isEmpty())
        json.insert(QStringLiteral("children"), children);
    return json;
}

// Serves templates and parameters alike. A property's detail is its trimmed content, and it has no
// children of its own.
QJsonArray SymbolMaker::properties(int element) const
{
    QJsonArray found;
    for (const int property : m_outline.childrenNamed(element, PropertyElement)) {
        found.append(symbol(property, m_outline.element(property).attributeValue(NameAttribute), PropertySymbol,
            m_outline.contentText(property).trimmed(), NameAttribute));
    }
    return found;
}

QJsonArray SymbolMaker::templateSymbols(int root) const
{
    QJsonArray templates;
    for (const int element : m_outline.childrenNamed(root, TemplateElement)) {
        QJsonArray children = properties(element);
        // Counts across all the parameter lists of one template: with two parameters in a first
        // list and one in a second, the last is number 3. It starts again for each template.
        int number = 0;
        for (const int parameters : m_outline.childrenNamed(element, ParametersElement)) {
            for (const int parameter : m_outline.childrenNamed(parameters, ParameterElement)) {
                const OutlineElement& written = m_outline.element(parameter);
                const QString description = written.attributeValue(DescriptionAttribute);
                // The defaults for type and luid stand in only for a missing attribute; one that
                // is present but empty is shown empty.
                const QString type = written.attribute(TypeAttribute) ? written.attributeValue(TypeAttribute)
                                                                      : QString(typeName(Kv::Parameter::NullType));
                const QString luid = written.attribute(LuidAttribute) ? written.attributeValue(LuidAttribute)
                                                                      : QString::number(DefaultLuid);
                ++number;
                // The type and luid go in with a single arg() call, so a type that itself contains
                // a place marker such as %3 is not filled in again.
                children.append(
                    symbol(parameter, description.isEmpty() ? QStringLiteral("parameter %1").arg(number) : description,
                        FieldSymbol, QStringLiteral("parameter %1, %2, luid %3").arg(number).arg(type, luid),
                        DescriptionAttribute, properties(parameter)));
            }
        }
        templates.append(symbol(element, m_outline.element(element).attributeValue(NameAttribute), ClassSymbol,
            QStringLiteral("template"), NameAttribute, children));
    }
    return templates;
}

QJsonArray SymbolMaker::actionSymbols(int root) const
{
    QJsonArray actions;
    for (const int element : m_outline.childrenNamed(root, ActionFormat::ActionElement)) {
        QString script;
        // Each script element overwrites the one before, so the last one gives the detail.
        for (const int child : m_outline.childrenNamed(element, ActionFormat::ScriptElement))
            script = m_outline.contentText(child).trimmed();
        const QString type = m_outline.element(element).attributeValue(ActionFormat::TypeAttribute);
        // Type "a" with script "b" gives "a: b"; without a type the script stands alone.
        const QString detail = (type.isEmpty() ? QString() : type + QStringLiteral(": ")) + script;
        actions.append(symbol(element, m_outline.element(element).attributeValue(ActionFormat::NameAttribute),
            FunctionSymbol, detail, ActionFormat::NameAttribute));
    }
    return actions;
}

// Map entries form a flat list, each named by its key with its value as the detail.
QJsonArray SymbolMaker::mapSymbols(int root) const
{
    QJsonArray entries;
    for (const int element : m_outline.childrenNamed(root, MapFormat::MapElement)) {
        const OutlineElement& entry = m_outline.element(element);
        entries.append(symbol(element, entry.attributeValue(MapFormat::KeyAttribute), KeySymbol,
            entry.attributeValue(MapFormat::ValueAttribute), MapFormat::KeyAttribute));
    }
    return entries;
}

QJsonArray SymbolMaker::symbols() const
{
    QJsonArray found;
    for (const int root : m_outline.roots()) {
        const QString name = m_outline.element(root).name;
        QJsonArray symbols;
        // A root whose name does not belong to the document's kind adds nothing.
        if (m_document.kind == DocumentKind::Template && name == TemplatesElement)
            symbols = templateSymbols(root);
        else if (m_document.kind == DocumentKind::Actions && name == ActionFormat::ActionsElement)
            symbols = actionSymbols(root);
        else if (m_document.kind == DocumentKind::Map && name == MapFormat::MapsElement)
            symbols = mapSymbols(root);
        // Appended one at a time, since appending the array itself would nest it as a single item.
        for (const QJsonValue symbol : symbols)
            found.append(symbol);
    }
    return found;
}

} // namespace

QJsonArray documentSymbols(const Document& document)
{
    const XmlOutline outline(document.text.text());
    return SymbolMaker(document, outline).symbols();
}

} // namespace Velmora::Tarn::KvTool::Lsp
