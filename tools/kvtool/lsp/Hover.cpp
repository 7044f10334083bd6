/*
 * Answers a hover request: the offset is placed in an outline of the document's XML, the kind of
 * document chooses the function that knows its names, and the words found are returned with the
 * range of the token under the cursor. Most words come from FormatWords; a script's command and a
 * map's key lead instead to templateWords(), which looks up the template and loads its file to
 * list the parameters. An empty string means nothing to say at each step, and becomes a JSON null
 * only at the end.
 */
#include "lsp/Hover.h"

#include "checks/ActionChecks.h"
#include "input/SourceText.h"
#include "lsp/CursorContext.h"
#include "lsp/Documents.h"
#include "lsp/FormatWords.h"
#include "lsp/Judgement.h"
#include "lsp/XmlOutline.h"
#include "process/CapturedLibraryOutput.h"

#include "action/ActionFileFormat.h"
#include "template/LoadingWithPlaces.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <QJsonObject>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

using namespace Kv::TemplateFormat;
namespace ActionFormat = Kv::ActionFileFormat;
namespace MapFormat = Kv::MapFormat;

// The parameters of the template name as the pool reads them from file, one line each.
QString parameterLines(const QString& file, const QString& name)
{
    // The templates are created by the load and owned by this function, which must delete them on
    // its way out. A name that the file does not define gives the same empty result as a template
    // without parameters.
    QList<Kv::Template*> templates;
    QList<Kv::XmlPlace> places;
    {
        // The inner braces end the life of this object right after the load, before the templates
        // are read.
        const CapturedLibraryOutput captured;
        Kv::loadTemplateFile(SourceText::source(file), templates, places);
    }
    // A file that defines the name twice gives the pool the later one.
    const Kv::Template* found = nullptr;
    for (const Kv::Template* read : qAsConst(templates)) {
        if (QString::fromUtf8(read->name()) == name)
            found = read;
    }
    QString lines;
    if (found) {
        int number = 0;
        for (const Kv::Parameter* parameter : found->parameters()) {
            const QString description = QString::fromLocal8Bit(parameter->description());
            const QString prompt = QString::fromLocal8Bit(parameter->textProperty("prompt"));
            // The number is filled in first, and the three texts then in one call, so a percent
            // sign in a description or prompt is left as it is. A second parameter described as
            // "Base", of type name point and with the prompt "Pick", gives "2. Base (point):
            // Pick"; without a prompt the colon goes too.
            lines += QStringLiteral("%1. %2 (%3)%4\n")
                         .arg(++number)
                         .arg(description.isEmpty() ? QStringLiteral("parameter") : description,
                             typeName(parameter->type()), prompt.isEmpty() ? QString() : QStringLiteral(": ") + prompt);
        }
    }
    // found and its parameters point into these templates, so this must come after the lines are
    // built; lines holds its own copy of the text.
    qDeleteAll(templates);
    return lines;
}

// What the cursor stands on, with the word there.
struct Hovered
{
    // Both members are references, so a Hovered must not outlive the outline and the context it
    // was made from; contextWords() keeps it as a local for one call.
    const XmlOutline& outline;
    const CursorContext& context;

    QString element() const { return context.elementName(); }
    // tokenEnd is the place after the token's last character: from 10 to 14 the token has 4
    // characters.
    QString token() const { return outline.text().mid(context.tokenStart, context.tokenEnd - context.tokenStart); }
    bool onValueOf(const QString& owner, const QString& attribute) const
    {
        return context.kind == CursorContext::AttributeValue && element() == owner && context.attribute == attribute;
    }
    bool inContentOf(const QString& owner) const
    {
        return context.kind == CursorContext::Content && element() == owner;
    }
};

