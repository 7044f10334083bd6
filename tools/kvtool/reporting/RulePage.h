#ifndef KVTOOL_RULEPAGE_H
#define KVTOOL_RULEPAGE_H

#include "reporting/Rule.h"

#include <QString>

namespace Velmora::Tarn::KvTool {

// A rule's page, made of its descriptor: its severity and default, what it
// finds and why that matters, a wrong and a right example, and how to fix
// what it finds. For "kvtool rules NAME", lines of at most 80 columns.
QString rulePageText(const Rule& rule);

// The same in Markdown, without a heading: the SARIF rule's help, and the body
// of the rule's section of the rules' page.
QString rulePageMarkdown(const Rule& rule);

// "## NAME" and the page in Markdown.
QString ruleSectionMarkdown(const Rule& rule);

// The rules' page, docs/kvtool-rules.md: a table of every rule, then each one's section.
QString rulesPageMarkdown();

} // namespace Velmora::Tarn::KvTool

#endif
