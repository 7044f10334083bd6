/*
 * Reads an XML file into an outcome record and, as a separate step, turns a failed outcome into
 * one debug message. The second step needs only the record, so a caller can read several files
 * first and report on them later.
 */
#include "ReadOrLogError.h"

#include "BoundedXmlInput.h"
#include "common/LoggingCategories.h"

#include <QFileInfo>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

XmlReadOutcome readSilently(const SourceFile& file, const std::function<void(QXmlStreamReader&)>& read)
{
    XmlReadOutcome outcome;
    outcome.file = file.name;
    BoundedXmlInput input(file);
    // This returns before read is called, so an outcome never has both an openError and readFailed
    // set.
    if (!input.openError().isEmpty()) {
        outcome.openError = input.openError();
        return outcome;
    }
    if (input.read(read))
        return outcome;
    // The column stays as the reader counts it, from 0; readRecordingOutcome() adds 1 to the same
    // value.
    const QXmlStreamReader& reader = input.reader();
    outcome.readFailed = true;
    outcome.errorText = reader.errorString();
    outcome.line = reader.lineNumber();
    outcome.column = reader.columnNumber();
    return outcome;
}

bool logFailedReading(const XmlReadOutcome& outcome)
{
    if (outcome.succeeded())
        return true;
    const QString name = QFileInfo(outcome.file).fileName();
    if (!outcome.openError.isEmpty()) {
        qCDebug(tarnkvTemplate, "Can not read file %s: %s", qPrintable(name), qPrintable(outcome.openError));
        return false;
    }
    qCDebug(tarnkvTemplate, "An error has occurred while loading %s at line %lld, column %lld: %s", qPrintable(name),
        outcome.line, outcome.column, qPrintable(outcome.errorText));
    return false;
}

bool readOrLogError(const SourceFile& file, const std::function<void(QXmlStreamReader&)>& read)
{
    return logFailedReading(readSilently(file, read));
}

} // namespace Velmora::Tarn::Kv
