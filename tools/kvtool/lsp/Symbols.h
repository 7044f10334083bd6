#ifndef KVTOOL_LSP_SYMBOLS_H
#define KVTOOL_LSP_SYMBOLS_H

#include <QJsonArray>

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;

// The outline of the document as the protocol's DocumentSymbol tree: the
// templates with their properties and parameters (each parameter with its
// own properties), the actions, the entries of a map.
QJsonArray documentSymbols(const Document& document);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
