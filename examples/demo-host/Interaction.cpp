#include "Interaction.h"

#include "CommandHandlers.h"
#include "Drawing.h"
#include "RoadLog.h"

#include <tarnkv/Template.h>

namespace Velmora::Tarn::DemoHost {

Interaction::Interaction(Drawing& drawing, RoadLog& log)
    : m_context{drawing, log, std::nullopt, 1}
{
    connect(&drawing, &Drawing::shapeAdded, &log,
        [&log](const Shape& shape) { log.write(QStringLiteral("  + ") + shape.describe()); });
    connect(&drawing, &Drawing::shapeChanged, &log,
        [&log](const Shape& shape) { log.write(QStringLiteral("  ~ ") + shape.describe()); });
    connect(&drawing, &Drawing::shapeErased, &log,
        [&log](const Shape& shape) { log.write(QStringLiteral("  - ") + shape.describe()); });
    connect(&drawing, &Drawing::layersChanged, &log,
        [&log, &drawing] { log.write(QStringLiteral("  layer ") + drawing.currentLayer().describe()); });
}

Interaction::~Interaction() = default;

void Interaction::setPickTolerance(double tolerance)
{
    m_context.pickTolerance = tolerance;
}

void Interaction::run(const Kv::Template& tpl, const QString& hostValue)
{
    m_waiting.append({&tpl, hostValue});
    if (m_current) {
        m_context.log.write(
            QStringLiteral("  %1 waits for %2 to end").arg(QString::fromUtf8(tpl.name()), m_current->name()));
        Q_EMIT changed();
        return;
    }
    startNext();
}

const CommandRun* Interaction::current() const
{
    return m_current.get();
}

QStringList Interaction::waiting() const
{
    QStringList names;
    for (const Queued& queued : m_waiting) {
        if (queued.tpl)
            names.append(QString::fromUtf8(queued.tpl->name()));
    }
    return names;
}

bool Interaction::enter(const QString& text)
{
    if (!m_current)
        return false;

    m_lastInputTaken = m_current->enter(text);
    afterInput();
    return m_lastInputTaken;
}

bool Interaction::click(const QPointF& point)
{
    m_lastInputTaken = false;
    if (!m_current)
        return false;
    m_lastInputTaken = m_current->click(point);
    afterInput();
    return m_lastInputTaken;
}

bool Interaction::lastInputTaken() const
{
    return m_lastInputTaken;
}

void Interaction::cancel()
{
    if (!m_current)
        return;
    m_current->cancel();
    m_currentCommand = {};
    afterInput();
}

// Takes the next command that waits and walks it to its first question;
// commands that ask nothing are over at once, and the next one follows.
void Interaction::startNext()
{
    while (!m_waiting.isEmpty()) {
        m_currentCommand = m_waiting.takeFirst();
        if (!m_currentCommand.tpl)
            continue;
        const Kv::Template& tpl = *m_currentCommand.tpl;
        m_current = std::make_unique<CommandRun>(
            tpl, handlerFor(QString::fromUtf8(tpl.name())), m_currentCommand.hostValue, m_context);
        m_current->start();
        if (!m_current->isOver())
            break;
        m_current.reset();
    }
    Q_EMIT changed();
}

void Interaction::afterInput()
{
    if (m_current && m_current->isOver()) {
        if (m_currentCommand.tpl && m_current->repeats() && m_current->didWork() && m_waiting.isEmpty()) {
            m_context.log.write(QStringLiteral("  %1 starts again").arg(m_current->name()));
            m_waiting.prepend(m_currentCommand);
        }
        m_current.reset();
        startNext();
        return;
    }
    Q_EMIT changed();
}

} // namespace Velmora::Tarn::DemoHost
