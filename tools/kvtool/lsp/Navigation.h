#ifndef KVTOOL_LSP_NAVIGATION_H
#define KVTOOL_LSP_NAVIGATION_H

#include <QJsonArray>
#include <QJsonValue>

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;
struct Judgement;

// Where the template that the name at offset stands for is defined: from an
// action's script, or from a map's entry, to the start tag of the template
// that a pool over the workspace reads (for a map's entry, the one in the
// file that the entry names, where that file defines it). Null elsewhere.
QJsonValue definitionAt(const Document& document, int offset, const Judgement& judgement);

// The actions that issue the template at offset (in its start tag, a
// script or a map's entry): the Script element of each, and with
// declaration the template's start tag first.
QJsonArray referencesAt(const Document& document, int offset, const Judgement& judgement, bool declaration);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
