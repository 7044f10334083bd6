#include "Corpus.h"
#include "HeapUsage.h"
#include "Lookups.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>
#include <QIcon>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// Clones are deleted in batches of this many, with the clock stopped.
constexpr std::size_t CloneBatch = 1024;

// The sizes of the pools that show how lookups and loads grow.
constexpr int ScaleSizes[] = {1000, 10000, Corpus::ScaleActionCount};

const Corpus& corpus()
{
    return Corpus::instance();
}

// Reads every action of the files.
bool readEveryAction(const QString&)
{
    return false;
}

std::unique_ptr<ActionPool> loadActions(const QStringList& files)
{
    ActionPool::setActionFilter(&readEveryAction);
    auto pool = std::make_unique<ActionPool>();
    for (const QString& file : files)
        pool->load(file);
    return pool;
}

// The first files of the second set, with count actions.
QStringList scaleFiles(int count)
{
    return corpus().scaleActions.files.mid(0, count / Corpus::ScaleActionsPerFile);
}

// A pool of count actions read from the second set, and its scripts.
struct ScaledPool
{
    explicit ScaledPool(int count)
        : pool(loadActions(scaleFiles(count)))
        , scripts(corpus().scaleActions.scripts.mid(0, count))
    {
        for (const QString& script : scripts)
            missing.append(QStringLiteral("No") + script);
        if (pool->actions().size() != count || !pool->action(scripts.last()))
            qFatal("The pool of %d actions is not complete", count);
    }

    const std::unique_ptr<ActionPool> pool;
    const QStringList scripts;
    // As long as the scripts, and issued by no action.
    QStringList missing;
};

ScaledPool& scaledPool(int count)
{
    return poolOfSize<ScaledPool>(count);
}

ScaledPool& largestPool()
{
    return scaledPool(Corpus::ScaleActionCount);
}

void scaleArguments(benchmark::internal::Benchmark* benchmark)
{
    for (const int size : ScaleSizes)
        benchmark->Arg(size);
}

void loadEach(benchmark::State& state, const QStringList& files, int count)
{
    ActionPool::setActionFilter(&readEveryAction);
    for (auto _ : state) {
        auto pool = std::make_unique<ActionPool>();
        for (const QString& file : files)
            pool->load(file);
        state.PauseTiming();
        const int loaded = pool->actions().size();
        pool.reset();
        state.ResumeTiming();
        if (loaded != count) {
            state.SkipWithError("ActionPool::load did not read every action");
            break;
        }
    }
}

void actionPoolLoad(benchmark::State& state)
{
    loadEach(state, corpus().actions.files, Corpus::ActionCount);
    state.SetBytesProcessed(state.iterations() * corpus().actions.fileBytes);
}
BENCHMARK(actionPoolLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void floorXmlPassActions(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : corpus().actions.files) {
            QFile file(path);
            file.open(QIODevice::ReadOnly);
            QXmlStreamReader reader(&file);
            while (!reader.atEnd())
                reader.readNext();
            benchmark::DoNotOptimize(reader.hasError());
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().actions.fileBytes);
}
BENCHMARK(floorXmlPassActions)->Unit(benchmark::kMillisecond)->UseRealTime();

void actionPoolLoadScaled(benchmark::State& state)
{
    const int count = int(state.range(0));
    loadEach(state, scaleFiles(count), count);
}
BENCHMARK(actionPoolLoadScaled)->Apply(scaleArguments)->Unit(benchmark::kMillisecond)->UseRealTime();

// Command texts that actions issue, in random order.
void actionByScriptHit(benchmark::State& state)
{
    ScaledPool& scaled = scaledPool(int(state.range(0)));
    lookUpInTurn(state, randomOrder(scaled.scripts), [&](const QString& text) { return scaled.pool->action(text); });
}
BENCHMARK(actionByScriptHit)->Apply(scaleArguments);

// Command texts that no action issues, in random order.
void actionByScriptMiss(benchmark::State& state)
{
    ScaledPool& scaled = scaledPool(int(state.range(0)));
    lookUpInTurn(state, randomOrder(scaled.missing), [&](const QString& text) { return scaled.pool->action(text); });
}
BENCHMARK(actionByScriptMiss)->Apply(scaleArguments);

QHash<QString, Action*> actionsByScript(const ActionPool& pool)
{
    QHash<QString, Action*> actions;
    for (Action* action : pool.actions())
        actions.insert(action->script(), action);
    return actions;
}

void floorHashLookupScriptHit(benchmark::State& state)
{
    const QHash<QString, Action*> actions = actionsByScript(*largestPool().pool);
    lookUpInTurn(state, randomOrder(largestPool().scripts), [&](const QString& text) { return actions.value(text); });
}
BENCHMARK(floorHashLookupScriptHit);

