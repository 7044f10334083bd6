/*
 * Walks one command from question to question. settle() moves m_index past parameters that need no
 * input and stops at one to ask; enter() and click() turn input into an answer; accept() stores it
 * under the parameter's luid, runs the handler at a trigger, and then asks again or moves on
 * through advanceFrom(). start() has to come before any input, because an index of -1 means the
 * run is over. m_answers is shared with the handler, which may change it, and refuse() leaves the
 * index alone, so the same parameter stays asked.
 */
#include "CommandRun.h"

#include "AnswerReading.h"
#include "DemoText.h"
#include "Drawing.h"
#include "ParameterText.h"
#include "RoadLog.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>

#include <algorithm>

namespace Velmora::Tarn::DemoHost {

namespace {

using Kv::Parameter;

// A walk whose "next" properties go round without asking anything stops here.
const int stepLimit = 1000;

// Types that Enter on an empty line leaves out when they have no default.
bool mayBeLeftOut(const Parameter& parameter)
{
    return parameter.type() == Parameter::PinType || parameter.type() == Parameter::CommandType;
}

QString label(const Kv::Template& tpl, const Parameter& parameter)
{
    return QString::fromUtf8(tpl.name()) + QLatin1Char('/') + ParameterText::description(parameter);
}

} // namespace

// The template and the context are held by reference and have to outlive the run; the handler
// becomes the run's own. Until start() the index is -1.
CommandRun::CommandRun(
    const Kv::Template& tpl, std::unique_ptr<CommandHandler> handler, const QString& hostValue, RunContext& context)
    : m_template(tpl)
    , m_handler(std::move(handler))
    , m_hostValue(hostValue)

