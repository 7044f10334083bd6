#include "CoresUsed.h"
#include "Corpus.h"

#include <benchmark/benchmark.h>

#include <QProcess>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// One run of kvtool over the corpus's template directories, as CI runs it:
// quiet, the findings (there are none in the corpus) to the void.
bool runKvTool(const char* command, int jobs)
{
    QProcess process;
    process.setProgram(QStringLiteral(KVTOOL_PATH));
    process.setArguments(QStringList{QString::fromLatin1(command), QStringLiteral("--quiet"), QStringLiteral("--jobs"),
                             QString::number(jobs)}
                         + Corpus::instance().templates.directories);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

void kvtool(benchmark::State& state, const char* command, int jobs)
{
    for (auto _ : state) {
        if (!runKvTool(command, jobs)) {
            state.SkipWithError("kvtool failed or found something in the corpus");
            break;
        }
    }
    state.counters["threads"] = jobs;
    state.SetBytesProcessed(state.iterations() * Corpus::instance().templates.fileBytes);
}

void kvtoolValidateOneThread(benchmark::State& state)
{
    kvtool(state, "validate", 1);
}
BENCHMARK(kvtoolValidateOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void kvtoolValidateAllCores(benchmark::State& state)
{
    kvtool(state, "validate", coresUsed());
}
BENCHMARK(kvtoolValidateAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

void kvtoolCheckOneThread(benchmark::State& state)
{
    kvtool(state, "check", 1);
}
BENCHMARK(kvtoolCheckOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void kvtoolCheckAllCores(benchmark::State& state)
{
    kvtool(state, "check", coresUsed());
}
BENCHMARK(kvtoolCheckAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
