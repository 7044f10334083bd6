#ifndef KVTOOL_LSP_DIAGNOSTICS_H
#define KVTOOL_LSP_DIAGNOSTICS_H

#include "reporting/Finding.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;
class XmlOutline;

// Where the page of a rule is: its section of the rules' page installed
// beside the program.
QString rulePageUri(const Rule& rule);

// A finding of document's file as a diagnostic of the protocol: its range,
// its severity, its rule as the code with the rule's page, its words, and
// the places related to it.
QJsonObject diagnosticOf(const Finding& finding, const Document& document, const XmlOutline& outline);

// The findings of the document's file as the params of publishDiagnostics.
QJsonObject publishedDiagnostics(const Document& document, const Findings& findings);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
