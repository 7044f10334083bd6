#ifndef DEMOHOST_COMMANDRUN_H
#define DEMOHOST_COMMANDRUN_H

#include "Answer.h"
#include "CommandHandler.h"

#include <QPointF>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace Velmora::Tarn::Kv {
class Parameter;
class Template;
} // namespace Velmora::Tarn::Kv

namespace Velmora::Tarn::DemoHost {

class Drawing;
class RoadLog;

// What the runs of commands share: the drawing, the log, the last point
// given (relative input starts there) and how near a click picks a shape.
struct RunContext
{
    Drawing& drawing;
    RoadLog& log;
    std::optional<QPointF> lastPoint;
    double pickTolerance = 1;
};

// One run of a command: the walk through its template's parameters. It
// asks for each parameter in the template's order, or where a parameter's
// "next" sends it, passing over those the handler does not ask for and
// those the host supplies (type "null"). The handler does the work when
// the trigger parameter is answered, or at the end of a walk that did not
// ask for it. A "continue" parameter ends the walk on Enter; anything else
// given there goes to the parameter it names.
class CommandRun
{
public:
    // hostValue is what the host supplies for parameters without a prompt:
    // the state of the toggle that issued the command.
    CommandRun(const Kv::Template& tpl, std::unique_ptr<CommandHandler> handler, const QString& hostValue,
        RunContext& context);

    QString name() const;
    // Walks to the first parameter to ask; a template without one is over at once.
    void start();
    bool isOver() const;
    // Whether the handler did the command's work in this run.
    bool didWork() const;
    // Whether the command starts again when it is over ("auto_repeat" on).
    bool repeats() const;

    // The parameter asked for; null when the run is over.
    const Kv::Parameter* asking() const;
    // "Choose how to define the circle [Center and radius/Two points] <Center and radius>"
    QString prompt() const;
    // The choices to click: the options of an option or option group.
    QStringList choices() const;
    // The fields of the form asked for.
    QList<FormField> formFields() const;

    // A line entered: false when it does not answer the parameter, which is
    // then asked again. An empty line takes the default, skips what may be
    // left out, or ends a walk at a "continue" parameter.
    bool enter(const QString& text);
    // A click in the drawing.
    bool click(const QPointF& point);
    void cancel();

private:
    const std::vector<Kv::Parameter*>& parameters() const;
    int indexOf(int luid) const;
    // At a continue parameter, anything but Enter answers the parameter that
    // its "next" names: the walk moves there; false when there is none.
    bool continueWalk();
    // Moves to the parameter after the one at index, then on to one to ask.
    void advanceFrom(int index);
    void settle();
    void ask();
    // Does the work if the walk has not, and ends.
    void finish();
    void end();
    bool enterEmpty(const Kv::Parameter& parameter);
    bool accept(const Kv::Parameter& parameter, Answer answer);
    bool refuse(const QString& problem);
    void write(const QString& line) const;
    // Fills the fields a form answer leaves out; false for a field the form does not have.
    bool completeForm(Answer& answer, QString& problem) const;

    const Kv::Template& m_template;
    const std::unique_ptr<CommandHandler> m_handler;
    const QString m_hostValue;

    RunContext& m_context;
    Answers m_answers;
    int m_index = -1;
    bool m_made = false;
    bool m_askedAny = false;
    bool m_acceptedAny = false;
};

} // namespace Velmora::Tarn::DemoHost

#endif
