/*
 * Keeps the prompt row in step with the question that the current command asks. Every change
 * signalled by the interaction runs follow(), which sets the prompt, the choice buttons, the
 * waiting commands and the form dialog anew from the interaction's state. Answers go the other
 * way: a button or the dialog passes its text to enter(), and rejecting the dialog cancels.
 */
#include "PromptBar.h"

#include "CommandLine.h"
#include "DemoText.h"
#include "FormDialog.h"
#include "Interaction.h"
#include "ParameterText.h"

#include <tarnkv/Parameter.h>

#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>

namespace Velmora::Tarn::DemoHost {

PromptBar::PromptBar(CommandLine* commandLine, Interaction& interaction, QWidget* parent)
    : QWidget(parent)
    , m_interaction(interaction)
    , m_commandLine(commandLine)
    , m_prompt(new QLabel)
    , m_choices(new QHBoxLayout)
    , m_waiting(new QLabel)
    , m_form(new FormDialog(this))
{
    m_prompt->setObjectName(QStringLiteral("prompt"));
    // Plain text keeps a prompt with angle brackets from being read as markup.
    m_prompt->setTextFormat(Qt::PlainText);
    QFont bold = m_prompt->font();
    bold.setBold(true);
    m_prompt->setFont(bold);
    m_waiting->setObjectName(QStringLiteral("waiting"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* promptRow = new QHBoxLayout;
    promptRow->addWidget(m_prompt);
    promptRow->addLayout(m_choices);
    promptRow->addStretch();
    promptRow->addWidget(m_waiting);
    layout->addLayout(promptRow);
    layout->addWidget(commandLine);
    m_choices->setSpacing(4);

    connect(m_form, &FormDialog::answered, this, [this](const QString& fields) { m_interaction.enter(fields); });
    connect(m_form, &QDialog::rejected, &m_interaction, &Interaction::cancel);
    connect(&interaction, &Interaction::changed, this, &PromptBar::follow);
    follow();
}

// Asking for visibility relative to this bar works even while the window itself is not shown, and
// it passes over old buttons that are hidden but not yet deleted. True means only that the button
// was clicked, not that the answer was taken.
bool PromptBar::choose(const QString& choice)
{
    for (QToolButton* button : findChildren<QToolButton*>()) {
        if (button->isVisibleTo(this) && button->text() == choice) {
            button->click();
            return true;
        }
    }
    return false;
}

void PromptBar::follow()
{
    const CommandRun* asking = m_interaction.current();
    m_prompt->setText(asking ? QStringLiteral("%1: %2:").arg(asking->name(), asking->prompt())
                             : demoText(QStringLiteral("Command:")));
    // A button may be the one whose click changed the question.
    while (QLayoutItem* item = m_choices->takeAt(0)) {
        // Deletion waits for the event loop, so the button is hidden at once to take it out of
        // sight and out of reach of choose().
        item->widget()->hide();
        item->widget()->deleteLater();
        // takeAt() gives up the layout item, which is separate from its widget and has to be
        // deleted here.
        delete item;
    }
    for (const QString& choice : asking ? asking->choices() : QStringList()) {
        auto* button = new QToolButton;
        button->setText(choice);
        connect(button, &QToolButton::clicked, this, [this, choice] { m_interaction.enter(choice); });
        m_choices->addWidget(button);
    }
    const QStringList waiting = m_interaction.waiting();
    m_waiting->setText(waiting.isEmpty()
                           ? QString()
                           : demoText(QStringLiteral("Waiting: %1")).arg(waiting.join(QStringLiteral(", "))));
    const Kv::Parameter* parameter = asking ? asking->asking() : nullptr;
    if (parameter && parameter->type() == Kv::Parameter::FormType) {
        m_form->showForm(ParameterText::description(*parameter), asking->formFields());
    } else if (m_form->isVisible()) {
        // Hiding a dialog does not emit rejected(), so closing the form this way does not cancel
        // the command.
        m_form->hide();
        m_commandLine->activateWindow();
        m_commandLine->setFocus();
    }
}

} // namespace Velmora::Tarn::DemoHost
