#include "Corpus.h"

#include <QApplication>

#include <benchmark/benchmark.h>

// The benchmarks run on the main thread, the thread of the application
// object, as the host's calls do.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Made before the first timing, and not inside one.
    Velmora::Tarn::Kv::Bench::Corpus::instance();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
