#include "CoresUsed.h"
#include "Corpus.h"
#include "HeapUsage.h"
#include "Lookups.h"

#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>
#include <tarnkv/TemplateTools.h>

#include <benchmark/benchmark.h>

#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QVariant>
#include <QXmlStreamReader>

#include <cstring>
#include <memory>
#include <set>
#include <vector>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// Names of commands without a template that the shared pool was asked for once.
constexpr int MissingNameCount = 1000;

// The sizes of the pools that show how lookups and re-reads grow.
constexpr int ScaleSizes[] = {1000, 10000, 100000};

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
        pool.appendDirectoryList(corpus().templates.directories);
        pool.load();
        for (const QString& name : corpus().templates.names) {
            // Only the first name of each file reads it; the last read one is the pool's last template.
            if (!pool.getTemplate(name))
                qFatal("The pool does not find %s", qPrintable(name));
        }
        for (const QString& name : missingNames())
            pool.getTemplate(name);
        lastReadName = corpus().templates.names.at(Corpus::TemplateCount - Corpus::TemplatesPerFile);
    }

    TemplatePool pool;
    QString lastReadName;
};

LoadedPool& loadedPool()
{
    static LoadedPool loaded;
    return loaded;
}

QStringList scaleNames(int count)
{
    QStringList names;
    names.reserve(count);
    for (int n = 0; n < count; ++n)
        names.append(QStringLiteral("Scaled_%1").arg(n, 6, 10, QLatin1Char('0')));
    return names;
}

// A pool of count templates that holds the ten of the corpus's first file,
// read through its directory's map, and inserted ones for the rest.
struct ScaledPool
{
    explicit ScaledPool(int count)
    {
        pool.load(corpus().templates.directories.first());
        readName = corpus().templates.names.first();
        if (!pool.getTemplate(readName))
            qFatal("The pool does not find %s", qPrintable(readName));
        names = corpus().templates.names.mid(0, Corpus::TemplatesPerFile);
        for (const QString& name : scaleNames(count - Corpus::TemplatesPerFile)) {
            pool.insertTemplate(new Template(name.toUtf8().constData()));
            names.append(name);
        }
    }

    TemplatePool pool;
    QString readName;
    QStringList names;
};

ScaledPool& scaledPool(int count)
{
    return poolOfSize<ScaledPool>(count);
}

// The floor of the file readers: every token of every file, opened as they open it.
void xmlTokenPass(const QStringList& files)
{
    for (const QString& path : files) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        QXmlStreamReader reader(&file);
        while (!reader.atEnd())
            reader.readNext();
        benchmark::DoNotOptimize(reader.hasError());
    }
}

// The name in a buffer that is used again, allocated once.
template<typename Text>
void latin1Into(QByteArray& bytes, const Text& name)
{
    bytes.resize(int(name.size()));
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = name.at(i).toLatin1();
}

// The token pass of one file, making the objects the design asks for on the
// way: a QObject for each template and parameter, and a dynamic property, its
// text as read, for each property.
void objectModelPass(const QString& path, QList<QObject*>& templates)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    QXmlStreamReader reader(&file);
    QObject* tpl = nullptr;
    QObject* owner = nullptr;
    QByteArray property;
    while (!reader.atEnd()) {
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement:
            if (reader.name() == QLatin1String("template")) {
                tpl = new QObject;
                owner = tpl;
                templates.append(tpl);
            } else if (reader.name() == QLatin1String("parameter")) {
                owner = new QObject(tpl);
            } else if (reader.name() == QLatin1String("property")) {
                latin1Into(property, reader.attributes().value(QLatin1String("name")));
            }
            break;
        case QXmlStreamReader::Characters:
            if (owner && !property.isEmpty() && !reader.isWhitespace()) {
                // A copy of the reader's text, so that its buffer stays its own.
                const auto text = reader.text();
                owner->setProperty(property.constData(), QVariant(QString(text.data(), text.size())));
            }
            break;
        case QXmlStreamReader::EndElement:
            if (reader.name() == QLatin1String("property"))
                property.clear();
            else if (reader.name() == QLatin1String("parameter"))
                owner = tpl;
            break;
        default:
            break;
        }
    }
    benchmark::DoNotOptimize(reader.hasError());
}

