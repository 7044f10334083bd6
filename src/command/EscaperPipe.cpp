#include <tarnkv/EscaperPipe.h>

#include <tarnkv/Escaper.h>
#include <tarnkv/Impl.h>

#include <QList>

namespace Velmora::Tarn::Kv {

class EscaperPipeImpl : public Impl<EscaperPipe>
{
public:
    using Impl::Impl;

    // In the order of posting; the last one is in force. Not owned.
    QList<Escaper*> escapers;
};

EscaperPipe::EscaperPipe()
    : d(new EscaperPipeImpl(this))
{
}

EscaperPipe::~EscaperPipe()
{
    delete d;
}

bool EscaperPipe::postEscaper(Escaper* escaper)
{
    if (!escaper)
        return false;
    d->escapers.append(escaper);
    return true;
}

Escaper* EscaperPipe::escaper() const
{
    return d->escapers.isEmpty() ? nullptr : d->escapers.last();
}

// The interface of the escapers that the pipe holds, out of line so that its
// vtable is the library's.
Escaper::Escaper(QObject* parent)
    : QObject(parent)
{
}

Escaper::~Escaper() = default;

} // namespace Velmora::Tarn::Kv
