#ifndef KVTOOL_ORDEREDPARALLELMAP_H
#define KVTOOL_ORDEREDPARALLELMAP_H

#include "process/Progress.h"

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

// The threads to map on when --jobs does not say: one per core that the
// process may use (its CPU affinity and its control groups' quota), at least one.
int defaultJobs();

// Maps items 0 to count - 1 on jobs threads and gives the results in the
// items' order, so that what is printed from them is the same, byte for
// byte, whatever the number of threads. Each thread makes its own state with
// makeState() (a TemplateTools with its parse functions, say) and calls
// map(state, index); the items are taken in order, so the longest should
// come first. The progress steps on the calling thread, once for each item
// for which countsAsStep(index) holds.
template<typename MakeState, typename Map, typename CountsAsStep>
auto orderedParallelMap(
    int count, int jobs, Progress& progress, MakeState makeState, Map map, CountsAsStep countsAsStep)
{
    using State = decltype(makeState());
    using Result = decltype(map(std::declval<State&>(), 0));
    const int threads = std::max(1, std::min(jobs, count));
    QList<Result> ordered;
    ordered.reserve(count);
    if (threads == 1) {
        // On the calling thread, with no hand-off for each item.
        State state = makeState();
        for (int index = 0; index < count; ++index) {
            ordered.append(map(state, index));
            if (countsAsStep(index))
                progress.step();
        }
        return ordered;
    }

    std::vector<std::optional<Result>> results(static_cast<std::size_t>(count));
    std::atomic<int> next{0};
    std::mutex mutex;
    std::condition_variable mapped;
    // The items mapped, in the order they were done, for the progress.
    std::vector<int> done;

    const auto work = [&] {
        State state = makeState();
        for (int index; (index = next++) < count;) {
            Result result = map(state, index);
            const std::lock_guard<std::mutex> lock(mutex);
            results[static_cast<std::size_t>(index)] = std::move(result);
            done.push_back(index);
            mapped.notify_one();
        }
    };
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i)
        workers.emplace_back(work);
    // A progress not shown needs no steps: the calling thread sleeps until
    // the workers end, woken by none of their items.
    if (progress.isShown()) {
        std::unique_lock<std::mutex> lock(mutex);
        for (std::size_t seen = 0; seen < static_cast<std::size_t>(count);) {
            mapped.wait(lock, [&] { return done.size() > seen; });
            for (; seen < done.size(); ++seen) {
                if (countsAsStep(done[seen]))
                    progress.step();
            }
        }
    }
    for (std::thread& worker : workers)
        worker.join();

    for (std::optional<Result>& result : results)
        ordered.append(std::move(*result));
    return ordered;
}

} // namespace Velmora::Tarn::KvTool

#endif
