/*
 * Pressing Enter and calling type() both end in enter(), which hands the trimmed name to the issue
 * callback and clears or selects the text by its answer.
 */
#include "CommandLine.h"

#include "DemoText.h"

#include <QCompleter>

namespace Velmora::Tarn::DemoHost {

CommandLine::CommandLine(const QStringList& names, Issue issue, QWidget* parent)
    : QLineEdit(parent)
    , m_issue(std::move(issue))
{
    setObjectName(QStringLiteral("commandLine"));
    setPlaceholderText(demoText(QStringLiteral("Type a command name and press Enter")));
    auto* completer = new QCompleter(names, this);
    completer->setCaseSensitivity(Qt::CaseInsensitive);
    setCompleter(completer);
    // The signal drops the result of enter(); only type() passes it on.
    connect(this, &QLineEdit::returnPressed, this, &CommandLine::enter);
}

bool CommandLine::type(const QString& text)
{
    setText(text);
    return enter();
}

// A name that issues nothing stays, selected, to be corrected.
bool CommandLine::enter()
{
    const QString name = text().trimmed();
    // Blank input counts as success, and m_issue is not called.
    if (name.isEmpty())
        return true;
    const bool issued = m_issue(name);
    if (issued)
        clear();
    else
        selectAll();
    return issued;
}

} // namespace Velmora::Tarn::DemoHost
