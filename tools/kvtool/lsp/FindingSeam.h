#ifndef KVTOOL_LSP_FINDINGSEAM_H
#define KVTOOL_LSP_FINDINGSEAM_H

#include "lsp/TextDocument.h"
#include "reporting/Finding.h"

#include <QList>
#include <QString>

#include <optional>

namespace Velmora::Tarn::KvTool::Lsp {

class XmlOutline;

// What the server takes of a finding beyond its start: the range it covers,
// the places related to it, and the edit that mends it. Findings carry only
// their start for now; the three functions below are the one place that
// reads more of them once they carry it.

// A place in another file or the same one, with what it has to do with the finding.
struct RelatedPlace
{
    QString file;
    // From 1, as findings count.
    qint64 line = 0;
    qint64 column = 0;
    QString message;
};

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

// The range that the finding covers in its file's text: from its start
// over the token there (a whole start tag at a "<", else the text up to the
// next tag or the line's end); the file's first position for a finding
// that has no place in it.
Range findingRange(const Finding& finding, const TextDocument& text, const XmlOutline& outline);

// The places related to the finding.
QList<RelatedPlace> relatedPlaces(const Finding& finding);

// The fix of the finding, for a finding that has one. Until findings carry
// their fix, the fix of a finding whose words suggest a name ("did you mean
// 'level'?") renames the one name of its token that the suggestion is close
// to, as kvtool's suggestions measure closeness, and for an element also its
// end tag; none when no name or several are close.
std::optional<FindingFix> findingFix(const Finding& finding, const TextDocument& text, const XmlOutline& outline);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
