#ifndef KVTOOL_LSP_HOVER_H
#define KVTOOL_LSP_HOVER_H

#include <QJsonValue>
#include <QString>

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;
struct Judgement;

// What the server says of the name at offset of the document, in Markdown:
// an element, an attribute, a property's kind and how it is stored, a
// parameter type's meaning, an action type, and for a script's command or a
// map's key the template with its file and its parameters' prompts. Null
// where it has nothing to say.
QJsonValue hoverAt(const Document& document, int offset, const Judgement& judgement);

// The words on the template that a pool over the workspace finds under name:
// its file and line, and its parameters with their prompts; empty when no
// file defines it.
QString templateWords(const QString& name, const Judgement& judgement);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
