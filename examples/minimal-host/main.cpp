// The smallest host: an action issues a command text, a command factory makes
// the command from the template of that name, and the invoker runs it. Its
// prompts are German where the user's language is.
//   minimal-host [TEMPLATE_DIR]
#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Command.h>
#include <tarnkv/CommandFactory.h>
#include <tarnkv/CommandInvoker.h>
#include <tarnkv/CommandManager.h>
#include <tarnkv/CommandPipe.h>
#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>

#include <QGuiApplication>
#include <QLocale>
#include <QTextStream>
#include <QTranslator>

using namespace Velmora::Tarn::Kv;

// Made for one use: the pipe that runs it deletes it.
class TemplateCommand : public Command
{
public:
    explicit TemplateCommand(const Template& tpl)
        : Command(QString::fromUtf8(tpl.name()))
        , m_template(tpl)
    {
    }
    bool deletable() const override { return true; }
    void execute() override
    {
        QTextStream out(stdout);
        out << objectName() << ":\n";
        // Prompts are host text: local 8-bit on the stand-in base library.
        for (const Parameter* parameter : m_template.parameters())
            out << "  " << QString::fromLocal8Bit(parameter->textProperty("prompt")) << '\n';
    }

private:
    const Template& m_template;
};

class TemplateCommands : public CommandFactory
{
public:
    explicit TemplateCommands(TemplatePool& pool)
        : m_pool(pool)
    {
    }
    Command* createCommand(const QString& name) override
    {
        const Template* tpl = m_pool.getTemplate(name);
        return tpl ? new TemplateCommand(*tpl) : nullptr;
    }

private:
    TemplatePool& m_pool;
};

int main(int argc, char** argv)
{
    // Actions are Qt Gui objects, on Qt 6 made only within a QGuiApplication.
    QGuiApplication app(argc, argv);
    const QStringList arguments = app.arguments();

    // A template's texts are translated while it is read, so the translation
    // is installed first. tarnkv_add_translations embeds it under :/i18n.
    QTranslator translator;
    if (translator.load(QLocale(), QStringLiteral("minimal-host"), QStringLiteral("_"), QStringLiteral(":/i18n")))
        QCoreApplication::installTranslator(&translator);

    TemplatePool templates;
    const QString dir = arguments.size() > 1 ? arguments.at(1) : QStringLiteral(SAMPLE_TEMPLATES);
    templates.appendDirectory(dir);
    templates.load(dir); // reads the directory's .map

    TemplateCommands factory(templates);
    CommandManager manager;
    manager.attachCommandFactory(&factory);
    CommandInvoker invoker;

    ActionPool actions;
    Action* line = actions.insertAction(QStringLiteral("ID_LINE"));
    line->setScript(QStringLiteral("Line"));
    QObject::connect(&actions, &ActionPool::commandIssued, [&](const QString& text) {
        invoker.commandPipe(0)->postCommand(manager.command(text));
        invoker.invoke();
    });

    line->trigger(); // as a click on one of its clones would
    return invoker.isInvokeSucceed() ? 0 : 1;
}
