#ifndef KVTOOL_COMMANDLINE_H
#define KVTOOL_COMMANDLINE_H

#include "reporting/ExitStatus.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace Velmora::Tarn::KvTool {

// The options and arguments of one command, with its help text. Every
// command takes --help and --version.
class CommandLine
{
public:
    // command: its name after "kvtool"; synopsis: its arguments; description: what it does.
    CommandLine(const QString& command, const QString& synopsis, const QString& description);

    // An option; with a valueName it takes a value (repeatable: values() has
    // them all), one of choices where they are given (for the completions).
    void addOption(const QStringList& names, const QString& description, const QString& valueName = QString(),
        const QStringList& choices = QStringList());
    // The words the command's arguments may be, for the completions (rules: the rules' names).
    void setArgumentChoices(const QStringList& choices);
    // The paragraph on the exit status that ends the help.
    void setExitStatusText(const QString& text);
    // --format=text|json: one JSON document on the standard output.
    void addFormatOption();
    // --format with formats, the first the default, described by help.
    void addFormatOption(const QStringList& formats, const QString& help);

    // --no-recurse, and --jobs N when files are judged in parallel, for commands that read directories of files.
    void addInputOptions(bool parallel = true);
    bool recurse() const;
    // The threads to judge files on: --jobs, else the cores.
    int jobs() const;

    // The status to exit with when the command is not to run: after --help or
    // --version (0), or a usage error (2), each reported; none when it is to run.
    // arguments follow the command's name; at least minArguments positional ones are needed.
    std::optional<ExitStatus> parse(const QStringList& arguments, int minArguments);

    bool isSet(const QString& name) const;
    QStringList values(const QString& name) const;
    QStringList positionalArguments() const;
    // The format chosen: the last --format given, else the default.
    QString format() const;
    bool isJson() const;

    // Reports a usage error found by the command itself; the status to exit with.
    ExitStatus usageError(const QString& message) const;
    // The usage error of arguments that name no input at all: "no INPUTS in
    // ARGUMENTS: nothing to VERB".
    ExitStatus nothingToDo(const QString& inputs, const QString& verb) const;

    QString helpText() const;

    // What --help tells of an option, and of the command.
    struct OptionHelp
    {
        QStringList names;
        QString valueName;
        QString description;
        QStringList choices;
    };
    struct Help
    {
        QString command;
        QString synopsis;
        QString description;
        QList<OptionHelp> options;
        QStringList argumentChoices;
        QString exitStatusText;
    };
    Help help() const;

    // While a taker is set, --help hands the help to it instead of printing
    // it: the manual page and the completions are made of every command's.
    using HelpTaker = std::function<void(const Help&)>;
    static void setHelpTaker(const HelpTaker& taker);

private:
    // The help (or hands it to the taker), or the version.
    void printAskedFor() const;

    QCommandLineParser m_parser;
    QList<QCommandLineOption> m_options;
    QString m_command;
    QString m_synopsis;
    QString m_description;
    QList<OptionHelp> m_help;
    QStringList m_argumentChoices;
    bool m_hasFormat = false;
    bool m_hasInput = false;
    bool m_hasJobs = false;
    QStringList m_formats;
    QString m_exitStatusText;
};

} // namespace Velmora::Tarn::KvTool

#endif
