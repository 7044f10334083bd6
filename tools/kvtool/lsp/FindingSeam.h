#ifndef KVTOOL_LSP_FINDINGSEAM_H
#define KVTOOL_LSP_FINDINGSEAM_H

#include "lsp/TextDocument.h"
#include "reporting/Finding.h"

#include <QList>
#include <QString>

#include <optional>

namespace Velmora::Tarn::KvTool::Lsp {

class XmlOutline;

// What the server takes of a finding beyond its start, in the protocol's
// terms: the range it covers and the edit that mends it. Both come from the
// finding, as kvtool's other outputs give them; this is the one place that
// turns them into positions of the open document.

struct FindingEdit
{
    Range range;
    QString newText;
};

// Edits of the finding's own file, which the client applies as one.
struct FindingFix
{
    QString title;
    QList<FindingEdit> edits;
};

// The protocol's position of a place as findings count it (line and column
// from 1, in UTF-16 code units, as the protocol's are); the first position
// for a place with no line.
Position positionOf(qint64 line, qint64 column);

// The range that the finding covers in its file's text: its token's where
// the checks found it; otherwise from its start over what stands there (a
// whole start tag at a "<", else the text up to the next tag or the line's
// end); the file's first position for a finding that has no place in it.
Range findingRange(const Finding& finding, const TextDocument& text, const XmlOutline& outline);

// The fix of the finding, for a finding that has one: the same certain fix
// that kvtool --fix makes.
std::optional<FindingFix> findingFix(const Finding& finding);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
