// Reads the JSON output of tarnkv_bench and prints three tables: each figure
// held to a target against its floor from the same run, with the ratio; the
// figures shown for information, each with what it shows; and how lookups and
// loads grow with the size of the pool, as time per item.
// Exit status: 0 when every target holds, 1 when one misses, 2 when the
// results cannot be read or lack a figure.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

enum class Quantity {
    Time,
    Bytes
};

// Which repetition stands for a benchmark. Work on one thread only gains time
// from the machine's other work, so its fastest repetition is the closest to
// its own cost. A hand-off between threads costs what the scheduler makes of
// it, fast or slow, so there the middle repetition stands.
enum class Statistic {
    Fastest,
    Median
};

// A value of one benchmark: its wall time, or one of its counters; or, with
// no benchmark, a fixed time budget in nanoseconds.
struct Measure
{
    // Null marks a fixed budget. Otherwise the text must equal a key made by baseName(), arguments
    // included, as in "actionByScriptHit/50000".
    const char* benchmark;
    // Besides the default, "cpu_time" is also converted to nanoseconds; another name is read as a
    // counter and taken unscaled.
    const char* field = "real_time";
    double budget = 0;
};

// Lets a fixed limit stand where a measured floor would. With budget(20e6) and a target of 1, a
// pass of 15 ms gives 15e6 / 20e6 = 0.75 and holds.
constexpr Measure budget(double nanoseconds)
{
    return {nullptr, nullptr, nanoseconds};
}

struct Figure
{
    const char* label;
    const char* floorLabel;
    Measure ours;
    Measure floor;
    // Ours over the floor must not exceed it.
    double target;
    Statistic statistic = Statistic::Fastest;
    // For work spread over the cores, against the same work on one thread:
    // with n the cores it used (its counter "threads", at most 8), it must be
    // at least coreShare times n faster, so the target is 1/(coreShare n).
    double coreShare = 0;
    // A floor made by a program that may not be installed: the figure is
    // shown as skipped, with the floor's word why, where it did not run.
    bool floorMayBeMissing = false;
};

// kvtool's checks of the corpus on all cores.
constexpr double KvToolCoreShare = 0.6;
// The pool's warm-up: a ratio of 0.3 on 8 cores.
constexpr double WarmUpCoreShare = 1 / (0.3 * 8);

