#ifndef DEMOHOST_COMMANDHANDLER_H
#define DEMOHOST_COMMANDHANDLER_H

#include "Answer.h"

#include <QList>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::DemoHost {

class Drawing;
struct Shape;

// A field of a form: its name and the values it takes, the first shown
// first unless value says otherwise.
struct FormField
{
    QString name;
    QStringList values;
    QString value;
};

// What one command does with its answers. The template says what to ask
// and in which order; the handler knows the parameters by their luid.
class CommandHandler
{
public:
    virtual ~CommandHandler() = default;

    // Whether the walk asks for the parameter, given the answers so far.
    virtual bool asks(int luid, const Answers& answers) const;
    // Why the shape cannot be the answer of an entity parameter; empty when it can.
    virtual QString refusal(int luid, const Shape& shape, const Answers& answers) const;
    // The fields of a form parameter.
    virtual QList<FormField> formFields(int luid, const Answers& answers, const Drawing& drawing) const;
    // Does the command's work: when its trigger parameter is answered, or at
    // the end of a walk that did not ask for it. It may change the answers
    // the next trigger sees. False, with the reason in problem, when it
    // cannot: the trigger parameter is asked again.
    virtual bool make(Answers& answers, Drawing& drawing, QString& problem) = 0;
};

} // namespace Velmora::Tarn::DemoHost

#endif
