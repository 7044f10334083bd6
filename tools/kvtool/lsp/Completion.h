#ifndef KVTOOL_LSP_COMPLETION_H
#define KVTOOL_LSP_COMPLETION_H

#include <QJsonArray>

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;
struct Judgement;
struct Settings;

// The completion items at offset of the document, each with the
// vocabulary's words: the elements that may stand where a tag is begun,
// the attributes of the tag, property names, parameter types, action types,
// the keywords of boolean and switch values, the templates of the workspace
// in a script and in a map's key, an action's name by the templates that no
// action issues yet, a map's file by its directory's template files.
QJsonArray completionItems(const Document& document, int offset, const Judgement& judgement, const Settings& settings);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