const Figure figures[] = {
    {"loadTemplate, whole corpus", "XML token pass making the objects", {"loadTemplateCorpus"},
        {"floorObjectModelTemplates"}, 1.15},
    {"validateTemplate, whole corpus", "bare XML token pass", {"validateTemplateCorpus"}, {"floorXmlPassTemplates"},
        1.1},
    {"buildMap, whole corpus", "listing, line starts, names in a hash", {"buildMapCorpus"}, {"floorMapContract"}, 1.0},
    {"getTemplate, random names", "QHash lookup, same names", {"getTemplateRandom"}, {"floorHashLookupRandom"}, 2},
    {"getTemplate, random names, 100,000 templates", "QHash lookup, same names", {"getTemplateScaled/100000"},
        {"floorHashLookupScaled/100000"}, 2.5},
    {"getTemplate, random names without a file, again", "std::set lookup, same names", {"getTemplateMissing"},
        {"floorSetLookup"}, 2},
    {"warmUp, 100,000 templates, all cores", "the same on 1 thread", {"warmUpAllCores"}, {"warmUpOneThread"}, 0,
        Statistic::Fastest, WarmUpCoreShare},
    {"ActionPool::load, 5,000 actions", "bare XML token pass", {"actionPoolLoad"}, {"floorXmlPassActions"}, 2},
    {"action(commandText), 50,000 actions, random hits", "QHash lookup, same texts", {"actionByScriptHit/50000"},
        {"floorHashLookupScriptHit"}, 3},
    {"action(commandText), 50,000 actions, random misses", "QHash lookup, same texts", {"actionByScriptMiss/50000"},
        {"floorHashLookupScriptMiss"}, 3},
    {"action(commandText) of every script, 50,000 actions", "a budget of 20 ms", {"actionByScriptPass"}, budget(20e6),
        1},
    {"post, invoke and run a deletable command", "new, execute, delete", {"postAndInvoke"}, {"floorDirectCommand"},
        1.75},
    {"runOnMainThread from a worker", "blocking queued call", {"runOnMainThreadFromWorker"},
        {"floorBlockingQueuedCall"}, 1.2, Statistic::Median},
    {"runOnWorkThread, trivial unit", "pool task, events processed until it ends", {"runOnWorkThreadTrivial"},
        {"floorPolledRun"}, 1.3, Statistic::Median},
    {"kvtool validate, corpus, 1 thread", "xmllint --schema tcmd.xsd, same files", {"kvtoolValidateOneThread"},
        {"xmllintValidateCorpus"}, 1, Statistic::Fastest, 0, true},
    {"kvtool validate, corpus, all cores", "the same on 1 thread", {"kvtoolValidateAllCores"},
        {"kvtoolValidateOneThread"}, 0, Statistic::Fastest, KvToolCoreShare},
    {"kvtool check, corpus, all cores", "the same on 1 thread", {"kvtoolCheckAllCores"}, {"kvtoolCheckOneThread"}, 0,
        Statistic::Fastest, KvToolCoreShare},
    {"kvtool validate, corpus with a configuration, suppressions, a baseline", "plain corpus, 1 thread",
        {"kvtoolValidateConfigured"}, {"kvtoolValidateOneThread"}, 1.1},
    {"kvtool validate --fix --diff, a fix a file", "kvtool validate, same files", {"kvtoolFixDiffFixCorpus"},
        {"kvtoolValidateFixCorpus"}, 2},
    {"kvtool lsp, diagnostics after a 1-character change, 1,000 lines", "kvtool validate of that file",
        {"lspDiagnosticsAfterChange"}, {"kvtoolValidateThousandLines"}, 1},
    {"kvtool lsp, diagnostics after a 1-character change, 1,000 lines", "a budget of 20 ms",
        {"lspDiagnosticsAfterChange"}, budget(20e6), 1},
    {"kvtool lsp, completion, 1,000 lines", "a budget of 20 ms", {"lspCompletionThousandLines"}, budget(20e6), 1},
    {"kvtool lsp, first diagnostics, workspace of 1,000 files", "kvtool check of them, all cores, started alike",
        {"lspWorkspaceFirstDiagnostics"}, {"kvtoolCheckAllCoresStartedAsServer"}, 1.5},
};

// A figure without a target: it passes by construction, or it only describes.
struct Information
{
    const char* label;
    const char* otherLabel;
    Measure ours;
    // May name the same benchmark as ours with another field, as the memory rows do to set heap
    // bytes against file bytes.
    Measure other;
    const char* shows;
    Quantity quantity = Quantity::Time;
    Statistic statistic = Statistic::Fastest;
};