    , m_context(context)
{
}

QString CommandRun::name() const
{
    return QString::fromUtf8(m_template.name());
}

void CommandRun::start()
{
    m_index = 0;
    settle();
}

bool CommandRun::isOver() const
{
    return m_index < 0;
}

bool CommandRun::didWork() const
{
    return m_made;
}

bool CommandRun::repeats() const
{
    return m_template.inteProperty("auto_repeat") == 1;
}

const Kv::Parameter* CommandRun::asking() const
{
    // No upper bound is checked, because settle() leaves the index at a valid position or, through
    // end(), at -1.
    return isOver() ? nullptr : parameters()[m_index];
}

QString CommandRun::prompt() const
{
    const Parameter* parameter = asking();
    if (!parameter)
        return QString();
    QString text = ParameterText::prompt(*parameter);
    if (text.isEmpty())
        text = ParameterText::description(*parameter);
    const QStringList offered = choices();
    if (!offered.isEmpty())
        text += QStringLiteral(" [%1]").arg(offered.join(QLatin1Char('/')));
    if (const std::optional<QString> given = ParameterText::defaultAnswer(*parameter))
        text += QStringLiteral(" <%1>").arg(*given);
    return text;
}

QStringList CommandRun::choices() const
{
    const Parameter* parameter = asking();
    if (!parameter)
        return {};
    if (parameter->type() == Parameter::CommandType)
        return {QString::fromUtf8(parameter->textProperty("template"))};
    return ParameterText::options(*parameter);
}

QList<FormField> CommandRun::formFields() const
{
    const Parameter* parameter = asking();
    if (!parameter || parameter->type() != Parameter::FormType)
        return {};
    return m_handler->formFields(parameter->luid(), m_answers, m_context.drawing);
}

bool CommandRun::enter(const QString& line)
{
    const Parameter* parameter = asking();
    if (!parameter)
        return false;
    const QString text = line.trimmed();
    if (text.isEmpty())
        return enterEmpty(*parameter);
    // The continue does not use up the text: the walk moves to the parameter it names, and the
    // same text is read again as the answer to that one.
    if (parameter->type() == Parameter::ContinueType)
        return continueWalk() ? enter(text) : refuse(QStringLiteral("nothing to continue with"));
    QString problem;
    std::optional<Answer> answer = readTyped(
        *parameter, text, {m_context.drawing, m_context.lastPoint, m_context.pickTolerance}, problem);
    if (answer && parameter->type() == Parameter::FormType && !completeForm(*answer, problem))
        answer.reset();
    return answer ? accept(*parameter, *answer) : refuse(problem);
}

bool CommandRun::click(const QPointF& point)
{
    const Parameter* parameter = asking();
    if (!parameter)
        return false;
    if (parameter->type() == Parameter::ContinueType)
        return continueWalk() ? click(point) : refuse(QStringLiteral("nothing to continue with"));
    QString problem;
    const std::optional<Answer> answer = readClicked(
        *parameter, point, {m_context.drawing, m_context.lastPoint, m_context.pickTolerance}, problem);
    return answer ? accept(*parameter, *answer) : refuse(problem);
}

bool CommandRun::continueWalk()
{
    const int target = indexOf(ParameterText::next(*asking()));
    if (target < 0)
        return false;
    m_index = target;
    // Asks directly instead of going through settle(), so the handler's asks() has no say over the
    // target.
    ask();
    return true;
}

// Only ends the walk: the handler is not called, and what an earlier trigger drew stays in the
// drawing.
void CommandRun::cancel()
{
    if (isOver())
        return;
    m_index = -1;
    write(QStringLiteral("  x %1 cancelled").arg(name()));
}

const std::vector<Kv::Parameter*>& CommandRun::parameters() const
{
    return m_template.parameters();
}

int CommandRun::indexOf(int luid) const
{
    for (std::size_t i = 0; i < parameters().size(); ++i) {
        if (parameters()[i]->luid() == luid)
            return int(i);
    }
    return -1;
}

// A next of 0 means the following position. Any other value is a luid, which need not match a
// position: with luids 1, 2 and 5, a next of 5 leads to index 2. A luid that is not found gives
// -1, on which settle() ends the walk.
void CommandRun::advanceFrom(int index)
{
    const int next = ParameterText::next(*parameters()[index]);
    m_index = next != 0 ? indexOf(next) : index + 1;
    settle();
}

// Loops until a parameter needs input or the index leaves the list. Given a null parameter, then
// one the handler does not ask for, then one it does, the index goes 0, 1, 2 and stops. The
// handler's asks() sees the answers so far, the host's value included.
void CommandRun::settle()
{
    for (int steps = 0; steps < stepLimit; ++steps) {
        if (m_index < 0 || m_index >= int(parameters().size())) {
            finish();
            return;
        }
        const Parameter& parameter = *parameters()[m_index];
        if (parameter.type() == Parameter::NullType) {
            write(QStringLiteral("  = %1: %2 %3")
                      .arg(label(m_template, parameter),
                          demoText(QStringLiteral("(no prompt: the host supplies the value)")), m_hostValue));
            Answer supplied;
            supplied.text = m_hostValue;
            m_answers.insert(parameter.luid(), supplied);
        } else if (m_handler->asks(parameter.luid(), m_answers)) {
            ask();
            return;
        }
        const int next = ParameterText::next(parameter);
        m_index = next != 0 ? indexOf(next) : m_index + 1;
    }
    // Reached when the step limit runs out without a question. The run closes without finish(), so
    // no work is done here.
    write(QStringLiteral("  x %1: its parameters lead round in a circle").arg(name()));
    m_index = -1;
}

void CommandRun::ask()
{
    m_askedAny = true;
    write(QStringLiteral("  ? %1: %2").arg(label(m_template, *asking()), prompt()));
}

// Work done at a trigger is not done again, and a walk that asked nothing does none. A failure
// here is logged and the run still ends, as no parameter is left to ask again.
void CommandRun::finish()
{
    QString problem;
    if (!m_made && m_askedAny && !m_handler->make(m_answers, m_context.drawing, problem))
        write(QStringLiteral("  ! %1: %2").arg(name(), problem));
    end();
}

void CommandRun::end()
{
    m_index = -1;
    write(QStringLiteral("  . %1 done").arg(name()));
}

// The order of the checks matters: in a command that repeats, Enter at the first question ends the
// run even if the parameter has a default. A value from the host does not count as accepted,
// because settle() stores it without accept().
bool CommandRun::enterEmpty(const Parameter& parameter)
{
    // The walk ends, with no more work: at a continue, after the work, or at
    // the first question of a command that starts again after each work.
    if (parameter.type() == Parameter::ContinueType || (repeats() && !m_acceptedAny)) {
        write(QStringLiteral("  = %1: (finished)").arg(label(m_template, parameter)));
        end();
        return true;
    }
    if (ParameterText::appends(parameter) && m_answers.contains(parameter.luid())) {
        advanceFrom(m_index);
        return true;
    }
    if (const std::optional<QString> given = ParameterText::defaultAnswer(parameter))
        return enter(*given);
    if (parameter.type() == Parameter::FormType) {
        // The form as it stands.
        Answer shown;
        QString problem;
        // With no fields given there is nothing to reject, so the result is not looked at.
        completeForm(shown, problem);
        return accept(parameter, shown);
    }
    if (mayBeLeftOut(parameter)) {
        write(QStringLiteral("  = %1: (left out)").arg(label(m_template, parameter)));
        advanceFrom(m_index);
        return true;
    }
    return refuse(QStringLiteral("a value is needed"));
}

bool CommandRun::accept(const Parameter& parameter, Answer answer)
{
    // Checked before anything is stored, so one refused shape turns down the whole selection. The
    // ids have to be those of shapes in the drawing, as the pointer is dereferenced.
    if (parameter.type() == Parameter::EntityType) {
        for (int id : answer.shapes) {
            const QString refused = m_handler->refusal(parameter.luid(), *m_context.drawing.shape(id), m_answers);
            if (!refused.isEmpty())
                return refuse(QStringLiteral("shape %1 %2").arg(id).arg(refused));
        }
    }
    // Worked out before the insert below, after which contains() would be true on the first answer
    // too. Shape 3 followed by shapes 5 and 7 is stored as 3, 5, 7.
    const bool appending = ParameterText::appends(parameter) && m_answers.contains(parameter.luid());
    if (appending)
        answer.shapes = m_answers.value(parameter.luid()).shapes + answer.shapes;
    m_acceptedAny = true;
    write(QStringLiteral("  = %1: %2").arg(label(m_template, parameter), describeAnswer(parameter, answer)));
    if (parameter.type() == Parameter::PointType || parameter.type() == Parameter::PinType || answer.hasPoint)
        m_context.lastPoint = answer.point;
    // Stored before make(), which reads it from m_answers. If the work fails, the answer is taken
    // out again and the index has not moved, so the parameter is still the one asked.
    m_answers.insert(parameter.luid(), answer);
    if (parameter.isTrigger()) {
        QString problem;
        if (!m_handler->make(m_answers, m_context.drawing, problem)) {
            m_answers.remove(parameter.luid());
            return refuse(problem);
        }
        m_made = true;
    }
    // A parameter that collects answers is left by an empty line, in enterEmpty().
    if (ParameterText::appends(parameter)) {
        ask();
        return true;
    }
    advanceFrom(m_index);
    return true;
}

bool CommandRun::refuse(const QString& problem)
{
    write(QStringLiteral("  ! %1: %2").arg(label(m_template, *asking()), problem));
    return false;
}

void CommandRun::write(const QString& line) const
{
    m_context.log.write(line);
}

bool CommandRun::completeForm(Answer& answer, QString& problem) const
{
    QHash<QString, QString> complete;
    for (const FormField& field : formFields())
        complete.insert(field.name, field.value);
    for (auto given = answer.fields.cbegin(); given != answer.fields.cend(); ++given) {
        const QList<FormField> fields = formFields();
        const auto field = std::find_if(
            fields.cbegin(), fields.cend(), [&given](const FormField& known) { return known.name == given.key(); });
        if (field == fields.cend()) {
            problem = QStringLiteral("the form has no field ") + given.key();
            return false;
        }
        // Field names have to match exactly, values in any case. The listed spelling is what gets
        // stored: "dashed" becomes "Dashed" if the field lists it so.
        const auto value = std::find_if(field->values.cbegin(), field->values.cend(),
            [&given](const QString& known) { return known.compare(given.value(), Qt::CaseInsensitive) == 0; });
        if (value == field->values.cend()) {
            problem = QStringLiteral("%1 is one of %2").arg(field->name, field->values.join(QLatin1Char('/')));
            return false;
        }
        complete.insert(field->name, *value);
    }
    answer.fields = complete;
    return true;
}

} // namespace Velmora::Tarn::DemoHost
