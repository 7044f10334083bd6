/*
 * Finds template definitions and references for the place of the cursor. Both entry points outline
 * the document's current text, work out the cursor's context and derive a template name or a map
 * entry from it. They then look that up in the Judgement, which is as recent as the last judging,
 * and turn the places found into the protocol's locations.
 */
#include "lsp/Navigation.h"

#include "checks/ActionChecks.h"
#include "lsp/CursorContext.h"
#include "lsp/Documents.h"
#include "lsp/Judgement.h"
#include "lsp/XmlOutline.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

namespace ActionFormat = Kv::ActionFileFormat;
namespace MapFormat = Kv::MapFormat;
namespace TemplateFormat = Kv::TemplateFormat;

QJsonObject location(const QString& file, qint64 line, qint64 column)
{
    const Position at{
        static_cast<int>(std::max<qint64>(line - 1, 0)), static_cast<int>(std::max<qint64>(column - 1, 0))};
    return {{QStringLiteral("uri"), uriOf(file)}, {QStringLiteral("range"), toJson(Range{at, at})}};
}

QJsonObject location(const TemplatePlace& place)
{
    return location(place.file, place.line, place.column);
}

// The map entry of the element at the cursor, if it is one: its key and the file it names.
struct MapEntry
{
    QString key;
    QString file;
};

std::optional<MapEntry> mapEntryAt(const Document& document, const XmlOutline& outline, const CursorContext& context)
{
    if (document.kind != DocumentKind::Map || context.kind == CursorContext::Content
        || context.elementName() != MapFormat::MapElement)
        return std::nullopt;
    const OutlineElement& entry = outline.element(context.element);
    const QString value = entry.attributeValue(MapFormat::ValueAttribute);
    // The value is taken relative to the map's own folder: "t/a.xml" in /w/ gives "/w/t/a.xml". An
    // empty value stays empty, as it would otherwise resolve to the folder itself.
    const QDir dir = QFileInfo(document.path).absoluteDir();
    return MapEntry{entry.attributeValue(MapFormat::KeyAttribute),
        value.isEmpty() ? QString() : QDir::cleanPath(dir.absoluteFilePath(value))};
}

// The template that the cursor names: a script's command, a map entry's key, a template's own name.
QString templateNamedAt(const Document& document, const XmlOutline& outline, const CursorContext& context)
{
    // The command comes from the script's whole text, so it does not matter which word of the
    // script the cursor is on.
    if (document.kind == DocumentKind::Actions && context.kind == CursorContext::Content
        && context.elementName() == ActionFormat::ScriptElement)
        return issuedCommand(outline.contentText(context.element).trimmed());
    if (const std::optional<MapEntry> entry = mapEntryAt(document, outline, context))
        return entry->key;
    if (document.kind == DocumentKind::Template && context.kind != CursorContext::Content
        && context.elementName() == TemplateFormat::TemplateElement)
        return outline.element(context.element).attributeValue(TemplateFormat::NameAttribute);
    return QString();
}

} // namespace

QJsonValue definitionAt(const Document& document, int offset, const Judgement& judgement)
{
    const XmlOutline outline(document.text.text());
    const CursorContext context = contextAt(outline, offset);
    if (const std::optional<MapEntry> entry = mapEntryAt(document, outline, context)) {
        if (entry->key.isEmpty() || entry->file.isEmpty())
            return QJsonValue::Null;
        // The file that the entry names is asked first. Only if it has no such tag is the pool's
        // choice taken, and if there is none either, the location is the start of the entry's
        // file.
        const TemplatePlace named = judgement.tagIn(entry->file, entry->key);
        const std::optional<TemplatePlace> found = named.line > 0 ? std::nullopt : judgement.templatePlace(entry->key);
        return location(found ? *found : named);
    }
    // A template's own name leads nowhere from here, though templateNamedAt knows it for
    // references; a map document without an entry at the cursor ends here too.
    if (document.kind != DocumentKind::Actions)
        return QJsonValue::Null;
    const QString name = templateNamedAt(document, outline, context);
    const std::optional<TemplatePlace> found = name.isEmpty() ? std::nullopt : judgement.templatePlace(name);
    return found ? QJsonValue(location(*found)) : QJsonValue::Null;
}

QJsonArray referencesAt(const Document& document, int offset, const Judgement& judgement, bool declaration)
{
    const XmlOutline outline(document.text.text());
    const QString name = templateNamedAt(document, outline, contextAt(outline, offset));
    QJsonArray locations;
    if (name.isEmpty())
        return locations;
    if (declaration) {
        if (const std::optional<TemplatePlace> found = judgement.templatePlace(name))
            locations.append(location(*found));
    }
    for (const Kv::ActionFileScan& scan : judgement.actions.scans) {
        for (const Kv::ScannedAction& action : scan.actions) {
            // An action may have no script. The text is trimmed and cut to its command just as in
            // templateNamedAt, so that both sides compare alike.
            const Kv::ScannedElement* script = action.element(ActionFormat::ActionText::Script);
            if (script && issuedCommand(script->text.trimmed()) == name)
                locations.append(location(scan.file, script->place.line, script->place.column));
        }
    }
    return locations;
}

} // namespace Velmora::Tarn::KvTool::Lsp