const Information information[] = {
    {"loadTemplate, whole corpus", "bare XML token pass", {"loadTemplateCorpus"}, {"floorXmlPassTemplates"},
        "the templates, parameters and properties on top of the tokens"},
    {"buildMap, whole corpus", "whole-file read, memchr line ends", {"buildMapCorpus"}, {"floorLineEndsTemplates"},
        "the listing, the template lines and the map on top of the bytes"},
    {"load(), 100,000 templates, through saved maps", "the same, scanning the files", {"loadLargeTreeThroughMaps"},
        {"loadLargeTreeWithoutMaps"}, "one map file read per directory instead of every template file"},
    {"memory per map entry, through saved maps", "the same, scanning the files",
        {"loadLargeTreeThroughMaps", "bytes_per_entry"}, {"loadLargeTreeWithoutMaps", "bytes_per_entry"},
        "the entries of one file share its path either way", Quantity::Bytes},
    {"getTemplate, repeated name", "QHash lookup, one name", {"getTemplateRepeated"}, {"floorHashLookupOneName"},
        "the last template answers with a compare of names"},
    {"getTemplate of a name its file does not define, again", "loadTemplate of that file",
        {"getTemplateUndefinedAgain"}, {"loadTemplateOneFile"},
        "the file is read again at each request, its copies of held templates dropped"},
    {"action(commandText) rebuilding its index, 50,000 actions", "one random hit", {"actionByScriptRebuild"},
        {"actionByScriptHit/50000"}, "after the first of two actions of a script took another"},
    {"Action allocation and release", "global new, delete", {"actionAllocation"}, {"floorGlobalAllocation"},
        "a free list of Action chunks against malloc"},
    {"memory per loaded template", "its file bytes", {"templateMemory", "bytes_per_template"},
        {"templateMemory", "file_bytes_per_template"}, "a QObject for it and each parameter, every property",
        Quantity::Bytes},
    {"memory per loaded action", "its file bytes", {"actionMemory", "bytes_per_action"},
        {"actionMemory", "file_bytes_per_action"}, "QAction's data and thirteen strings", Quantity::Bytes},
    {"clone of a plain action", "bare QAction", {"plainClone"}, {"floorQAction"},
        "a CloneAction, its mapper, ten connections, four properties"},
    {"runOnWorkThread, trivial unit", "pool thread, watcher ends event loop", {"runOnWorkThreadTrivial"},
        {"watchedRun"}, "polling answers sooner than a wait that sleeps, and keeps its core busy", Quantity::Time,
        Statistic::Median},
    {"runOnWorkThread, waiting thread's CPU, 10 ms work", "wall time of the call",
        {"runOnWorkThreadWaitCpu", "wait_cpu_ns"}, {"runOnWorkThreadWaitCpu"}, "the waiting thread polls by design",
        Quantity::Time, Statistic::Median},
};

// How one lookup or load grows: its time per item at three sizes of the pool.
struct Scaling
{
    const char* label;
    // The name without its size; printScaling() adds "/1000" and so on to form the key.
    const char* benchmark;
    // In ascending order, since growth is the third time over the first. Each size must be one
    // that the benchmark ran with, or the row becomes an error.
    int sizes[3];
    // The benchmark's time covers all the items (a load), not one (a lookup).
    bool perItem = false;
    // The largest size's time per item over the smallest's must not exceed it; 0 for none.
    double target = 0;
};

// Only the re-read row has a target: its time may at most double while the pool grows a
// hundredfold. The other rows show their growth without a verdict.
const Scaling scaling[] = {
    {"getTemplate, random names", "getTemplateScaled", {1000, 10000, 100000}},
    {"QHash lookup, same names", "floorHashLookupScaled", {1000, 10000, 100000}},
    {"re-read of a file after removeTemplate", "rereadScaled", {1000, 10000, 100000}, false, 2},
    {"action(commandText), random hits", "actionByScriptHit", {1000, 10000, 50000}},
    {"action(commandText), random misses", "actionByScriptMiss", {1000, 10000, 50000}},
    {"ActionPool::load, per action", "actionPoolLoadScaled", {1000, 10000, 50000}, true},
};

double nanosecondsPer(const QString& unit)
{
    if (unit == QLatin1String("us"))
        return 1e3;
    if (unit == QLatin1String("ms"))
        return 1e6;
    if (unit == QLatin1String("s"))
        return 1e9;
    // Covers "ns", and also a unit that is absent or unknown, whose number then passes unchanged.
    return 1;
}

// Takes a copy, so the sort leaves the caller's order alone. The values must not be empty, which
// value() checks before it calls. For 5, 1, 4, 2 the sorted middle pair is 2 and 4, and the result
// is 3.
double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// The benchmark's name with its arguments ("getTemplateScaled/1000"), without
// the suffixes that its options add ("/real_time", "/iterations:20").
QString baseName(const QJsonObject& run)
{
    const QString name = run.value(QLatin1String("run_name")).toString(run.value(QLatin1String("name")).toString());
    QStringList parts = name.split(QLatin1Char('/'));
    parts.erase(std::remove_if(parts.begin() + 1, parts.end(),
                    [](const QString& part) {
                        return part == QLatin1String("real_time") || part == QLatin1String("manual_time")
                               || part.contains(QLatin1Char(':'));
                    }),
        parts.end());
    return parts.join(QLatin1Char('/'));
}

