#ifndef DEMOHOST_INTERACTION_H
#define DEMOHOST_INTERACTION_H

#include "CommandRun.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <memory>

namespace Velmora::Tarn::DemoHost {

// The commands that ask for their parameters, one at a time: a command
// executed while another one asks waits for it to end, in order. A command
// that starts again when it is over ("auto_repeat" on) does so only while
// no other command waits.
class Interaction : public QObject
{
    Q_OBJECT

public:
    Interaction(Drawing& drawing, RoadLog& log);
    ~Interaction() override;

    // How near, in drawing units, a click must come to a shape to pick it.
    void setPickTolerance(double tolerance);
    // Starts a run of the template, or queues it behind the one that asks.
    void run(const Kv::Template& tpl, const QString& hostValue);

    // The run that asks; null when none does.
    const CommandRun* current() const;
    // The names of the commands that wait, in order.
    QStringList waiting() const;

    bool enter(const QString& text);
    bool click(const QPointF& point);
    // Whether the last line or click given was taken.
    bool lastInputTaken() const;
    // Escape: cancels the run that asks.
    void cancel();

Q_SIGNALS:
    // What is asked, or who waits, changed.
    void changed();

private:
    struct Queued
    {
        QPointer<const Kv::Template> tpl;
        QString hostValue;
    };

    void startNext();
    void afterInput();

    RunContext m_context;
    std::unique_ptr<CommandRun> m_current;
    Queued m_currentCommand;
    QList<Queued> m_waiting;
    bool m_lastInputTaken = true;
};

} // namespace Velmora::Tarn::DemoHost

#endif
