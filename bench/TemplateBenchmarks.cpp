#include "Corpus.h"
#include "HeapUsage.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>
#include <tarnkv/TemplateTools.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>

#include <memory>
#include <set>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// Names of commands without a template that the shared pool was asked for once.
constexpr int MissingNameCount = 1000;

const Corpus& corpus()
{
    return Corpus::instance();
}

QStringList missingNames()
{
    QStringList names;
    for (int n = 0; n < MissingNameCount; ++n)
        names.append(QStringLiteral("NoTemplate_%1").arg(n, 4, 10, QLatin1Char('0')));
    return names;
}

// A pool that holds every template of the corpus and remembers the missing
// names, as a host's pool does after a while.
struct LoadedPool
{
    LoadedPool()
    {
        pool.appendDirectoryList(corpus().templateDirectories);
        pool.load();
        for (const QString& name : corpus().templateNames) {
            // Only the first name of each file reads it; the last read one is the pool's last template.
            if (!pool.getTemplate(name))
                qFatal("The pool does not find %s", qPrintable(name));
        }
        for (const QString& name : missingNames())
            pool.getTemplate(name);
        lastReadName = corpus().templateNames.at(Corpus::TemplateCount - Corpus::TemplatesPerFile);
    }

    TemplatePool pool;
    QString lastReadName;
};

LoadedPool& loadedPool()
{
    static LoadedPool loaded;
    return loaded;
}

// The floor of the file readers: every token of every file, opened as they open it.
void xmlTokenPass(const QStringList& files)
{
    for (const QString& path : files) {
        QFile file(path);
        file.open(QIODevice::ReadOnly | QIODevice::Text);
        QXmlStreamReader reader(&file);
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(reader.hasError());
    }
}

void loadTemplateCorpus(benchmark::State& state)
{
    QList<Template*> templates;
    for (auto _ : state) {
        for (const QString& file : corpus().templateFiles)
            TemplateTools().loadTemplate(file, templates);
        state.PauseTiming();
        const int count = templates.size();
        qDeleteAll(templates);
        templates.clear();
        state.ResumeTiming();
        if (count != Corpus::TemplateCount) {
            state.SkipWithError("loadTemplate did not read every template");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templateFileBytes);
}
BENCHMARK(loadTemplateCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

void validateTemplateCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        bool valid = true;
        for (int dir = 0; dir < Corpus::TemplateDirectoryCount; ++dir) {
            // One object for each directory, as validateTemplates() does.
            TemplateTools tools;
            for (int file = 0; file < Corpus::TemplateFilesPerDirectory; ++file)
                valid = tools.validateTemplate(corpus().templateFiles.at(dir * Corpus::TemplateFilesPerDirectory + file)) && valid;
        }
        if (!valid) {
            state.SkipWithError("validateTemplate rejected a file of the corpus");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templateFileBytes);
}
BENCHMARK(validateTemplateCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

void floorXmlPassTemplates(benchmark::State& state)
{
    for (auto _ : state)
        xmlTokenPass(corpus().templateFiles);
    state.SetBytesProcessed(state.iterations() * corpus().templateFileBytes);
}
BENCHMARK(floorXmlPassTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

void buildMapCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        QHash<QString, QString> templateMap;
        for (const QString& dir : corpus().templateDirectories)
            TemplateTools().buildMap(dir, templateMap);
        state.PauseTiming();
        const int count = templateMap.size();
        templateMap = QHash<QString, QString>();
        state.ResumeTiming();
        if (count != Corpus::TemplateCount) {
            state.SkipWithError("buildMap did not find every template");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templateFileBytes);
}
BENCHMARK(buildMapCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the map builder: every line of every file, trimmed.
void floorLinePassTemplates(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : corpus().templateFiles) {
            QFile file(path);
            file.open(QIODevice::ReadOnly | QIODevice::Text);
            while (!file.atEnd()) {
                const QByteArray line = file.readLine().trimmed();
                benchmark::DoNotOptimize(line.constData());
            }
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templateFileBytes);
}
BENCHMARK(floorLinePassTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

// The name asked for last, answered before any lookup.
void getTemplateRepeated(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    const QString name = loaded.lastReadName;
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.pool.getTemplate(name));
}
BENCHMARK(getTemplateRepeated);

// A template read before, held in the pool's table.
void getTemplateHeld(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    const QString name = corpus().templateNames.at(Corpus::TemplateCount / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.pool.getTemplate(name));
}
BENCHMARK(getTemplateHeld);

void floorHashLookup(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    QHash<QString, Template*> templates;
    for (const QString& name : corpus().templateNames)
        templates.insert(name, loaded.pool.getTemplate(name));
    const QString name = corpus().templateNames.at(Corpus::TemplateCount / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(templates.value(name));
}
BENCHMARK(floorHashLookup);

// A name without a template file, asked for again.
void getTemplateMissing(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    const QString name = missingNames().at(MissingNameCount / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.pool.getTemplate(name));
}
BENCHMARK(getTemplateMissing);

void floorSetLookup(benchmark::State& state)
{
    const QStringList names = missingNames();
    const std::set<QString> missing(names.begin(), names.end());
    const QString name = names.at(MissingNameCount / 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(missing.count(name));
}
BENCHMARK(floorSetLookup);

// What a pool keeps for each template it has read, against the file bytes of a template.
void templateMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const auto pool = std::make_unique<TemplatePool>();
        pool->appendDirectoryList(corpus().templateDirectories);
        pool->load();
        const std::size_t before = heapBytesInUse();
        for (const QString& name : corpus().templateNames)
            pool->getTemplate(name);
        const std::size_t after = heapBytesInUse();
        state.counters["bytes_per_template"] = double(after - before) / Corpus::TemplateCount;
    }
    state.counters["file_bytes_per_template"] = double(corpus().templateFileBytes) / Corpus::TemplateCount;
}
BENCHMARK(templateMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