class Results
{
public:
    explicit Results(const QJsonArray& runs)
    {
        // An empty array is accepted here; every lookup of a benchmark then reports that it did
        // not run.
        for (const QJsonValue& value : runs) {
            const QJsonObject run = value.toObject();
            m_runs[baseName(run)].append(run);
        }
    }

    // The repetition that the statistic picks; without single runs (only
    // aggregates were written), the median aggregate. Times in nanoseconds.
    // False, with error set, when there is no such value.
    bool value(const Measure& measure, Statistic statistic, double& result, QString& error) const
    {
        if (!measure.benchmark) {
            result = measure.budget;
            return true;
        }
        const QVector<QJsonObject> runs = m_runs.value(QLatin1String(measure.benchmark));
        if (runs.isEmpty()) {
            error = QStringLiteral("%1 did not run").arg(QLatin1String(measure.benchmark));
            return false;
        }
        QVector<double> single;
        QVector<double> middle;
        for (const QJsonObject& run : runs) {
            if (run.value(QLatin1String("error_occurred")).toBool()) {
                error = run.value(QLatin1String("error_message")).toString();
                return false;
            }
            const QJsonValue field = run.value(QLatin1String(measure.field));
            if (!field.isDouble())
                continue;
            const double number = field.toDouble() * unitOf(run, measure.field);
            if (run.value(QLatin1String("run_type")).toString() != QLatin1String("aggregate"))
                single.append(number);
            else if (run.value(QLatin1String("aggregate_name")).toString() == QLatin1String("median"))
                middle.append(number);
        }
        if (!single.isEmpty()) {
            result = statistic == Statistic::Fastest ? *std::min_element(single.cbegin(), single.cend())
                                                     : median(single);
            return true;
        }
        if (middle.isEmpty()) {
            error = QStringLiteral("%1 has no %2").arg(QLatin1String(measure.benchmark), QLatin1String(measure.field));
            return false;
        }
        result = middle.first();
        return true;
    }

private:
    // Times come in the run's own unit; counters as they are.
    static double unitOf(const QJsonObject& run, const char* field)
    {
        // A counter such as wait_cpu_ns must not be scaled by the run's unit: in a run reported in
        // ms it would grow by 1e6. Left alone, it compares directly with the converted wall time
        // of the same run.
        const bool isTime = qstrcmp(field, "real_time") == 0 || qstrcmp(field, "cpu_time") == 0;
        return isTime ? nanosecondsPer(run.value(QLatin1String("time_unit")).toString()) : 1;
    }

    // Holds repetitions and aggregates side by side under the base name; value() tells them apart
    // by run_type.
    QMap<QString, QVector<QJsonObject>> m_runs;
};

// Expects times in nanoseconds and picks the largest unit that leaves at least one whole: 1234
// gives "1.23 us" and 20e6 gives "20.00 ms".
QString formatted(double value, Quantity quantity)
{
    if (quantity == Quantity::Bytes)
        return QStringLiteral("%1 B").arg(value, 0, 'f', 0);
    if (value < 1e3)
        return QStringLiteral("%1 ns").arg(value, 0, 'f', 1);
    if (value < 1e6)
        return QStringLiteral("%1 us").arg(value / 1e3, 0, 'f', 2);
    if (value < 1e9)
        return QStringLiteral("%1 ms").arg(value / 1e6, 0, 'f', 2);
    return QStringLiteral("%1 s").arg(value / 1e9, 0, 'f', 2);
}

