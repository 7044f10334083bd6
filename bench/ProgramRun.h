#ifndef TARNKV_BENCH_PROGRAMRUN_H
#define TARNKV_BENCH_PROGRAMRUN_H

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv::Bench {

// One run of a program, its output to the void; true when it ends with
// exitCode. Started with posix_spawn, which does not copy the page tables of
// this process as fork() does: with the large tree loaded that copy costs
// tens of milliseconds, which are not the program's.
bool runProgram(const QString& program, const QStringList& arguments, int exitCode);

} // namespace Velmora::Tarn::Kv::Bench

#endif
