#ifndef KVTOOL_RULEEXAMPLE_H
#define KVTOOL_RULEEXAMPLE_H

#include "reporting/Rule.h"

#include <QLatin1String>
#include <QList>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool {

// The examples of a rule are what an author has and runs: first the command
// lines, each "$ COMMAND", run in a folder that holds the files; then the
// files, each begun by a line "<!-- PATH -->" and holding the lines after it
// up to the next such line. Every line ends with a line feed.

struct ExampleFile
{
    QString path;
    QString text;
};

struct RuleExample
{
    // Without their "$ ".
    QStringList commands;
    QList<ExampleFile> files;
};

inline constexpr QLatin1String ExampleCommand = literal("$ ");
inline constexpr QLatin1String ExampleFileStart = literal("<!-- ");
inline constexpr QLatin1String ExampleFileEnd = literal(" -->");

namespace ExampleLayout {

constexpr bool startsWith(QLatin1String text, int at, QLatin1String prefix)
{
    if (at + prefix.size() > text.size())
        return false;
    for (int i = 0; i < prefix.size(); ++i) {
        if (text.at(at + i).toLatin1() != prefix.at(i).toLatin1())
            return false;
    }
    return true;
}

// Where the line that starts at at ends: at its line feed.
constexpr int lineEnd(QLatin1String text, int at)
{
    while (at < text.size() && text.at(at).toLatin1() != '\n')
        ++at;
    return at;
}

constexpr bool isFileStart(QLatin1String text, int at, int end)
{
    return startsWith(text, at, ExampleFileStart) && end - at > ExampleFileStart.size() + ExampleFileEnd.size()
           && startsWith(text, end - ExampleFileEnd.size(), ExampleFileEnd);
}

} // namespace ExampleLayout

// Whether example has that form: at least one command, commands only before
// the first file, and a line feed at the end.
constexpr bool isExample(QLatin1String example)
{
    using namespace ExampleLayout;
    if (example.size() == 0 || example.at(example.size() - 1).toLatin1() != '\n')
        return false;
    bool commands = true;
    int count = 0;
    for (int at = 0; at < example.size();) {
        const int end = lineEnd(example, at);
        if (isFileStart(example, at, end))
            commands = false;
        else if (commands && !startsWith(example, at, ExampleCommand))
            return false;
        else if (commands)
            ++count;
        at = end + 1;
    }
    return count > 0;
}

// The commands and files of an example of that form.
RuleExample parseExample(QLatin1String example);

} // namespace Velmora::Tarn::KvTool

#endif