// A Markdown table; the columns from firstNumber to lastNumber hold numbers,
// set to the right.
void printTable(const QVector<QStringList>& rows, int firstNumber, int lastNumber)
{
    QVector<int> widths(rows.first().size(), 0);
    for (const QStringList& row : rows) {
        for (int column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], static_cast<int>(row.at(column).size()));
    }
    const auto numeric = [&](int column) { return column >= firstNumber && column <= lastNumber; };
    QTextStream out(stdout);
    auto printRow = [&](const QStringList& row) {
        out << '|';
        for (int column = 0; column < row.size(); ++column) {
            const QString& cell = row.at(column);
            out << ' ' << (numeric(column) ? cell.rightJustified(widths[column]) : cell.leftJustified(widths[column]))
                << " |";
        }
        out << '\n';
    };
    printRow(rows.first());
    out << '|';
    for (int column = 0; column < widths.size(); ++column)
        out << ' ' << QString(widths[column] - (numeric(column) ? 1 : 0), QLatin1Char('-'))
            << (numeric(column) ? ":" : "") << " |";
    out << '\n';
    for (int row = 1; row < rows.size(); ++row)
        printRow(rows.at(row));
    out << '\n';
}

QString ratioText(double ratio)
{
    // Rounded for display only: 1.234 shows as "1.23" and 37.6 as "38".
    return QString::number(ratio, 'f', ratio < 10 ? 2 : 0);
}

// One decimal where it says all (1.2, 2.0), else two (1.15, 0.30).
QString targetText(double target)
{
    if (target <= 0)
        return QStringLiteral("-");
    const bool tenths = target >= 1 && std::abs(target * 10 - std::round(target * 10)) < 1e-9;
    return QString::number(target, 'f', tenths ? 1 : 2);
}

// Counts the targets and the ones that hold, and whether every value was there.
struct Tally
{
    int targets = 0;
    int held = 0;
    // Cleared by a row of any table that lacks a value, and never set again; it outranks the
    // counts in the exit status.
    bool complete = true;

    // Counts as well as judges, so it must be called once for a row. Rows in error do not reach it
    // and are in neither count.
    QString verdict(double ratio, double target)
    {
        if (target <= 0)
            return QString();
        ++targets;
        // Compares the unrounded ratio: 1.203 against a target of 1.2 is a miss although the table
        // shows 1.20. A ratio equal to the target holds.
        const bool holds = ratio <= target;
        held += holds ? 1 : 0;
        return holds ? QStringLiteral("pass") : QStringLiteral("miss");
    }
};

// The figure's own target, or the one that the cores it used give; none when
// their count is missing.
double targetOf(const Figure& figure, const Results& results)
{
    if (figure.coreShare <= 0)
        return figure.target;
    double cores = 0;
    QString error;
    if (!results.value({figure.ours.benchmark, "threads"}, figure.statistic, cores, error))
        return 0;
    return 1 / (figure.coreShare * std::min(8.0, std::max(1.0, cores)));
}

void printFigures(const Results& results, Tally& tally)
{
    QVector<QStringList> rows{{QStringLiteral("Figure"), QStringLiteral("Floor"), QStringLiteral("Ours"),
        QStringLiteral("Floor time"), QStringLiteral("Ratio"), QStringLiteral("Target"), QStringLiteral("Result")}};
    for (const Figure& figure : figures) {
        const double target = targetOf(figure, results);
        QString error;
        double ours = 0;
        double floor = 0;
        if (!results.value(figure.ours, figure.statistic, ours, error)) {
            tally.complete = false;
            rows.append({QLatin1String(figure.label), QLatin1String(figure.floorLabel), QStringLiteral("-"),
                QStringLiteral("-"), QStringLiteral("-"), targetText(target), QStringLiteral("error: ") + error});
            continue;
        }
        if (!results.value(figure.floor, figure.statistic, floor, error) || floor <= 0) {
            const bool skipped = figure.floorMayBeMissing;
            tally.complete = tally.complete && skipped;
            rows.append({QLatin1String(figure.label), QLatin1String(figure.floorLabel), formatted(ours, Quantity::Time),
                QStringLiteral("-"), QStringLiteral("-"), targetText(target),
                (skipped ? QStringLiteral("skipped: ") : QStringLiteral("error: ")) + error});
            continue;
        }
        const double ratio = ours / floor;
        rows.append({QLatin1String(figure.label), QLatin1String(figure.floorLabel), formatted(ours, Quantity::Time),
            formatted(floor, Quantity::Time), ratioText(ratio), targetText(target), tally.verdict(ratio, target)});
    }
    printTable(rows, 2, 5);
}

