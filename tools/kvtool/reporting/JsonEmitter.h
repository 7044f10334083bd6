#ifndef KVTOOL_JSONEMITTER_H
#define KVTOOL_JSONEMITTER_H

#include "reporting/Emitter.h"

#include <QJsonArray>
#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

// {"file", "line", "column", "severity", "rule", "message"}, and "library"
// for a violation; no line and column without a place. "endLine" and
// "endColumn" (just past it) where its token's range is known, "related"
// ({"file", "line", "column", "message"}) where places explain it, "fix"
// ({"description", "replacements"}, each replacement the range it replaces,
// also in bytes, and its "text") where it has a certain fix.
QJsonObject toJson(const Finding& finding);
QJsonArray toJson(const Findings& findings);

// The one JSON document that a command writes on the standard output with
// --format=json: its members, the command's name and the version.
void printJsonDocument(const QString& command, QJsonObject members);

// The report as one JSON document: the command's members, the findings
// under the report's name for them, and the summary with its counts.
class JsonEmitter : public Emitter
{
public:
    void emit(const Report& report) const override;
};

} // namespace Velmora::Tarn::KvTool

#endif