QString templateFileWords(const Hovered& at)
{
    // The parent of the element under the cursor decides which vocabulary a `property` belongs to,
    // as the element itself has the same name in both places.
    const bool inParameter = at.context.parentName() == ParameterElement;
    if (at.context.kind == CursorContext::ElementName)
        return FormatWords::templateElementWords(at.element());
    if (at.context.kind == CursorContext::AttributeName)
        return FormatWords::templateAttributeWords(at.element(), at.context.attribute);
    if (at.onValueOf(PropertyElement, NameAttribute))
        return FormatWords::propertyWords(at.token(), inParameter);
    if (at.onValueOf(ParameterElement, TypeAttribute))
        return FormatWords::typeWords(at.token());
    // In the content the token is part of the property's value, so the name is taken from the
    // element's attribute instead. The user thus gets the same words on the value as on the name.
    if (at.inContentOf(PropertyElement))
        return FormatWords::propertyWords(
            at.outline.element(at.context.element).attributeValue(NameAttribute), inParameter);
    return QString();
}

QString actionFileWords(const Hovered& at, const Judgement& judgement)
{
    if (at.context.kind == CursorContext::ElementName)
        return FormatWords::actionElementWords(at.element());
    if (at.context.kind == CursorContext::AttributeName)
        return FormatWords::actionAttributeWords(at.element(), at.context.attribute);
    if (at.onValueOf(ActionFormat::ActionElement, ActionFormat::TypeAttribute))
        return FormatWords::actionTypeWords(at.token());
    // The whole content is used, not just the token, so hovering over an argument of the script
    // also shows the template of its command.
    if (at.inContentOf(ActionFormat::ScriptElement))
        return templateWords(issuedCommand(at.outline.contentText(at.context.element).trimmed()), judgement);
    return QString();
}

QString mapFileWords(const Hovered& at, const Judgement& judgement)
{
    if (at.context.kind == CursorContext::ElementName)
        return FormatWords::mapElementWords(at.element());
    if (at.context.kind == CursorContext::AttributeName)
        return FormatWords::mapAttributeWords(at.element(), at.context.attribute);
    // Unlike in a script, the key is the template's name as it stands, so the token is looked up
    // directly.
    if (at.onValueOf(MapFormat::MapElement, MapFormat::KeyAttribute))
        return templateWords(at.token(), judgement);
    return QString();
}

QString contextWords(
    const Document& document, const XmlOutline& outline, const CursorContext& context, const Judgement& judgement)
{
    const Hovered at{outline, context};
    // Documents of kind Other have no words and share the empty return below.
    switch (document.kind) {
    case DocumentKind::Template:
        return templateFileWords(at);
    case DocumentKind::Actions:
        return actionFileWords(at, judgement);
    case DocumentKind::Map:
        return mapFileWords(at, judgement);
    case DocumentKind::Other:
        break;
    }
    return QString();
}

} // namespace

QString templateWords(const QString& name, const Judgement& judgement)
{
    const std::optional<TemplatePlace> place = judgement.templatePlace(name);
    // The place must be checked before it is read below: it is empty when the judgement knows no
    // template of that name.
    if (name.isEmpty() || !place)
        return QString();
    QString words = QStringLiteral("**%1**: template of `%2`").arg(name, place->file);
    // A place without a line has a number below 1 here; the words then name the file alone.
    if (place->line > 0)
        words += QStringLiteral(", line %1").arg(place->line);
    // The file is loaded anew at each call, so the parameters are those of its source at this
    // moment, while the place comes from the judgement.
    const QString parameters = parameterLines(place->file, name);
    return words
           + (parameters.isEmpty() ? QStringLiteral(", without parameters") : QStringLiteral("\n\n") + parameters);
}

QJsonValue hoverAt(const Document& document, int offset, const Judgement& judgement)
{
    const XmlOutline outline(document.text.text());
    const CursorContext context = contextAt(outline, offset);
    const QString words = contextWords(document, outline, context, judgement);
    if (words.isEmpty())
        return QJsonValue::Null;
    // The token's offsets become line and column positions, since the protocol knows no plain
    // offsets. The range tells the client which stretch of text the words belong to.
    const Range range{document.text.positionAt(context.tokenStart), document.text.positionAt(context.tokenEnd)};
    return QJsonObject{{QStringLiteral("contents"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("markdown")},
                                                        {QStringLiteral("value"), words}}},
        {QStringLiteral("range"), toJson(range)}};
}

} // namespace Velmora::Tarn::KvTool::Lsp
