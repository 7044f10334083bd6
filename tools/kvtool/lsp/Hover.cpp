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
#include "template/MapFormat.h"
#include "template/PlacedLoading.h"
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
    QList<Kv::Template*> templates;
    QList<Kv::XmlPlace> places;
    {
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
            lines += QStringLiteral("%1. %2 (%3)%4\n")
                         .arg(++number)
                         .arg(description.isEmpty() ? QStringLiteral("parameter") : description,
                             typeName(parameter->type()), prompt.isEmpty() ? QString() : QStringLiteral(": ") + prompt);
        }
    }
    qDeleteAll(templates);
    return lines;
}

QString contextWords(
    const Document& document, const XmlOutline& outline, const CursorContext& context, const Judgement& judgement)
{
    const QString element = context.elementName();
    const QString token = outline.text().mid(context.tokenStart, context.tokenEnd - context.tokenStart);
    const bool inTag = context.kind == CursorContext::ElementName;
    const bool onAttribute = context.kind == CursorContext::AttributeName;
    const bool onValue = context.kind == CursorContext::AttributeValue;
    switch (document.kind) {
    case DocumentKind::Template:
        if (inTag)
            return FormatWords::templateElementWords(element);
        if (onAttribute)
            return FormatWords::templateAttributeWords(element, context.attribute);
        if (onValue && element == PropertyElement && context.attribute == NameAttribute)
            return FormatWords::propertyWords(token, context.parentName() == ParameterElement);
        if (onValue && element == ParameterElement && context.attribute == TypeAttribute)
            return FormatWords::typeWords(token);
        if (context.kind == CursorContext::Content && element == PropertyElement)
            return FormatWords::propertyWords(outline.element(context.element).attributeValue(NameAttribute),
                context.parentName() == ParameterElement);
        break;
    case DocumentKind::Actions:
        if (inTag)
            return FormatWords::actionElementWords(element);
        if (onAttribute)
            return FormatWords::actionAttributeWords(element, context.attribute);
        if (onValue && element == ActionFormat::ActionElement && context.attribute == ActionFormat::TypeAttribute)
            return FormatWords::actionTypeWords(token);
        if (context.kind == CursorContext::Content && element == ActionFormat::ScriptElement)
            return templateWords(issuedCommand(outline.contentText(context.element).trimmed()), judgement);
        break;
    case DocumentKind::Map:
        if (inTag)
            return FormatWords::mapElementWords(element);
        if (onAttribute)
            return FormatWords::mapAttributeWords(element, context.attribute);
        if (onValue && element == MapFormat::MapElement && context.attribute == MapFormat::KeyAttribute)
            return templateWords(token, judgement);
        break;
    case DocumentKind::Other:
        break;
    }
    return QString();
}

} // namespace

QString templateWords(const QString& name, const Judgement& judgement)
{
    const std::optional<TemplatePlace> place = judgement.templatePlace(name);
    if (name.isEmpty() || !place)
        return QString();
    QString words = QStringLiteral("**%1**: template of `%2`").arg(name, place->file);
    if (place->line > 0)
        words += QStringLiteral(", line %1").arg(place->line);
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
    const Range range{document.text.positionAt(context.tokenStart), document.text.positionAt(context.tokenEnd)};
    return QJsonObject{{QStringLiteral("contents"), QJsonObject{{QStringLiteral("kind"), QStringLiteral("markdown")},
                                                        {QStringLiteral("value"), words}}},
        {QStringLiteral("range"), toJson(range)}};
}

} // namespace Velmora::Tarn::KvTool::Lsp
