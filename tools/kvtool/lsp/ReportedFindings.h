#ifndef KVTOOL_LSP_REPORTEDFINDINGS_H
#define KVTOOL_LSP_REPORTEDFINDINGS_H

#include "reporting/Finding.h"

#include <QHash>
#include <QList>
#include <QString>

namespace Velmora::Tarn::KvTool {
class FileRules;
}

namespace Velmora::Tarn::KvTool::Lsp {

struct Document;

// The findings of the open documents that a run of kvtool reports for their
// files, by the documents' paths: of the rules that run on each file, with
// the severity its configuration gives, none of an excluded file, none that
// a suppression in the document's text silences, and the suppressions' own
// findings. A template or map file is judged by check's rules, an action
// file by actions --check's. found: every finding, by its file's path.
QHash<QString, Findings> reportedFindings(
    const QHash<QString, Findings>& found, const QList<const Document*>& documents, const FileRules& rules);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