void printInformation(const Results& results, Tally& tally)
{
    QVector<QStringList> rows{{QStringLiteral("For information"), QStringLiteral("Against"), QStringLiteral("Ours"),
        QStringLiteral("Its time"), QStringLiteral("Ratio"), QStringLiteral("What it shows")}};
    for (const Information& figure : information) {
        QString error;
        double ours = 0;
        double other = 0;
        if (!results.value(figure.ours, figure.statistic, ours, error)
            || !results.value(figure.other, figure.statistic, other, error) || other <= 0) {
            tally.complete = false;
            rows.append({QLatin1String(figure.label), QLatin1String(figure.otherLabel), QStringLiteral("-"),
                QStringLiteral("-"), QStringLiteral("-"), QStringLiteral("error: ") + error});
            continue;
        }
        rows.append({QLatin1String(figure.label), QLatin1String(figure.otherLabel), formatted(ours, figure.quantity),
            formatted(other, figure.quantity), ratioText(ours / other), QLatin1String(figure.shows)});
    }
    printTable(rows, 2, 4);
}

QString sizeText(int size)
{
    // A fixed English locale groups the digits the same way on every machine: 100000 gives
    // "100,000".
    return QLocale(QLocale::English).toString(size);
}

void printScaling(const Results& results, Tally& tally)
{
    QVector<QStringList> rows{
        {QStringLiteral("Time per item"), QStringLiteral("Sizes"), QStringLiteral("Smallest"), QStringLiteral("Middle"),
            QStringLiteral("Largest"), QStringLiteral("Growth"), QStringLiteral("Target"), QStringLiteral("Result")}};
    for (const Scaling& row : scaling) {
        QStringList cells{QLatin1String(row.label),
            QStringLiteral("%1 / %2 / %3").arg(sizeText(row.sizes[0]), sizeText(row.sizes[1]), sizeText(row.sizes[2]))};
        double times[3] = {};
        QString error;
        for (int i = 0; i < 3 && error.isEmpty(); ++i) {
            const QByteArray name = QByteArray(row.benchmark) + '/' + QByteArray::number(row.sizes[i]);
            if (results.value({name.constData()}, Statistic::Fastest, times[i], error)) {
                times[i] /= row.perItem ? row.sizes[i] : 1;
                cells.append(formatted(times[i], Quantity::Time));
            }
        }
        if (!error.isEmpty() || times[0] <= 0) {
            tally.complete = false;
            while (cells.size() < 6)
                cells.append(QStringLiteral("-"));
            rows.append(cells + QStringList{targetText(row.target), QStringLiteral("error: ") + error});
            continue;
        }
        const double growth = times[2] / times[0];
        rows.append(cells + QStringList{ratioText(growth), targetText(row.target), tally.verdict(growth, row.target)});
    }
    printTable(rows, 2, 6);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s RESULTS.json\n", argv[0]);
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "Cannot read %s: %s\n", argv[1], qPrintable(file.errorString()));
        return 2;
    }
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &parseError);
    // Catches text that does not parse. Valid JSON without a "benchmarks" array gets past this,
    // gives empty results, and ends with status 2 through the tally.
    if (document.isNull()) {
        std::fprintf(stderr, "%s is no JSON document: %s\n", argv[1], qPrintable(parseError.errorString()));
        return 2;
    }
    const Results results(document.object().value(QLatin1String("benchmarks")).toArray());

    // One tally goes through all three tables, so the summary and the exit status cover the
    // targets of the figures and of the scaling rows together.
    Tally tally;
    printFigures(results, tally);
    printInformation(results, tally);
    printScaling(results, tally);
    std::printf("%d of %d targets hold.\n", tally.held, tally.targets);
    // Tested before the counts: with a figure absent, the targets that did hold say nothing about
    // the whole, so 2 wins over both 0 and 1.
    if (!tally.complete)
        return 2;
    return tally.held == tally.targets ? 0 : 1;
}
