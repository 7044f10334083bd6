/*
 * Plays a user's session against the window, one line at a time. read() loads the lines, and
 * play() sorts each by its first character into comment, instruction or typed text. Input goes
 * through UserInput, and for clicks and choices the interaction is then asked whether it took
 * them. The log line is written before the input is given, so it stands ahead of what the input
 * causes.
 */
#include "SessionScript.h"

#include "InputReading.h"
#include "Interaction.h"
#include "MainWindow.h"
#include "RoadLog.h"
#include "UserInput.h"

#include <QAction>
#include <QFile>
#include <QTextStream>

namespace Velmora::Tarn::DemoHost {

SessionScript::SessionScript(MainWindow& window, const Interaction& interaction, UserInput& input, RoadLog& log)
    : m_window(window)
    , m_interaction(interaction)
    , m_input(input)
    , m_log(log)
{
}

std::optional<QStringList> SessionScript::read(const QString& file)
{
    QFile script(file);
    // No value means the file could not be opened; an empty file gives an empty list instead.
    if (!script.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    QStringList lines;
    QTextStream stream(&script);
    while (!stream.atEnd())
        lines.append(stream.readLine());
    return lines;
}

bool SessionScript::play(const QString& line, QString& problem)
{
    if (line.startsWith(QLatin1Char('#')))
        return true;
    // An empty line comes through here too and is played as Enter on the empty command line.
    if (!line.startsWith(QLatin1Char('!')))
        return typeLine(line, problem);
    // The first blank parts the two: "!click 3,4" gives "!click" and "3,4". Further blanks stay
    // inside the argument, except at its ends.
    const QString instruction = line.section(QLatin1Char(' '), 0, 0);
    const QString argument = line.section(QLatin1Char(' '), 1).trimmed();
    if (instruction == QLatin1String("!trigger"))
        return trigger(argument, problem);
    if (instruction == QLatin1String("!type")) {
        m_log.write(QStringLiteral("> %1 typed on the command line, without Return").arg(argument));
        m_input.type(argument);
        return true;
    }
    if (instruction == QLatin1String("!click")) {
        const std::optional<QPointF> point = InputReading::readPoint(argument, std::nullopt);
        // Text with "@" or "<" is turned down even if readPoint() gives a point for it, so "@3,4"
        // fails where "3,4" is played.
        if (!point || argument.contains(QLatin1Char('@')) || argument.contains(QLatin1Char('<'))) {
            problem = QStringLiteral("not a point x,y: ") + argument;
            return false;
        }
        m_log.write(QStringLiteral("> click at %1 in the drawing").arg(argument));
        m_input.click(*point);
        // This has to be asked right after the click, as it speaks only of the last input.
        if (m_interaction.lastInputTaken())
            return true;
        problem = QStringLiteral("click not taken: ") + argument;
        return false;
    }
    if (instruction == QLatin1String("!choose")) {
        m_log.write(QStringLiteral("> %1 chosen").arg(argument));
        // Two failures are told apart: no button has that text, or the button was clicked but its
        // answer was not taken.
        if (!m_input.choose(argument)) {
            problem = QStringLiteral("no choice ") + argument;
            return false;
        }
        if (m_interaction.lastInputTaken())
            return true;
        problem = QStringLiteral("choice not taken: ") + argument;
        return false;
    }
    if (instruction == QLatin1String("!key")) {
        m_log.write(QStringLiteral("> %1 pressed").arg(argument));
        if (m_input.pressKey(argument))
            return true;
        problem = QStringLiteral("no key named ") + argument;
        return false;
    }
    problem = QStringLiteral("not an instruction: ") + line;
    return false;
}

bool SessionScript::typeLine(const QString& text, QString& problem)
{
    // Read before the line is typed, because typing may end the question or start a new one, and
    // the reason below depends on what held at the time.
    const bool asked = m_interaction.current() != nullptr;
    m_log.write(text.isEmpty() ? QStringLiteral("> Enter on the empty command line")
                               : QStringLiteral("> %1 typed on the command line").arg(text));
    if (m_input.typeLine(text))
        return true;
    problem = asked ? QStringLiteral("answer not taken: ") + text : QStringLiteral("no command named ") + text;
    return false;
}

bool SessionScript::trigger(const QString& id, QString& problem)
{
    // A missing entry is also written to the log as a problem, while the other failures in play()
    // are only handed back to the caller.
    const QAction* clone = m_window.menuClone(id);
    if (!clone) {
        problem = QStringLiteral("no menu entry for the action ") + id;
        m_log.writeProblem(QStringLiteral("demo-host: ") + problem);
        return false;
    }
    m_log.write(QStringLiteral("> %1 through its menu clone \"%2\"").arg(clone->objectName(), clone->text()));
    return m_input.trigger(id);
}

} // namespace Velmora::Tarn::DemoHost
