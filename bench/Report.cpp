// Reads the JSON output of tarnkv_bench and prints one table: each figure
// against its floor from the same run, the ratio and the target it is held to.
// Exit status: 0 when every target holds, 1 when one misses, 2 when the
// results cannot be read or lack a figure.

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QStringList>
#include <QTextStream>
#include <QVector>

#include <algorithm>
#include <cstdio>

namespace {

enum class Quantity { Time, Bytes };

// Which repetition stands for a benchmark. Work on one thread only gains time
// from the machine's other work, so its fastest repetition is the closest to
// its own cost. A hand-off between threads costs what the scheduler makes of
// it, fast or slow, so there the middle repetition stands.
enum class Statistic { Fastest, Median };

// A value of one benchmark: its wall time, or one of its counters.
struct Measure
{
    const char* benchmark;
    const char* field = "real_time";
};

struct Figure
{
    const char* label;
    const char* floorLabel;
    Measure ours;
    Measure floor;
    // Ours over the floor must not exceed it; 0 for a figure shown without one.
    double target = 0;
    Quantity quantity = Quantity::Time;
    Statistic statistic = Statistic::Fastest;
};

const Figure figures[] = {
    {"loadTemplate, whole corpus", "bare XML token pass", {"loadTemplateCorpus"}, {"floorXmlPassTemplates"}, 1.3},
    {"validateTemplate, whole corpus", "bare XML token pass", {"validateTemplateCorpus"}, {"floorXmlPassTemplates"}, 1.2},
    {"buildMap, whole corpus", "bare line read", {"buildMapCorpus"}, {"floorLinePassTemplates"}, 1.2},
    {"getTemplate, repeated name", "QHash lookup", {"getTemplateRepeated"}, {"floorHashLookup"}, 2},
    {"getTemplate, hash hit", "QHash lookup", {"getTemplateHeld"}, {"floorHashLookup"}, 2},
    {"getTemplate, name without a file, again", "std::set lookup", {"getTemplateMissing"}, {"floorSetLookup"}, 2},
    {"ActionPool::load, 5,000 actions", "bare XML token pass", {"actionPoolLoad"}, {"floorXmlPassActions"}, 2},
    {"post, invoke and run a deletable command", "new, execute, delete", {"postAndInvoke"}, {"floorDirectCommand"}, 1.5},
    {"runOnMainThread from a worker", "blocking queued call", {"runOnMainThreadFromWorker"}, {"floorBlockingQueuedCall"}, 1.2,
     Quantity::Time, Statistic::Median},
    {"runOnWorkThread, trivial unit", "QtConcurrent::run, result", {"runOnWorkThreadTrivial"}, {"floorConcurrentRun"}, 1.3,
     Quantity::Time, Statistic::Median},
    {"Action allocation and release", "global new, delete", {"actionAllocation"}, {"floorGlobalAllocation"}, 1.0},
    {"memory per loaded template", "its file bytes", {"templateMemory", "bytes_per_template"},
     {"templateMemory", "file_bytes_per_template"}, 0, Quantity::Bytes},
    {"memory per loaded action", "its file bytes", {"actionMemory", "bytes_per_action"},
     {"actionMemory", "file_bytes_per_action"}, 0, Quantity::Bytes},
    {"action(commandText), pool of 5,000", "action(\"ID_...\")", {"actionByScript"}, {"actionById"}},
    {"clone of a plain action", "bare QAction", {"plainClone"}, {"floorQAction"}},
    {"runOnWorkThread, waiting thread's CPU, 10 ms work", "wall time of the call",
     {"runOnWorkThreadWaitCpu", "wait_cpu_ns"}, {"runOnWorkThreadWaitCpu"}, 0, Quantity::Time, Statistic::Median},
};

double nanosecondsPer(const QString& unit)
{
    if (unit == QLatin1String("us"))
        return 1e3;
    if (unit == QLatin1String("ms"))
        return 1e6;
    if (unit == QLatin1String("s"))
        return 1e9;
    return 1;
}

double median(QVector<double> values)
{
    std::sort(values.begin(), values.end());
    const int middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2;
}

// The benchmark's own name, without the suffixes that its options add ("/real_time", ...).
QString baseName(const QJsonObject& run)
{
    const QString name = run.value(QLatin1String("run_name")).toString(run.value(QLatin1String("name")).toString());
    return name.section(QLatin1Char('/'), 0, 0);
}

class Results
{
public:
    explicit Results(const QJsonArray& runs)
    {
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
            result = statistic == Statistic::Fastest ? *std::min_element(single.cbegin(), single.cend()) : median(single);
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
        const bool isTime = qstrcmp(field, "real_time") == 0 || qstrcmp(field, "cpu_time") == 0;
        return isTime ? nanosecondsPer(run.value(QLatin1String("time_unit")).toString()) : 1;
    }

