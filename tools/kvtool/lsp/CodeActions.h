#ifndef KVTOOL_LSP_CODEACTIONS_H
#define KVTOOL_LSP_CODEACTIONS_H

#include "lsp/TextDocument.h"
#include "reporting/Finding.h"

#include <QJsonArray>

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;

// A quick fix for every finding of the document's file that has a fix and
// whose range meets range, each with the edit that the client applies: the
// server itself writes no file.
QJsonArray codeActions(const Document& document, const Findings& findings, const Range& range);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
