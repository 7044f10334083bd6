#ifndef KVTOOL_ACTIONREADING_H
#define KVTOOL_ACTIONREADING_H

#include "reporting/ExitStatus.h"
#include "reporting/Finding.h"

#include "action/ActionFileScan.h"

#include <QJsonArray>
#include <QList>
#include <QString>

#include <memory>

namespace Velmora::Tarn::Kv {
class Action;
class ActionPool;
} // namespace Velmora::Tarn::Kv

namespace Velmora::Tarn::KvTool {

struct InputFiles;

// The pool reads an action when its filter says false: the filter to install
// before readActionFiles().
bool readEveryAction(const QString&);

// Each of the files read into one pool, in the order given, and scanned as the pool reads it.
struct ActionReading
{
    ActionReading();
    ~ActionReading();
    ActionReading(ActionReading&&) noexcept;
    ActionReading& operator=(ActionReading&&) noexcept;

    std::unique_ptr<Kv::ActionPool> pool;
    QList<Kv::ActionFileScan> scans;
    // {"file", "loaded"} for each.
    QJsonArray files;
    // The paths that name no file, and where the pool stopped reading one.
    Findings errors;
    ExitStatus status = Clean;
};

// The files of input read into one pool, their texts SourceText's where it
// holds them, with the library's output captured.
ActionReading readActionFiles(const InputFiles& input);

// What the pool kept under each name, and which definition that is.
struct KeptAction
{
    const Kv::Action* action;
    const Kv::ScannedAction* definition;
};

QList<KeptAction> keptActions(const Kv::ActionPool& pool, const QList<Kv::ActionFileScan>& scans);

} // namespace Velmora::Tarn::KvTool

#endif
