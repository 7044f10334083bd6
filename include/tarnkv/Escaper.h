#ifndef TARNKV_ESCAPER_H
#define TARNKV_ESCAPER_H

#include <tarnkv/tarnkv_export.h>

#include <QObject>

namespace Velmora::Tarn::Kv {

class Command;

/**
 * @brief The gate in front of the command pipes, defined by the host.
 *
 * escape() answers for the command at the head of pipe pipeId:
 * 0 drop it, 1 run it, 2 set it aside, any other value leave it for now.
 * Answer names these values.
 */
class TARNKV_EXPORT Escaper : public QObject
{
    Q_OBJECT

public:
    /// The answers of escape() by name; any other value leaves the command for now.
    enum Answer {
        Drop = 0,    ///< Take the command off the pipe without running it.
        Run = 1,     ///< Take the command off the pipe and run it.
        SetAside = 2 ///< Move the command to the pipe's held queue, which is served first.
    };

    /// An escaper with parent; escaper pipes do not own it.
    explicit Escaper(QObject* parent = nullptr);
    ~Escaper() override;

    /// The answer for command at the head of pipe pipeId: 0 drop, 1 run, 2 set aside, other values wait.
    virtual int escape(int pipeId, Command* command) = 0;
};

} // namespace Velmora::Tarn::Kv

#endif
