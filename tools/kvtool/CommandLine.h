#ifndef KVTOOL_COMMANDLINE_H
#define KVTOOL_COMMANDLINE_H

#include "ExitStatus.h"

#include <QCommandLineParser>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace Velmora::Tarn::KvTool {

// The options and arguments of one command, with its help text. Every
// command takes --help and --version.
class CommandLine
{
public:
    // command: its name after "kvtool"; synopsis: its arguments; description: what it does.
    CommandLine(const QString& command, const QString& synopsis, const QString& description);

    // An option; with a valueName it takes a value (repeatable: values() has them all).
    void addOption(const QStringList& names, const QString& description, const QString& valueName = QString());
    // --format=text|json.
    void addFormatOption();

    // The status to exit with when the command is not to run: after --help or
    // --version (0), or a usage error (2), each reported; none when it is to run.
    // arguments follow the command's name; at least minArguments positional ones are needed.
    std::optional<ExitStatus> parse(const QStringList& arguments, int minArguments);

    bool isSet(const QString& name) const;
    QStringList values(const QString& name) const;
    QStringList positionalArguments() const;
    bool isJson() const;

    // Reports a usage error found by the command itself; the status to exit with.
    ExitStatus usageError(const QString& message) const;

    QString helpText() const;

private:
    struct Help
    {
        QString names;
        QString description;
    };

    QCommandLineParser m_parser;
    QString m_command;
    QString m_synopsis;
    QString m_description;
    QList<Help> m_help;
    bool m_hasFormat = false;
};

} // namespace Velmora::Tarn::KvTool

#endif