void loadTemplateCorpus(benchmark::State& state)
{
    QList<Template*> templates;
    for (auto _ : state) {
        for (const QString& file : corpus().templates.files)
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
    state.SetBytesProcessed(state.iterations() * corpus().templates.fileBytes);
}
BENCHMARK(loadTemplateCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

// The objects are freed as loadTemplateCorpus frees its own, with the clock
// stopped: their list is of the same kind and cleared the same way, so that
// what the allocator does with the freed memory is paid outside the timing on
// both sides.
void floorObjectModelTemplates(benchmark::State& state)
{
    QList<QObject*> templates;
    for (auto _ : state) {
        for (const QString& file : corpus().templates.files)
            objectModelPass(file, templates);
        state.PauseTiming();
        const int count = templates.size();
        qDeleteAll(templates);
        templates.clear();
        state.ResumeTiming();
        if (count != Corpus::TemplateCount) {
            state.SkipWithError("the object-model pass did not make every template");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templates.fileBytes);
}
BENCHMARK(floorObjectModelTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

void validateTemplateCorpus(benchmark::State& state)
{
    for (auto _ : state) {
        bool valid = true;
        for (int dir = 0; dir < Corpus::TemplateDirectoryCount; ++dir) {
            // One object for each directory, as validateTemplates() does.
            TemplateTools tools;
            for (int file = 0; file < Corpus::TemplateFilesPerDirectory; ++file)
                valid = tools.validateTemplate(
                            corpus().templates.files.at(dir * Corpus::TemplateFilesPerDirectory + file))
                        && valid;
        }
        if (!valid) {
            state.SkipWithError("validateTemplate rejected a file of the corpus");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templates.fileBytes);
}
BENCHMARK(validateTemplateCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

void floorXmlPassTemplates(benchmark::State& state)
{
    for (auto _ : state)
        xmlTokenPass(corpus().templates.files);
    state.SetBytesProcessed(state.iterations() * corpus().templates.fileBytes);
}
BENCHMARK(floorXmlPassTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

// Reads path whole and calls line(begin, end) for each of its lines, whose
// ends are found with memchr.
template<typename Line>
void forEachLineOf(const QString& path, Line line)
{
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray content = file.readAll();
    const char* at = content.constData();
    const char* const end = at + content.size();
    while (at < end) {
        const auto* found = static_cast<const char*>(std::memchr(at, '\n', std::size_t(end - at)));
        const char* const lineEnd = found ? found : end;
        line(at, lineEnd);
        at = lineEnd + 1;
    }
}

// Times mapDirectory(dir, templateMap) for each directory of the corpus into
// one map, which is freed with the clock stopped.
template<typename MapDirectory>
void mapCorpus(benchmark::State& state, MapDirectory mapDirectory)
{
    for (auto _ : state) {
        QHash<QString, QString> templateMap;
        for (const QString& dir : corpus().templates.directories)
            mapDirectory(dir, templateMap);
        state.PauseTiming();
        const int count = templateMap.size();
        templateMap = QHash<QString, QString>();
        state.ResumeTiming();
        if (count != Corpus::TemplateCount) {
            state.SkipWithError("the map lacks templates of the corpus");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * corpus().templates.fileBytes);
}

void buildMapCorpus(benchmark::State& state)
{
    mapCorpus(state,
        [](const QString& dir, QHash<QString, QString>& templateMap) { TemplateTools().buildMap(dir, templateMap); });
}
BENCHMARK(buildMapCorpus)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor of the map builder: the work that a map of a directory needs,
// in plain code. The directory listed as buildMap lists it (its ".tcmd"
// files, in name order ignoring case), each file read whole, each line's
// leading blanks skipped and its start compared with "<template ", and the
// name between its first two double quotes made a QString and put into the
// hash with the file's path.
void mapDirectoryPlainly(const QString& dir, QHash<QString, QString>& templateMap)
{
    static constexpr char start[] = "<template ";
    constexpr std::size_t startSize = sizeof(start) - 1;
    const QDir directory(dir);
    const QStringList fileNames = directory.entryList(
        QStringList{QStringLiteral("*.tcmd")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& fileName : fileNames) {
        const QString path = directory.absoluteFilePath(fileName);
        forEachLineOf(path, [&](const char* line, const char* lineEnd) {
            while (line < lineEnd && (*line == ' ' || *line == '\t'))
                ++line;
            if (std::size_t(lineEnd - line) <= startSize || std::memcmp(line, start, startSize) != 0)
                return;
            const auto* open = static_cast<const char*>(std::memchr(line, '"', std::size_t(lineEnd - line)));
            const auto* close = open ? static_cast<const char*>(
                                    std::memchr(open + 1, '"', std::size_t(lineEnd - open - 1)))
                                     : nullptr;
            if (close)
                templateMap.insert(QString::fromUtf8(open + 1, int(close - open - 1)), path);
        });
    }
}

void floorMapContract(benchmark::State& state)
{
    mapCorpus(state, &mapDirectoryPlainly);
}
BENCHMARK(floorMapContract)->Unit(benchmark::kMillisecond)->UseRealTime();

// Every file read whole, opened as buildMap opens it, and every line end
// found with memchr: the reading alone, without the map.
void floorLineEndsTemplates(benchmark::State& state)
{
    for (auto _ : state) {
        for (const QString& path : corpus().templates.files)
            forEachLineOf(path, [](const char*, const char* lineEnd) { benchmark::DoNotOptimize(lineEnd); });
    }
    state.SetBytesProcessed(state.iterations() * corpus().templates.fileBytes);
}
BENCHMARK(floorLineEndsTemplates)->Unit(benchmark::kMillisecond)->UseRealTime();

// The name asked for last, answered before any lookup.
void getTemplateRepeated(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    const QString name = loaded.lastReadName;
    for (auto _ : state)
        benchmark::DoNotOptimize(loaded.pool.getTemplate(name));
}
BENCHMARK(getTemplateRepeated);

void floorHashLookupOneName(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    QHash<QString, Template*> templates;
    for (const QString& name : corpus().templates.names)
        templates.insert(name, loaded.pool.getTemplate(name));
    const QString name = loaded.lastReadName;
    for (auto _ : state)
        benchmark::DoNotOptimize(templates.value(name));
}
BENCHMARK(floorHashLookupOneName);

// Templates read before, held in the pool's table, asked for in random order.
void getTemplateRandom(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    lookUpInTurn(state, randomOrder(corpus().templates.names),
        [&](const QString& name) { return loaded.pool.getTemplate(name); });
}
BENCHMARK(getTemplateRandom);

void floorHashLookupRandom(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    QHash<QString, Template*> templates;
    for (const QString& name : corpus().templates.names)
        templates.insert(name, loaded.pool.getTemplate(name));
    lookUpInTurn(
        state, randomOrder(corpus().templates.names), [&](const QString& name) { return templates.value(name); });
}
BENCHMARK(floorHashLookupRandom);

// Names without a template file, asked for again in random order.
void getTemplateMissing(benchmark::State& state)
{
    LoadedPool& loaded = loadedPool();
    lookUpInTurn(
        state, randomOrder(missingNames()), [&](const QString& name) { return loaded.pool.getTemplate(name); });
}
BENCHMARK(getTemplateMissing);

void floorSetLookup(benchmark::State& state)
{
    const QStringList names = missingNames();
    const std::set<QString> missing(names.begin(), names.end());
    lookUpInTurn(state, randomOrder(names), [&](const QString& name) { return missing.count(name); });
}
BENCHMARK(floorSetLookup);

void scaleArguments(benchmark::internal::Benchmark* benchmark)
{
    for (const int size : ScaleSizes)
        benchmark->Arg(size);
}

// Random names of a pool of state.range(0) templates.
void getTemplateScaled(benchmark::State& state)
{
    ScaledPool& scaled = scaledPool(int(state.range(0)));
    lookUpInTurn(state, randomOrder(scaled.names), [&](const QString& name) { return scaled.pool.getTemplate(name); });
}
BENCHMARK(getTemplateScaled)->Apply(scaleArguments);

void floorHashLookupScaled(benchmark::State& state)
{
    ScaledPool& scaled = scaledPool(int(state.range(0)));
    QHash<QString, Template*> templates;
    for (const QString& name : scaled.names)
        templates.insert(name, scaled.pool.getTemplate(name));
    lookUpInTurn(state, randomOrder(scaled.names), [&](const QString& name) { return templates.value(name); });
}
BENCHMARK(floorHashLookupScaled)->Apply(scaleArguments);

// One template of a file taken out, and the file read again for it: its nine
// other templates are replaced, the replaced ones destroyed and forgotten.
void rereadScaled(benchmark::State& state)
{
    ScaledPool& scaled = scaledPool(int(state.range(0)));
    for (auto _ : state) {
        scaled.pool.removeTemplate(scaled.pool.getTemplate(scaled.readName));
        if (!scaled.pool.getTemplate(scaled.readName)) {
            state.SkipWithError("the file was not read again");
            break;
        }
    }
}
BENCHMARK(rereadScaled)->Apply(scaleArguments)->Unit(benchmark::kMicrosecond);

// A template file named like a command that it does not define: a copy of
// the corpus's first file, whose ten templates the pool holds after the
// first request.
struct UndefinedNamePool
{
    static constexpr const char* Name = "Undefined";

    UndefinedNamePool()
    {
        if (!QFile::copy(corpus().templates.files.first(), dir.filePath(QLatin1String(Name) + QLatin1String(".tcmd"))))
            qFatal("Cannot copy %s", qPrintable(corpus().templates.files.first()));
        pool.appendDirectory(dir.path());
        if (pool.getTemplate(Name) || pool.findChildren<Template*>().size() != Corpus::TemplatesPerFile)
            qFatal("The pool did not read the templates of %s.tcmd", Name);
    }

    QTemporaryDir dir;
    TemplatePool pool;
};

// Each request reads the file again, so that a template added to it is found,
// and drops its copies of the templates held.
void getTemplateUndefinedAgain(benchmark::State& state)
{
    static UndefinedNamePool undefined;
    for (auto _ : state) {
        if (undefined.pool.getTemplate(UndefinedNamePool::Name)) {
            state.SkipWithError("the file defines the name");
            break;
        }
    }
}
BENCHMARK(getTemplateUndefinedAgain)->Unit(benchmark::kMicrosecond);

// The same file read and its templates destroyed.
void loadTemplateOneFile(benchmark::State& state)
{
    QList<Template*> templates;
    for (auto _ : state) {
        TemplateTools().loadTemplate(corpus().templates.files.first(), templates);
        const int count = templates.size();
        qDeleteAll(templates);
        templates.clear();
        if (count != Corpus::TemplatesPerFile) {
            state.SkipWithError("loadTemplate did not read every template");
            break;
        }
    }
}
BENCHMARK(loadTemplateOneFile)->Unit(benchmark::kMicrosecond);

// A pool's load() of the 100,000 templates of the large tree: through the
// maps saved in its directories, or by scanning every file for lack of them.
void loadLargeTree(benchmark::State& state, bool throughMaps)
{
    const LargeTemplateTree& tree = LargeTemplateTree::instance();
    const QStringList& directories = throughMaps ? tree.mappedDirectories : tree.unmapped.directories;
    double bytesPerEntry = 0;
    for (auto _ : state) {
        auto pool = std::make_unique<TemplatePool>();
        pool->appendDirectoryList(directories);
        const std::size_t before = heapBytesInUse();
        if (!pool->load()) {
            state.SkipWithError("the pool loaded no directory");
            break;
        }
        // The map is freed with the clock stopped.
        state.PauseTiming();
        bytesPerEntry = double(heapBytesInUse() - before) / LargeTemplateTree::TemplateCount;
        const bool found = pool->getTemplate(tree.unmapped.names.last());
        pool.reset();
        state.ResumeTiming();
        if (!found) {
            state.SkipWithError("the pool does not find the last template");
            break;
        }
    }
    state.counters["bytes_per_entry"] = bytesPerEntry;
}

void loadLargeTreeThroughMaps(benchmark::State& state)
{
    loadLargeTree(state, true);
}
BENCHMARK(loadLargeTreeThroughMaps)->Unit(benchmark::kMillisecond)->UseRealTime();

void loadLargeTreeWithoutMaps(benchmark::State& state)
{
    loadLargeTree(state, false);
}
BENCHMARK(loadLargeTreeWithoutMaps)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pool of the large tree, its maps built, warmed up on jobs threads: the
// files read and the 100,000 templates made. The pool is made and destroyed
// with the clock stopped.
void warmUpLargeTree(benchmark::State& state, int jobs)
{
    const LargeTemplateTree& tree = LargeTemplateTree::instance();
    for (auto _ : state) {
        state.PauseTiming();
        auto pool = std::make_unique<TemplatePool>();
        pool->appendDirectoryList(tree.unmapped.directories);
        pool->load();
        state.ResumeTiming();
        pool->warmUp(jobs);
        state.PauseTiming();
        const int count = pool->findChildren<Template*>(QString(), Qt::FindDirectChildrenOnly).size();
        pool.reset();
        state.ResumeTiming();
        if (count != LargeTemplateTree::TemplateCount) {
            state.SkipWithError("the warm-up did not make every template");
            break;
        }
    }
    state.counters["threads"] = jobs;
}

void warmUpOneThread(benchmark::State& state)
{
    warmUpLargeTree(state, 1);
}
BENCHMARK(warmUpOneThread)->Unit(benchmark::kMillisecond)->UseRealTime();

void warmUpAllCores(benchmark::State& state)
{
    warmUpLargeTree(state, coresUsed());
}
BENCHMARK(warmUpAllCores)->Unit(benchmark::kMillisecond)->UseRealTime();

// What a pool keeps for each template it has read, against the file bytes of a template.
void templateMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const auto pool = std::make_unique<TemplatePool>();
        pool->appendDirectoryList(corpus().templates.directories);
        pool->load();
        const std::size_t before = heapBytesInUse();
        for (const QString& name : corpus().templates.names)
            pool->getTemplate(name);
        const std::size_t after = heapBytesInUse();
        state.counters["bytes_per_template"] = double(after - before) / Corpus::TemplateCount;
    }
    state.counters["file_bytes_per_template"] = double(corpus().templates.fileBytes) / Corpus::TemplateCount;
}
BENCHMARK(templateMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

} // namespace Velmora::Tarn::Kv::Bench
