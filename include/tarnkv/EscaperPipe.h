#ifndef TARNKV_ESCAPERPIPE_H
#define TARNKV_ESCAPERPIPE_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>

namespace Velmora::Tarn::Kv {

class Escaper;
class EscaperPipeImpl;

/// A stack of escapers; the one posted last is in force. It owns none of them.
class TARNKV_EXPORT EscaperPipe : public QObject
{
    Q_OBJECT

public:
    EscaperPipe();
    ~EscaperPipe() override;

    /// Puts escaper on top, in force from now on; false for null.
    bool postEscaper(Escaper* escaper);
    /// The escaper posted last, or null.
    Escaper* escaper() const;

private:
    EscaperPipeImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
