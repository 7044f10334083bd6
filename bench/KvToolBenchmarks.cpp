#include "Corpus.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// The cores that the speed-up is held to: all of them, up to 8.
int coresUsed()
{
    return std::min(8, std::max(1, QThread::idealThreadCount()));
}

// The corpus's template files, each with one mistake that has a certain
// fix: its first "true" of a boolean property misspelt "ture". Written the
// first time it is asked for, removed at exit.
class FixCorpus
{
public:
    static const FixCorpus& instance()
    {
        static const FixCorpus corpus;
        return corpus;
    }

    QStringList templateDirectories;

private:
    FixCorpus()
    {
        for (const QString& file : Corpus::instance().templateFiles) {
            const QFileInfo info(file);
            const QString dir = m_root.filePath(info.dir().dirName());
            if (!templateDirectories.contains(dir)) {
                QDir().mkpath(dir);
                templateDirectories.append(dir);
            }
            QFile source(file);
            QFile copy(QDir(dir).filePath(info.fileName()));
            if (!source.open(QIODevice::ReadOnly) || !copy.open(QIODevice::WriteOnly))
                qFatal("Cannot copy %s", qPrintable(file));
            QByteArray content = source.readAll();
            const int value = content.indexOf(">true</property>");
            if (value < 0)
                qFatal("No boolean to misspell in %s", qPrintable(file));
            copy.write(content.replace(value + 1, 4, "ture"));
        }
    }

    QTemporaryDir m_root;
};

// One run of kvtool over template directories, as CI runs it: quiet, the
// output to the void. True when it ends with exitCode: 0 for the corpus,
// which has no findings.
bool runKvTool(const QStringList& arguments, const QStringList& directories, int jobs, int exitCode)
{
    QProcess process;
    process.setProgram(QStringLiteral(KVTOOL_PATH));
    process.setArguments(arguments
                         + QStringList{QStringLiteral("--quiet"), QStringLiteral("--jobs"), QString::number(jobs)}
                         + directories);
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start();
    return process.waitForFinished(600000) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == exitCode;
}

void kvtool(
    benchmark::State& state, const QStringList& arguments, const QStringList& directories, int jobs, int exitCode = 0)
{
    for (auto _ : state) {
        if (!runKvTool(arguments, directories, jobs, exitCode)) {
            state.SkipWithError("kvtool failed, or found what the corpus does not hold");
            break;
        }
    }
    state.counters["threads"] = jobs;
    state.SetBytesProcessed(state.iterations() * Corpus::instance().templateFileBytes);
}

void kvtool(benchmark::State& state, const char* command, int jobs)
{
    kvtool(state, {QString::fromLatin1(command)}, Corpus::instance().templateDirectories, jobs);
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

// The corpus with one fix in each file: what validate finds in it (exit
// status 1, for the errors), and the diff of --fix --diff, on all cores.
void kvtoolValidateFixCorpus(benchmark::State& state)
{
    kvtool(state, {QStringLiteral("validate")}, FixCorpus::instance().templateDirectories, coresUsed(), 1);
}
BENCHMARK(kvtoolValidateFixCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

void kvtoolFixDiffFixCorpus(benchmark::State& state)
{
    kvtool(state, {QStringLiteral("validate"), QStringLiteral("--fix"), QStringLiteral("--diff")},
        FixCorpus::instance().templateDirectories, coresUsed(), 1);
}
BENCHMARK(kvtoolFixDiffFixCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
