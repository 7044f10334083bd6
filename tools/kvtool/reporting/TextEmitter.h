#ifndef KVTOOL_TEXTEMITTER_H
#define KVTOOL_TEXTEMITTER_H

#include "reporting/Emitter.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Velmora::Tarn::KvTool {

class SourceLines;

// "FILE:LINE:COLUMN", "FILE:LINE" or "FILE", as far as the finding has a
// place; for text output, the file's control characters escaped.
QString placeOf(const QString& file, qint64 line, qint64 column);
QString placeOf(const Finding& finding);

// "FILE:LINE:COLUMN: error: MESSAGE [rule]", the form compilers use, so that
// editors and CI annotate the place; "FILE: error: MESSAGE [rule]" without a
// place. Control characters of the file and the message are escaped, so a
// finding stays one line of plain text.
QString compilerForm(const Finding& finding);

// "FILE:LINE:COLUMN: note: MESSAGE", a related place in the form compilers use.
QString noteForm(const RelatedPlace& related);

// Each finding in compiler form on the standard error, for a command whose
// standard output holds something else.
void printErrors(const Findings& findings);

// Each finding in compiler form on the standard output, then its related
// places as notes; with the style's caret, after each its source line (of a
// long one, the part around the token, the cuts marked "...") with a caret
// under the token's start and "~" under the rest of its range; with its
// colour, in colour. Then the summary on the standard error, unless the
// style leaves it out.
class TextEmitter : public Emitter
{
public:
    explicit TextEmitter(const TextStyle& style);

    void emit(const Report& report) const override;

private:
    void printFinding(const Finding& finding) const;
    void printNote(const RelatedPlace& related) const;
    // The lines under a place, its range ending at endLine and endColumn (0 for none).
    void printCaretLines(const QString& file, qint64 line, qint64 column, qint64 endLine, qint64 endColumn) const;
    QString sourceLine(const QString& file, qint64 line) const;
    QString coloured(const QString& text, const char* colour) const;

    const TextStyle m_style;
    // The lines of each file shown, read once; null for one that cannot be read.
    mutable QHash<QString, std::shared_ptr<const SourceLines>> m_sources;
};

} // namespace Velmora::Tarn::KvTool

#endif
