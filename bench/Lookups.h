#ifndef TARNKV_BENCH_LOOKUPS_H
#define TARNKV_BENCH_LOOKUPS_H

#include <QStringList>
#include <QVector>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <memory>
#include <random>

namespace Velmora::Tarn::Kv::Bench {

// The texts in an order fixed for every run, so that a figure and its floor
// meet the same targets and no single one stays hot in the caches.
inline QVector<QString> randomOrder(const QStringList& texts)
{
    QVector<QString> order(texts.cbegin(), texts.cend());
    std::mt19937 random(20261224);
    std::shuffle(order.begin(), order.end(), random);
    return order;
}

// One lookup of the next text in each iteration, round and round the list.
template<typename Lookup>
void lookUpInTurn(benchmark::State& state, const QVector<QString>& texts, Lookup lookup)
{
    int next = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(lookup(texts.at(next)));
        if (++next == texts.size())
            next = 0;
    }
}

// One Pool of each size, made at its first use, outside any timing, and kept
// for the rest of the run.
template<typename Pool>
Pool& poolOfSize(int count)
{
    static std::map<int, std::unique_ptr<Pool>> pools;
    std::unique_ptr<Pool>& pool = pools[count];
    if (!pool)
        pool = std::make_unique<Pool>(count);
    return *pool;
}

} // namespace Velmora::Tarn::Kv::Bench

#endif
