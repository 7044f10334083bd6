#include "WhileDispatching.h"

#include <tarnkv/Command.h>
#include <tarnkv/CommandInvoker.h>
#include <tarnkv/CommandPipe.h>

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFutureWatcher>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>

#include <ctime>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// The work of the thread hand-off benchmarks: nothing to speak of.
int trivialWork()
{
    return 1;
}

// Work that keeps its pool thread away for a while, without using the processor.
int sleepingWork()
{
    QThread::msleep(10);
    return 1;
}

Runnable* newRecord(int (*work)(), bool released)
{
    auto* runnable = new Runnable;
    runnable->function = work;
    runnable->released = released;
    return runnable;
}

class TrivialCommand : public Command
{
public:
    TrivialCommand()
        : Command(commandName())
    {
    }

    bool deletable() const override { return true; }
    void execute() override { benchmark::DoNotOptimize(++m_runs); }

private:
    static const QString& commandName()
    {
        static const QString name = QStringLiteral("Trivial");
        return name;
    }

    int m_runs = 0;
};

void postAndInvoke(benchmark::State& state)
{
    CommandInvoker invoker;
    CommandPipe* const pipe = invoker.commandPipe(0);
    for (auto _ : state) {
        pipe->postCommand(new TrivialCommand);
        benchmark::DoNotOptimize(invoker.invoke());
    }
}
BENCHMARK(postAndInvoke);

void floorDirectCommand(benchmark::State& state)
{
    for (auto _ : state) {
        Command* command = new TrivialCommand;
        // Called through the base, as the pipe calls it.
        benchmark::DoNotOptimize(command);
        command->execute();
        delete command;
    }
}
BENCHMARK(floorDirectCommand);

// The worker runs the timed loop; this thread, the invoker's, serves its calls.
void runOnMainThreadFromWorker(benchmark::State& state)
{
    CommandInvoker invoker;
    whileDispatching([&] {
        for (auto _ : state)
            benchmark::DoNotOptimize(invoker.runOnMainThread(newRecord(&trivialWork, false)));
    });
}
BENCHMARK(runOnMainThreadFromWorker)->UseRealTime()->Unit(benchmark::kMicrosecond);

void floorBlockingQueuedCall(benchmark::State& state)
{
    CommandInvoker invoker;
    whileDispatching([&] {
        for (auto _ : state) {
            int result = 0;
            QMetaObject::invokeMethod(
                &invoker, [&result] { result = trivialWork(); }, Qt::BlockingQueuedConnection);
            benchmark::DoNotOptimize(result);
        }
    });
}
BENCHMARK(floorBlockingQueuedCall)->UseRealTime()->Unit(benchmark::kMicrosecond);

void runOnWorkThreadTrivial(benchmark::State& state)
{
    CommandInvoker invoker;
    for (auto _ : state)
        benchmark::DoNotOptimize(invoker.runOnWorkThread(newRecord(&trivialWork, true)));
}
BENCHMARK(runOnWorkThreadTrivial)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The floor of runOnWorkThread: the work as a task on a thread of Qt's
// global pool, while this thread processes its events until the task ends, as
// the hand-off must (the task may call back into this thread) and waits by
// design, polling.
void floorPolledRun(benchmark::State& state)
{
    for (auto _ : state) {
        QEventLoop loop;
        const QFuture<int> task = QtConcurrent::run(&trivialWork);
        while (task.isRunning()) {
            loop.processEvents(QEventLoop::ExcludeUserInputEvents);
            QCoreApplication::sendPostedEvents();
            loop.processEvents(QEventLoop::ExcludeUserInputEvents);
        }
        benchmark::DoNotOptimize(task.result());
    }
}
BENCHMARK(floorPolledRun)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The same work while this thread sleeps in its event loop until a watcher
// reports the end: a hand-off that waits without polling. Asking the future
// for its result alone may run a task that has not started on the calling
// thread.
void watchedRun(benchmark::State& state)
{
    for (auto _ : state) {
        QEventLoop loop;
        QFutureWatcher<int> watcher;
        QObject::connect(&watcher, &QFutureWatcher<int>::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(QtConcurrent::run(&trivialWork));
        loop.exec();
        benchmark::DoNotOptimize(watcher.result());
    }
}
BENCHMARK(watchedRun)->UseRealTime()->Unit(benchmark::kMicrosecond);

double threadCpuNanoseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e9 + double(now.tv_nsec);
}

// The waiting thread polls by design: this is the processor time it spends
// while the work sleeps.
void runOnWorkThreadWaitCpu(benchmark::State& state)
{
    CommandInvoker invoker;
    double cpu = 0;
    for (auto _ : state) {
        Runnable* const runnable = newRecord(&sleepingWork, true);
        const double start = threadCpuNanoseconds();
        benchmark::DoNotOptimize(invoker.runOnWorkThread(runnable));
        cpu += threadCpuNanoseconds() - start;
    }
    state.counters["wait_cpu_ns"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}
BENCHMARK(runOnWorkThreadWaitCpu)->Iterations(20)->UseRealTime()->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
