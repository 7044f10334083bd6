#include "CommandLine.h"

#include "DemoText.h"
#include "Interaction.h"

#include <QCompleter>
#include <QKeyEvent>
#include <QStringListModel>

namespace Velmora::Tarn::DemoHost {

CommandLine::CommandLine(const QStringList& names, Issue issue, Interaction& interaction, QWidget* parent)
    : QLineEdit(parent)
    , m_names(names)
    , m_issue(std::move(issue))
    , m_interaction(interaction)
    , m_offered(new QStringListModel(names, this))
{
    setObjectName(QStringLiteral("commandLine"));
    auto* completer = new QCompleter(m_offered, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
    connect(this, &QLineEdit::returnPressed, this, &CommandLine::enter);
    // A completion picked with Return puts the name back after the Return has
    // issued it: the line is emptied again, for the command's first answer.
    // Later, since the line edit connects to the completer anew on each focus
    // in, after this connection.
    connect(
        completer, QOverload<const QString&>::of(&QCompleter::activated), this,
        [this] {
            if (!m_issued.isEmpty() && text().compare(m_issued, Qt::CaseInsensitive) == 0)
                clear();
            m_issued.clear();
        },
        Qt::QueuedConnection);
    connect(this, &QLineEdit::textEdited, this, [this] { m_issued.clear(); });
    // Later: the completer may still be at work on the Return that changed what is asked.
    connect(&interaction, &Interaction::changed, this, &CommandLine::follow, Qt::QueuedConnection);
    follow();
}

bool CommandLine::lastEntryTaken() const
{
    return m_lastEntryTaken;
}

void CommandLine::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && m_interaction.current()) {
        clear();
        m_interaction.cancel();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

// A name that issues nothing, or an answer not taken, stays, selected, to be corrected.
void CommandLine::enter()
{
    const QString line = text().trimmed();
    if (m_interaction.current()) {
        m_lastEntryTaken = m_interaction.enter(line);
    } else if (line.isEmpty()) {
        m_lastEntryTaken = true;
        return;
    } else {
        m_lastEntryTaken = m_issue(line);
        if (m_lastEntryTaken)
            m_issued = line;
    }
    if (m_lastEntryTaken)
        clear();
    else
        selectAll();
}

// Completion offers what may be typed now: the choices of the question, or the command names.
void CommandLine::follow()
{
    const CommandRun* asking = m_interaction.current();
    m_offered->setStringList(asking ? asking->choices() : m_names);
    setPlaceholderText(asking ? demoText(QStringLiteral("Type the answer and press Enter, or Escape to cancel"))
                              : demoText(QStringLiteral("Type a command name and press Enter")));
}

} // namespace Velmora::Tarn::DemoHost
