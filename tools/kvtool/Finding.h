#ifndef KVTOOL_FINDING_H
#define KVTOOL_FINDING_H

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

namespace Velmora::Tarn::KvTool {

enum class Severity {
    Warning, // works, but not as the author may think
    Error    // the library will not read or not find what the file says
};

// One thing found in a file, at a place in it where there is one.
struct Finding
{
    QString file;
    // 1-based, as editors count; 0 when the finding has no place in the file.
    qint64 line = 0;
    qint64 column = 0;
    Severity severity = Severity::Error;
    QString message;
};

using Findings = QList<Finding>;

// "FILE:LINE:COLUMN: error: MESSAGE", the form compilers use, so that editors
// and CI annotate the place; "FILE: error: MESSAGE" without a place.
QString compilerForm(const Finding& finding);
void printCompilerForm(const Findings& findings);

// {"file", "line", "column", "severity", "message"}; no line and column without a place.
QJsonObject toJson(const Finding& finding);
QJsonArray toJson(const Findings& findings);

int errorCount(const Findings& findings);
int warningCount(const Findings& findings);

// By file (ignoring case first), then by place.
void sortByPlace(Findings& findings);

} // namespace Velmora::Tarn::KvTool

#endif
