#ifndef DEMOHOST_PROMPTBAR_H
#define DEMOHOST_PROMPTBAR_H

#include <QWidget>

class QHBoxLayout;
class QLabel;

namespace Velmora::Tarn::DemoHost {

class CommandLine;
class FormDialog;
class Interaction;

// The row under the drawing: what is asked, the command line, the choices
// of the question as buttons, and the commands that wait. A form
// parameter opens its dialog.
class PromptBar : public QWidget
{
    Q_OBJECT

public:
    PromptBar(CommandLine* commandLine, Interaction& interaction, QWidget* parent = nullptr);

    // Clicks the choice button of that text; false when there is none.
    bool choose(const QString& choice);

private:
    void follow();

    Interaction& m_interaction;
    CommandLine* const m_commandLine;
    QLabel* const m_prompt;
    QHBoxLayout* const m_choices;
    QLabel* const m_waiting;
    FormDialog* const m_form;
};

} // namespace Velmora::Tarn::DemoHost

#endif
