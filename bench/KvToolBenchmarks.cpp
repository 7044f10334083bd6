#include "CoresUsed.h"
#include "Corpus.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// The corpus's template directories as a project that uses every means of
// saying no to a finding has them: a configuration file above them, a
// suppressed finding in every tenth file, and in every tenth other one a
// finding that a baseline holds.
class ConfiguredCorpus
{
public:
    static const ConfiguredCorpus& instance()
    {
        static const ConfiguredCorpus corpus;
        return corpus;
    }

    QStringList templateDirectories;
    QStringList options;

private:
    ConfiguredCorpus()
    {
        writeFile(QStringLiteral(".kvtool"),
            "[rules]\ntcmd-duplicate-luid = error\ntcmd-file-name-case = off\n[paths]\nexclude = vendor, **/*.bak.tcmd\n");
        int n = 0;
        for (const QString& dir : Corpus::instance().templates.directories) {
            const QString copy = QFileInfo(dir).fileName();
            templateDirectories.append(m_root.filePath(copy));
            for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
                QByteArray content = contentOf(QDir(dir).filePath(name));
                const int index = name.endsWith(QLatin1String(".tcmd")) ? n++ % 10 : -1;
                if (index == 0 || index == 5)
                    content = withFinding(content, index == 0);
                writeFile(copy + QLatin1Char('/') + name, content);
            }
        }
        const QString baseline = m_root.filePath(QStringLiteral("baseline.json"));
        QProcess process;
        process.start(QStringLiteral(KVTOOL_PATH), QStringList{QStringLiteral("validate"), QStringLiteral("--quiet"),
                                                       QStringLiteral("--write-baseline"), baseline}
                                                       + templateDirectories);
        if (!process.waitForFinished(600000) || process.exitCode() != 0)
            qFatal("kvtool could not write the corpus's baseline");
        options = QStringList{QStringLiteral("--baseline"), baseline};
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    void writeFile(const QString& name, const QByteArray& content) const
    {
        QDir(m_root.path()).mkpath(QFileInfo(name).path());
        QFile file(m_root.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("Cannot write %s", qPrintable(name));
    }

    // An unknown property in the first template, suppressed in a comment or left to the baseline.
    static QByteArray withFinding(QByteArray content, bool suppressed)
    {
        const int tag = content.indexOf("\n    <template ");
        const int lineEnd = content.indexOf('\n', tag + 1);
        content.insert(
            lineEnd + 1, QByteArray(suppressed ? "        <!-- kvtool: disable=tcmd-unknown-property -->\n" : "")
                             + "        <property name=\"levl\">1</property>\n");
        return content;
    }

    QTemporaryDir m_root;
};

// One run of kvtool over template directories, as CI runs it: quiet, the
// findings (there are none that it reports) to the void.
bool runKvTool(const char* command, int jobs, const QStringList& directories = Corpus::instance().templates.directories,
    const QStringList& options = QStringList())
{
    QProcess process;
    process.setProgram(QStringLiteral(KVTOOL_PATH));
    process.setArguments(QStringList{QString::fromLatin1(command), QStringLiteral("--quiet"), QStringLiteral("--jobs"),
                             QString::number(jobs)}
                         + options + directories);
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

// validate with a configuration, suppressions and a baseline, against the
// plain corpus's kvtoolValidateOneThread.
void kvtoolValidateConfigured(benchmark::State& state)
{
    const ConfiguredCorpus& corpus = ConfiguredCorpus::instance();
    for (auto _ : state) {
        if (!runKvTool("validate", 1, corpus.templateDirectories, corpus.options)) {
            state.SkipWithError("kvtool failed or found something new in the configured corpus");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * Corpus::instance().templates.fileBytes);
}
BENCHMARK(kvtoolValidateConfigured)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
