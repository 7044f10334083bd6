#include "checks/ActionReading.h"

#include "input/FileKinds.h"
#include "input/InputFiles.h"
#include "input/SourceText.h"
#include "process/CapturedLibraryOutput.h"
#include "reporting/Suggestion.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileWalk.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QJsonObject>

namespace Velmora::Tarn::KvTool {

namespace {

using Kv::ActionFileScan;
using Kv::ScannedAction;
using namespace Kv::ActionFileFormat;

// The words of the pool's error: for its "Unexpected element: NAME", the
// element that may stand there if NAME is close to it; at the root, what a
// file of another format is and which command judges it.
QString readingError(const ActionFileScan& scan)
{
    const QString prefix = QStringLiteral("Unexpected element: ");
    if (!scan.errorString.startsWith(prefix))
        return scan.errorString;
    const QString name = scan.errorString.mid(prefix.size());
    QStringList elements{ActionsElement, ActionElement};
    // An Action at the top, an Actions inside: the other one is meant.
    elements.removeAll(name);
    // The reader tells no column of the root element alone.
    if (scan.errorPlace.column == 0)
        return wrongRootElement(ActionsElement, name, didYouMean(name, elements));
    return scan.errorString + didYouMean(name, elements);
}

// Where and why the pool stopped reading file: the scan reads as the pool
// does, so it knows; else the pool's messages.
Finding stoppedReading(const QString& file, const ActionFileScan& scan, const QStringList& messages)
{
    if (!scan.readable) {
        return {
            file, 0, 0, RuleId::InputUnreadable, QStringLiteral("cannot be read: ") + scan.errorString, std::nullopt};
    }
    if (scan.hasError) {
        return {file, scan.errorPlace.line, scan.errorPlace.column, RuleId::TqrbMalformed, readingError(scan),
            std::nullopt};
    }
    return {file, 0, 0, RuleId::TqrbMalformed, messages.join(QStringLiteral("; ")), std::nullopt};
}

} // namespace

bool readEveryAction(const QString&)
{
    return false;
}

ActionReading::ActionReading()
    : pool(std::make_unique<Kv::ActionPool>())
{
}

ActionReading::~ActionReading() = default;
ActionReading::ActionReading(ActionReading&&) noexcept = default;
ActionReading& ActionReading::operator=(ActionReading&&) noexcept = default;

ActionReading readActionFiles(const InputFiles& input)
{
    ActionReading reading;
    reading.status = input.isComplete() ? Clean : Failure;
    reading.errors = input.missing + input.unreadable;
    for (const QString& file : input.files) {
        const Kv::SourceFile source = SourceText::source(file);
        bool loaded = false;
        QStringList messages;
        {
            const CapturedLibraryOutput captured;
            loaded = Kv::loadActionFile(*reading.pool, source);
            messages = captured.messages();
        }
        reading.scans.append(Kv::scanActionFile(source));
        reading.files.append(QJsonObject{{QStringLiteral("file"), file}, {QStringLiteral("loaded"), loaded}});
        if (loaded)
            continue;
        const ActionFileScan& scan = reading.scans.last();
        reading.errors.append(stoppedReading(file, scan, messages));
        reading.status = worse(reading.status, scan.readable ? Found : Failure);
    }
    return reading;
}

QList<KeptAction> keptActions(const Kv::ActionPool& pool, const QList<ActionFileScan>& scans)
{
    QHash<QString, const ScannedAction*> last;
    for (const ActionFileScan& scan : scans) {
        for (const ScannedAction& action : scan.actions)
            last.insert(action.name, &action);
    }
    QList<KeptAction> read;
    for (const Kv::Action* action : pool.actions())
        read.append({action, last.value(action->name())});
    return read;
}

} // namespace Velmora::Tarn::KvTool