    QMap<QString, QVector<QJsonObject>> m_runs;
};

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

void printTable(const QVector<QStringList>& rows)
{
    QVector<int> widths(rows.first().size(), 0);
    for (const QStringList& row : rows) {
        for (int column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], static_cast<int>(row.at(column).size()));
    }
    QTextStream out(stdout);
    auto printRow = [&](const QStringList& row) {
        out << '|';
        for (int column = 0; column < row.size(); ++column) {
            // Numbers to the right, words to the left.
            const bool numeric = column >= 2 && column <= 5;
            out << ' ' << (numeric ? row.at(column).rightJustified(widths[column]) : row.at(column).leftJustified(widths[column])) << " |";
        }
        out << '\n';
    };
    printRow(rows.first());
    out << '|';
    for (int column = 0; column < widths.size(); ++column) {
        const bool numeric = column >= 2 && column <= 5;
        out << ' ' << QString(widths[column] - (numeric ? 1 : 0), QLatin1Char('-')) << (numeric ? ":" : "") << " |";
    }
    out << '\n';
    for (int row = 1; row < rows.size(); ++row)
        printRow(rows.at(row));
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
    if (document.isNull()) {
        std::fprintf(stderr, "%s is no JSON document: %s\n", argv[1], qPrintable(parseError.errorString()));
        return 2;
    }
    const Results results(document.object().value(QLatin1String("benchmarks")).toArray());

    QVector<QStringList> rows{{QStringLiteral("Figure"), QStringLiteral("Floor"), QStringLiteral("Ours"),
                               QStringLiteral("Floor time"), QStringLiteral("Ratio"), QStringLiteral("Target"),
                               QStringLiteral("Result")}};
    int targets = 0;
    int held = 0;
    bool complete = true;
    for (const Figure& figure : figures) {
        QString error;
        double ours = 0;
        double floor = 0;
        const bool measured = results.value(figure.ours, figure.statistic, ours, error)
            && results.value(figure.floor, figure.statistic, floor, error);
        const QString target = figure.target > 0 ? QString::number(figure.target, 'f', 1) : QStringLiteral("-");
        if (!measured || floor <= 0) {
            complete = false;
            rows.append({QLatin1String(figure.label), QLatin1String(figure.floorLabel), QStringLiteral("-"),
                         QStringLiteral("-"), QStringLiteral("-"), target, QStringLiteral("error: ") + error});
            continue;
        }
        const double ratio = ours / floor;
        QString verdict;
        if (figure.target > 0) {
            ++targets;
            const bool holds = ratio <= figure.target;
            held += holds ? 1 : 0;
            verdict = holds ? QStringLiteral("pass") : QStringLiteral("miss");
        }
        rows.append({QLatin1String(figure.label), QLatin1String(figure.floorLabel), formatted(ours, figure.quantity),
                     formatted(floor, figure.quantity), QString::number(ratio, 'f', ratio < 10 ? 2 : 0), target, verdict});
    }
    printTable(rows);
    std::printf("\n%d of %d targets hold.\n", held, targets);
    if (!complete)
        return 2;
    return held == targets ? 0 : 1;
}
