#ifndef KVTOOL_PARALLELJUDGING_H
#define KVTOOL_PARALLELJUDGING_H

#include "Progress.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace Velmora::Tarn::KvTool {

// The number of threads to judge files on: the cores, or what --jobs says.
int defaultJobs();

// Judges each file on one of jobs threads and gives the results in the
// files' order, so that what is printed from them is the same, byte for
// byte, whatever the number of threads. Each thread makes its own state with
// makeState() (a TemplateTools with its parse functions, say) and calls
// judge(state, file). The progress steps on the calling thread.
template<typename MakeState, typename Judge>
auto judgeInParallel(const QStringList& files, int jobs, Progress& progress, MakeState makeState, Judge judge)
{
    using State = decltype(makeState());
    using Result = decltype(judge(std::declval<State&>(), QString()));
    std::vector<std::optional<Result>> results(static_cast<std::size_t>(files.size()));
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable judged;
    int done = 0;

    const auto work = [&] {
        State state = makeState();
        for (int index; (index = next++) < files.size();) {
            Result result = judge(state, files.at(index));
            const std::lock_guard<std::mutex> lock(mutex);
            results[static_cast<std::size_t>(index)] = std::move(result);
            ++done;
            judged.notify_one();
        }
    };
    const int threads = std::max(1, std::min(jobs, int(files.size())));
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(work);
    {
        std::unique_lock<std::mutex> lock(mutex);
        for (int shown = 0; shown < files.size();) {
            judged.wait(lock, [&] { return done > shown; });
            for (; shown < done; ++shown)
                progress.step();
        }
    }
    for (std::thread& worker : workers)
        worker.join();

    QList<Result> ordered;
    ordered.reserve(files.size());
    for (std::optional<Result>& result : results)
        ordered.append(std::move(*result));
    return ordered;
}

} // namespace Velmora::Tarn::KvTool

#endif
