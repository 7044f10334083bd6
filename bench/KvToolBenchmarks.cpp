#include "CoresUsed.h"
#include "Corpus.h"
#include "ProgramRun.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <functional>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// The corpus's template directories copied into a temporary directory, each
// file's bytes as edit makes them of its name, its content and, for a
// template file, its number among them (-1 for the others). Removed at exit.
class CorpusCopy
{
public:
    using Edit = std::function<QByteArray(const QString& name, QByteArray content, int number)>;

    explicit CorpusCopy(const Edit& edit)
    {
        int templateFiles = 0;
        for (const QString& dir : Corpus::instance().templates.directories) {
            const QString copy = QFileInfo(dir).fileName();
            templateDirectories.append(m_root.filePath(copy));
            for (const QString& name : QDir(dir).entryList(QDir::Files | QDir::Hidden)) {
                const int number = name.endsWith(QLatin1String(".tcmd")) ? templateFiles++ : -1;
                writeFile(copy + QLatin1Char('/') + name, edit(name, contentOf(QDir(dir).filePath(name)), number));
            }
        }
    }

    QString filePath(const QString& name) const { return m_root.filePath(name); }

    void writeFile(const QString& name, const QByteArray& content) const
    {
        QDir(m_root.path()).mkpath(QFileInfo(name).path());
        QFile file(m_root.filePath(name));
        if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
            qFatal("Cannot write %s", qPrintable(name));
    }

    QStringList templateDirectories;

private:
    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_root;
};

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

    const QStringList& templateDirectories() const { return m_copy.templateDirectories; }
    QStringList options;

private:
    ConfiguredCorpus()
        : m_copy([](const QString&, QByteArray content, int number) {
            const int index = number < 0 ? -1 : number % 10;
            return index == 0 || index == 5 ? withFinding(content, index == 0) : content;
        })
    {
        m_copy.writeFile(QStringLiteral(".kvtool"),
            "[rules]\ntcmd-duplicate-luid = error\ntcmd-file-name-case = off\n[paths]\nexclude = vendor, **/*.bak.tcmd\n");
        const QString baseline = m_copy.filePath(QStringLiteral("baseline.json"));
        if (!runProgram(QStringLiteral(KVTOOL_PATH),
                QStringList{
                    QStringLiteral("validate"), QStringLiteral("--quiet"), QStringLiteral("--write-baseline"), baseline}
                    + templateDirectories(),
                0))
            qFatal("kvtool could not write the corpus's baseline");
        options = QStringList{QStringLiteral("--baseline"), baseline};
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

    CorpusCopy m_copy;
};

// The corpus's template files, each with one mistake that has a certain
// fix: its first "true" of a boolean property misspelt "ture".
const CorpusCopy& fixCorpus()
{
    static const CorpusCopy corpus([](const QString& name, QByteArray content, int number) {
        if (number < 0)
            return content;
        const int value = content.indexOf(">true</property>");
        if (value < 0)
            qFatal("No boolean to misspell in %s", qPrintable(name));
        return content.replace(value + 1, 4, "ture");
    });
    return corpus;
}

// One run of kvtool over template directories, as CI runs it: quiet. True
// when it ends with exitCode: 0 where it reports none, as in the corpus.
bool runKvTool(const char* command, int jobs, const QStringList& directories, const QStringList& options, int exitCode)
{
    return runProgram(QStringLiteral(KVTOOL_PATH),
        QStringList{
            QString::fromLatin1(command), QStringLiteral("--quiet"), QStringLiteral("--jobs"), QString::number(jobs)}
            + options + directories,
        exitCode);
}

void kvtool(benchmark::State& state, const char* command, int jobs,
    const QStringList& directories = Corpus::instance().templates.directories,
    const QStringList& options = QStringList(), int exitCode = 0)
{
    for (auto _ : state) {
        if (!runKvTool(command, jobs, directories, options, exitCode)) {
            state.SkipWithError("kvtool failed, or found what the corpus does not hold");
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

// xmllint checking the same files against the schema of template files that
// the library installs, as an author without kvtool checks them: the time
// that kvtool validate on one thread is held to. xmllint reads one file after
// another, on one thread.
void xmllintValidateCorpus(benchmark::State& state)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        state.SkipWithError("xmllint is not installed");
        return;
    }
    const QStringList arguments = QStringList{QStringLiteral("--noout"), QStringLiteral("--schema"),
                                      QStringLiteral(TCMD_SCHEMA_PATH)}
                                  + Corpus::instance().templates.files;
    for (auto _ : state) {
        if (!runProgram(xmllint, arguments, 0)) {
            state.SkipWithError("xmllint failed, or found the corpus invalid");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * Corpus::instance().templates.fileBytes);
}
BENCHMARK(xmllintValidateCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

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
    kvtool(state, "validate", 1, corpus.templateDirectories(), corpus.options);
}
BENCHMARK(kvtoolValidateConfigured)->Unit(benchmark::kMillisecond)->UseRealTime();

// The corpus with one fix in each file: what validate finds in it (exit
// status 1, for the errors), and the diff of --fix --diff, on all cores.
void kvtoolValidateFixCorpus(benchmark::State& state)
{
    kvtool(state, "validate", coresUsed(), fixCorpus().templateDirectories, QStringList(), 1);
}
BENCHMARK(kvtoolValidateFixCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

void kvtoolFixDiffFixCorpus(benchmark::State& state)
{
    kvtool(state, "validate", coresUsed(), fixCorpus().templateDirectories,
        QStringList{QStringLiteral("--fix"), QStringLiteral("--diff")}, 1);
}
BENCHMARK(kvtoolFixDiffFixCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