void floorHashLookupScriptMiss(benchmark::State& state)
{
    const QHash<QString, Action*> actions = actionsByScript(*largestPool().pool);
    lookUpInTurn(state, randomOrder(largestPool().missing), [&](const QString& text) { return actions.value(text); });
}
BENCHMARK(floorHashLookupScriptMiss);

// The action of every script, in random order, after a script changed (as a
// "Dynamic" clone changes one): one pass of a host that updates the state of
// every command's action.
void actionByScriptPass(benchmark::State& state)
{
    ScaledPool& scaled = largestPool();
    const QVector<QString> texts = randomOrder(scaled.scripts);
    Action* const changing = scaled.pool->action(scaled.scripts.first());
    bool changed = false;
    for (auto _ : state) {
        changed = !changed;
        changing->setScript(changed ? QStringLiteral("Changed") : scaled.scripts.first());
        for (const QString& text : texts)
            benchmark::DoNotOptimize(scaled.pool->action(text));
    }
    changing->setScript(scaled.scripts.first());
}
BENCHMARK(actionByScriptPass)->Unit(benchmark::kMillisecond)->UseRealTime();

// The one change the index cannot follow: the first of two actions of one
// script takes another, so the next lookup rebuilds it from the table.
void actionByScriptRebuild(benchmark::State& state)
{
    ScaledPool& scaled = largestPool();
    const QList<Action*> actions = scaled.pool->actions();
    Action* const first = actions.first();
    const QString script = first->script();
    const QString lastScript = actions.last()->script();
    actions.last()->setScript(script);
    for (auto _ : state) {
        first->setScript(QStringLiteral("Changed"));
        first->setScript(script);
        benchmark::DoNotOptimize(scaled.pool->action(script));
    }
    actions.last()->setScript(lastScript);
}
BENCHMARK(actionByScriptRebuild)->Unit(benchmark::kMillisecond)->UseRealTime();

void actionAllocation(benchmark::State& state)
{
    for (auto _ : state) {
        void* chunk = Action::operator new(sizeof(Action));
        benchmark::DoNotOptimize(chunk);
        Action::operator delete(chunk, sizeof(Action));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(actionAllocation);

void floorGlobalAllocation(benchmark::State& state)
{
    for (auto _ : state) {
        void* chunk = ::operator new(sizeof(Action));
        benchmark::DoNotOptimize(chunk);
        ::operator delete(chunk, sizeof(Action));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(floorGlobalAllocation);

template<typename MakeOne>
void cloneLoop(benchmark::State& state, MakeOne makeOne)
{
    std::vector<QAction*> made;
    made.reserve(CloneBatch);
    for (auto _ : state) {
        made.push_back(makeOne());
        if (made.size() == CloneBatch) {
            state.PauseTiming();
            qDeleteAll(made);
            made.clear();
            state.ResumeTiming();
        }
    }
    qDeleteAll(made);
}

void plainClone(benchmark::State& state)
{
    QObject menu;
    Action action;
    action.setName(QStringLiteral("ID_LINE"));
    action.setRibbonText(QStringLiteral("Line"));
    action.setMenuText(QStringLiteral("&Line..."));
    action.setScript(QStringLiteral("Line"));
    cloneLoop(state, [&] { return action.clone(&menu, 0); });
}
BENCHMARK(plainClone);

// A bare QAction with the clone's text and parent.
void floorQAction(benchmark::State& state)
{
    QObject menu;
    const QString text = QStringLiteral("&Line...");
    cloneLoop(state, [&] { return new QAction(QIcon(), text, &menu); });
}
BENCHMARK(floorQAction);

// The allocator of actions never gives its blocks back: once they hold a
// chunk for every action of the corpus, reading it takes no new block.
void reserveActionChunks()
{
    std::vector<void*> chunks(Corpus::ActionCount);
    for (void*& chunk : chunks)
        chunk = Action::operator new(sizeof(Action));
    for (void* chunk : chunks)
        Action::operator delete(chunk, sizeof(Action));
}

// What a pool keeps for each action it has read, against the file bytes of an
// action. The heap does not see the action's own chunk, which is added.
void actionMemory(benchmark::State& state)
{
    ActionPool::setActionFilter(&readEveryAction);
    reserveActionChunks();
    for (auto _ : state) {
        auto pool = std::make_unique<ActionPool>();
        const std::size_t before = heapBytesInUse();
        for (const QString& file : corpus().actions.files)
            pool->load(file);
        const std::size_t after = heapBytesInUse();
        state.counters["bytes_per_action"] = double(after - before) / Corpus::ActionCount + sizeof(Action);
    }
    state.counters["file_bytes_per_action"] = double(corpus().actions.fileBytes) / Corpus::ActionCount;
}
BENCHMARK(actionMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
