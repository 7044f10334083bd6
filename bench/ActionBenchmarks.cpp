#include "Corpus.h"
#include "HeapUsage.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QIcon>
#include <QXmlStreamReader>

#include <memory>
#include <vector>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// Clones are deleted in batches of this many, with the clock stopped.
constexpr std::size_t CloneBatch = 1024;

const Corpus& corpus()
{
    return Corpus::instance();
}

// Reads every action of the files.
bool readEveryAction(const QString&)
{
    return false;
}

std::unique_ptr<ActionPool> loadCorpusActions()
{
    ActionPool::setActionFilter(&readEveryAction);
    auto pool = std::make_unique<ActionPool>();
    for (const QString& file : corpus().actionFiles)
        pool->load(file);
    return pool;
}

void actionPoolLoad(benchmark::State& state)
{
    ActionPool::setActionFilter(&readEveryAction);
    for (auto _ : state) {
        auto pool = std::make_unique<ActionPool>();
        for (const QString& file : corpus().actionFiles)
            pool->load(file);
        state.PauseTiming();
        const int count = pool->actions().size();
        pool.reset();
        state.ResumeTiming();
        if (count != Corpus::ActionCount) {
            state.SkipWithError("ActionPool::load did not read every action");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().actionFileBytes);
}
BENCHMARK(actionPoolLoad)->Unit(benchmark::kMillisecond)->UseRealTime();

void floorXmlPassActions(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : corpus().actionFiles) {
            QFile file(path);
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            QXmlStreamReader reader(&file);
            while (!reader.atEnd())
                reader.readNext();
            benchmark::DoNotOptimize(reader.hasError());
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().actionFileBytes);
}
BENCHMARK(floorXmlPassActions)->Unit(benchmark::kMillisecond)->UseRealTime();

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

// A script found by scanning the pool, against the name found by key; both
// name the action in the middle of the table.
void actionByScript(benchmark::State& state)
{
    const std::unique_ptr<ActionPool> pool = loadCorpusActions();
    const QString script = corpus().actionScripts.at(Corpus::ActionCount / 2);
    if (!pool->action(script))
        state.SkipWithError("no action issues the script");
    for (auto _ : state)
        benchmark::DoNotOptimize(pool->action(script));
}
BENCHMARK(actionByScript)->Unit(benchmark::kMicrosecond);

void actionById(benchmark::State& state)
{
    const std::unique_ptr<ActionPool> pool = loadCorpusActions();
    const QString name = corpus().actionNames.at(Corpus::ActionCount / 2);
    if (!pool->action(name))
        state.SkipWithError("no action bears the name");
    for (auto _ : state)
        benchmark::DoNotOptimize(pool->action(name));
}
BENCHMARK(actionById);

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
        for (const QString& file : corpus().actionFiles)
            pool->load(file);
        const std::size_t after = heapBytesInUse();
        state.counters["bytes_per_action"] = double(after - before) / Corpus::ActionCount + sizeof(Action);
    }
    state.counters["file_bytes_per_action"] = double(corpus().actionFileBytes) / Corpus::ActionCount;
}
BENCHMARK(actionMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
