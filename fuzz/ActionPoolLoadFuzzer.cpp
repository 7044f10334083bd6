// ActionPool::load on an action definition file, and the saved pool read back.
#include "FuzzSupport.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileScan.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <QHash>
#include <QStringList>

using namespace Velmora::Tarn::Kv;

namespace {

// Reads every action but one name, so that skipped elements are fuzzed too.
bool skipsOne(const QString& id)
{
    return id == QLatin1String("SKIP");
}

QStringList names(const ActionPool& pool)
{
    QStringList result;
    for (const Action* action : pool.actions())
        result.append(action->name());
    return result;
}

// The table holds only the pool's own actions, each under its own name, in order.
void requireConsistent(const ActionPool& pool)
{
    const QList<Action*> actions = pool.actions();
    for (int index = 0; index < actions.size(); ++index) {
        const Action* action = actions.at(index);
        Fuzz::require(action->parent() == &pool, "an action read from a file is the pool's child");
        Fuzz::require(pool.action(action->name()) == action || !action->name().startsWith(ActionFileFormat::NamePrefix),
            "an action is found under its name");
        if (index > 0)
            Fuzz::require(actions.at(index - 1)->name() < action->name(), "the table is ordered by name, once each");
    }
    Fuzz::require(pool.children().size() >= actions.size(), "every listed action is alive");
}

bool readsEverything(const QString&)
{
    return false;
}

// kvtool's scan walks the file as a pool that reads every action: it stops
// where that pool stops, and the definition that the pool keeps has the
// plain texts the scan found.
void requireScanAgrees(const QString& file)
{
    using ActionFileFormat::ActionText;
    ActionPool::setActionFilter(&readsEverything);
    ActionPool pool;
    const bool loaded = pool.load(file);
    ActionPool::setActionFilter(&skipsOne);
    const ActionFileScan scan = scanActionFile(file);
    Fuzz::require((scan.hasError || !scan.readable) == !loaded, "the scan stops where the pool stops");
    QHash<QString, const ScannedAction*> last;
    for (const ScannedAction& action : scan.actions)
        last.insert(action.name, &action);
    Fuzz::require(last.size() == pool.actions().size(), "the scan has the actions the pool read");
    for (const Action* action : pool.actions()) {
        const ScannedAction* scanned = last.value(action->name());
        Fuzz::require(scanned, "the scan has every action the pool read");
        Fuzz::require(scanned->text(ActionText::Form) == action->form()
                          && scanned->text(ActionText::Help) == action->help()
                          && scanned->text(ActionText::Script) == action->script()
                          && scanned->text(ActionText::Condition) == action->condition(),
            "the scan reads the texts the pool reads");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ActionPool::setActionFilter(&skipsOne);
    const QString file = Fuzz::inputFile("input.tqrb", data, size);
    ActionPool pool;
    pool.load(file);
    requireConsistent(pool);
    requireScanAgrees(file);
    // A file in an encoding such as UTF-7 can give text that is not valid
    // UTF-16 (a lone surrogate), which no action file can hold.
    bool validText = true;
    for (const Action* action : pool.actions()) {
        const QStringList texts = {action->name(), action->type(), action->form(), action->ribbonText(),
            action->menuText(), action->iconName(), action->hint(), action->help(), action->desc(), action->script(),
            action->widget(), action->mapper(), action->options(), action->condition()};
        for (const QString& text : texts)
            validText = validText && text.isValidUtf16();
    }

    // Whatever was read can be written, as far as it is valid text, and read back.
    const QString saved = Fuzz::scratchPath("saved.tqrb");
    const bool written = pool.save(saved);
    if (!validText) {
        Fuzz::require(!written, "text that is not valid is not saved");
        return 0;
    }
    Fuzz::require(written, "a pool that was read can be saved");
    ActionPool again;
    Fuzz::require(again.load(saved), "a saved pool loads");
    requireConsistent(again);
    Fuzz::require(names(again) == names(pool), "a saved pool loads back with the same actions");
    return 0;
}
