#ifndef TARNKV_BENCH_WHILEDISPATCHING_H
#define TARNKV_BENCH_WHILEDISPATCHING_H

#include <QEventLoop>
#include <QThread>

#include <memory>

namespace Velmora::Tarn::Kv::Bench {

// Runs body on a new thread while the calling thread dispatches its events,
// and returns once body has. Calls that body queues to objects of the calling
// thread are served in the meantime, as by the host's event loop.
template<typename Body>
void whileDispatching(Body body)
{
    QEventLoop loop;
    const std::unique_ptr<QThread> worker(QThread::create([&loop, &body] {
        body();
        QMetaObject::invokeMethod(&loop, &QEventLoop::quit, Qt::QueuedConnection);
    }));
    worker->start();
    loop.exec();
    worker->wait();
}

} // namespace Velmora::Tarn::Kv::Bench

#endif
