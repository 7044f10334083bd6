/*
 * Writes the completion scripts for bash, zsh and fish as text, from the help data of the
 * commands. completionScript() picks the shell; its script function writes the frame and fills in
 * one block per command, and each block asks a function of that shell for the code that completes
 * a value. What a value is completed from is decided once for all three shells, in valuesOf(). The
 * pieces are nested several levels deep, so the quoting and indentation of an inner piece must
 * suit the text around it.
 */
#include "cli/Completions.h"

#include "cli/ProgramName.h"

namespace Velmora::Tarn::KvTool {

namespace {

// What an option's value, or a command's argument, is completed from.
enum class Values {
    None,
    Words,
    Directories,
    Files
};

// Judges by the placeholder in the help, so the capitals in a synopsis have an effect here:
// "[options] PATH..." gives files, "N" gives nothing. Choices win over the name, and DIR wins
// where a synopsis has both DIR and PATH.
Values valuesOf(const QString& name, const QStringList& choices)
{
    if (!choices.isEmpty())
        return Values::Words;
    if (name.contains(QLatin1String("DIR")))
        return Values::Directories;
    if (name.contains(QLatin1String("FILE")) || name.contains(QLatin1String("PATH")))
        return Values::Files;
    return Values::None;
}

Values argumentValues(const CommandLine::Help& help)
{
    // The whole synopsis is searched, so all arguments of a command are completed in the same way,
    // whatever their position.
    return valuesOf(help.synopsis, help.argumentChoices);
}

QString dashed(const QString& name)
{
    return (name.size() == 1 ? QLatin1String("-") : QLatin1String("--")) + name;
}

QString firstLine(const QString& text)
{
    // Descriptions are broken into lines for the help text, but the scripts have room for one
    // line, so the rest is dropped.
    return text.section(QLatin1Char('\n'), 0, 0);
}

// The word of a command that follows the program's name: "validate", and "map" of "map build".
QString topCommand(const CommandLine::Help& help)
{
    return help.command.section(QLatin1Char(' '), 0, 0);
}

// The command whose first argument is a command of its own ("map"), and those commands ("build show").
QPair<QString, QStringList> groupOf(const ToolHelp& help)
{
    // Has room for a single group: with two, the name would be that of the last and the list a mix
    // of both. "map build" sets the name to "map" and adds "build". The scripts use the name in a
    // comparison, so at least one command must have two words.
    QPair<QString, QStringList> group;
    for (const CommandLine::Help& command : help.commandHelp) {
        if (command.command.contains(QLatin1Char(' '))) {
            group.first = topCommand(command);
            group.second.append(command.command.section(QLatin1Char(' '), 1));
        }
    }
    return group;
}

// A shell function's name for the program: kvtool-qt6 gives _kvtool_qt6.
QString functionName()
{
    return QLatin1Char('_') + QString(programName()).replace(QLatin1Char('-'), QLatin1Char('_'));
}

QString bashValues(Values values, const QStringList& words)
{
    switch (values) {
    case Values::Words:
        // compgen splits the list at white space and the script holds it in double quotes, so the
        // words must contain neither spaces nor characters special to the shell.
        return QStringLiteral("COMPREPLY=($(compgen -W \"%1\" -- \"$cur\"))").arg(words.join(QLatin1Char(' ')));
    case Values::Directories:
        return QStringLiteral("COMPREPLY=($(compgen -d -- \"$cur\"))");
    case Values::Files:
        return QStringLiteral("COMPREPLY=($(compgen -f -- \"$cur\"))");
    case Values::None:
        break;
    }
    // An empty reply offers nothing, which is right for a free value such as a number.
    return QStringLiteral("COMPREPLY=()");
}

QString bashCommand(const CommandLine::Help& help)
{
    QStringList options;
    QString valueCases;
    for (const CommandLine::OptionHelp& option : help.options) {
        QStringList names;
        for (const QString& name : option.names)
            names.append(dashed(name));
        options += names;
        // Only options with a value get a case. It looks at the word before the cursor, and its
        // "return" keeps the option names from being offered where a value is due.
        if (!option.valueName.isEmpty()) {
            valueCases += QStringLiteral("        %1) %2; return ;;\n")
                              .arg(names.join(QLatin1Char('|')),
                                  bashValues(valuesOf(option.valueName, option.choices), option.choices));
        }
    }
    // The quoted name lets "map build" match as one pattern. A word that does not start with a
    // dash is completed as an argument; one that does leaves the case and reaches the last compgen
    // in bashScript(), which offers the options set here.
    return QStringLiteral("    \"%1\")\n"
                          "        options=\"%2\"\n"
                          "        case $prev in\n%3        esac\n"
                          "        if [[ $cur != -* ]]; then %4; return; fi ;;\n")
        .arg(help.command, options.join(QLatin1Char(' ')), valueCases,
            bashValues(argumentValues(help), help.argumentChoices));
}

QString bashScript(const ToolHelp& help)
{
    QStringList commands;
    for (const auto& command : help.commands)
        commands.append(command.first);
    const auto group = groupOf(help);
    QString cases;
    for (const CommandLine::Help& command : help.commandHelp)
        cases += bashCommand(command);
    // Bash splits "--format=js" into "--format", "=" and "js". The word before the cursor is then
    // "=", so the script steps back one more to find "--format"; right after the "=", the current
    // word is emptied instead. For the group, the first two words are joined into "map build" to
    // match the case that bashCommand() wrote. All pieces are filled in by one arg() call, so a
    // "%1" within a piece is left alone.
    return QStringLiteral(
        "# bash completion for %1, written by \"%1 --completion bash\"\n"
        "%2() {\n"
        "    local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]} next=2\n"
        "    # --format=json is split at the \"=\".\n"
        "    if [[ $cur == \"=\" ]]; then cur=\"\"; fi\n"
        "    if [[ $prev == \"=\" ]]; then prev=${COMP_WORDS[COMP_CWORD-2]}; fi\n"
        "    if [[ $COMP_CWORD -eq 1 ]]; then\n"
        "        COMPREPLY=($(compgen -W \"%3 --help --version\" -- \"$cur\")); return\n"
        "    fi\n"
        "    local command=${COMP_WORDS[1]} options\n"
        "    if [[ $command == %6 ]]; then\n"
        "        if [[ $COMP_CWORD -eq 2 ]]; then COMPREPLY=($(compgen -W \"%4 --help\" -- \"$cur\")); return; fi\n"
        "        command=\"%6 ${COMP_WORDS[2]}\"\n"
        "    fi\n"
        "    case $command in\n%5"
        "    *) return ;;\n"
        "    esac\n"
        "    COMPREPLY=($(compgen -W \"$options\" -- \"$cur\"))\n"
        "}\n"
        "complete -o filenames -F %2 %1\n")
        .arg(programName(), functionName(), commands.join(QLatin1Char(' ')), group.second.join(QLatin1Char(' ')), cases,
            group.first);
}

// text within single quotes in zsh and fish.
QString singleQuoted(QString text, bool fish)
{
    // In fish a backslash escapes within single quotes. Backslashes are doubled first, otherwise
    // those added for the quotes would be doubled as well: "it's" becomes 'it\'s'.
    if (fish)
        return QLatin1Char('\'')
               + text.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('\''), QLatin1String("\\'"))
               + QLatin1Char('\'');
    // In zsh nothing can be escaped within single quotes, so the string is closed, a quote written
    // and the string opened again: "it's" becomes 'it'\''s'.
    return QLatin1Char('\'') + text.replace(QLatin1Char('\''), QLatin1String("'\\''")) + QLatin1Char('\'');
}

// An option's description as _arguments takes it between brackets.
QString zshDescription(const QString& text)
{
    QString plain = firstLine(text);
    // Brackets enclose the description and colons separate the fields of a specification, so
    // either could cut it short.
    for (const QChar c : {QLatin1Char('['), QLatin1Char(']'), QLatin1Char(':')})
        plain.remove(c);
    return plain;
}

QString zshValues(Values values, const QString& name, const QStringList& words)
{
    switch (values) {
    case Values::Words:
        // For the format option this gives ":format:(text json)", the name being shown as a
        // heading and the words in parentheses offered.
        return QStringLiteral(":%1:(%2)").arg(name, words.join(QLatin1Char(' ')));
    case Values::Directories:
        return QStringLiteral(":%1:_files -/").arg(name);
    case Values::Files:
        return QStringLiteral(":%1:_files").arg(name);
    case Values::None:
        break;
    }
    // The single space as the action tells zsh that a value is needed but cannot be completed.
    return QStringLiteral(":%1: ").arg(name);
}

QString zshCommand(const CommandLine::Help& help)
{
    QStringList specs;
    for (const CommandLine::OptionHelp& option : help.options) {
        const QString description = QLatin1Char('[') + zshDescription(option.description) + QLatin1Char(']');
        const QString value = option.valueName.isEmpty() ? QString()
                                                         : zshValues(valuesOf(option.valueName, option.choices),
                                                             option.valueName.toLower(), option.choices);
        // Each name gets its own specification, all with the same description and value. The star
        // in front lets an option be offered again after it was used, as options may be repeated.
        for (const QString& name : option.names) {
            const bool takesValue = !option.valueName.isEmpty();
            // The "=" lets a long option take its value either after an equals sign or as the next
            // word. A one-letter option has no such form and gets none.
            specs.append(singleQuoted(QLatin1Char('*') + dashed(name)
                                          + (takesValue && name.size() > 1 ? QLatin1String("=") : QLatin1String(""))
                                          + description + value,
                false));
        }
    }
    // zshValues() starts with a colon, so the star makes "*:argument:_files", the form that covers
    // all the remaining arguments.
    specs.append(singleQuoted(
        QLatin1Char('*') + zshValues(argumentValues(help), QStringLiteral("argument"), help.argumentChoices), false));
    // The space in "map build" is escaped because an unescaped one would break the case pattern.
    return QStringLiteral("    (%1)\n        _arguments -s \\\n            %2 ;;\n")
        .arg(QString(help.command).replace(QLatin1Char(' '), QLatin1String("\\ ")),
            specs.join(QLatin1String(" \\\n            ")));
}

QString zshScript(const ToolHelp& help)
{
    QStringList commands;
    for (const auto& command : help.commands)
        commands.append(singleQuoted(command.first + QLatin1Char(':') + command.second, false));
    const auto group = groupOf(help);
    QString cases;
    for (const CommandLine::Help& command : help.commandHelp)
        cases += zshCommand(command);
    // The words count from 1 in zsh, so position 2 is the command. _arguments expects the
    // command's name as the first word, and CURRENT has to move with each shift. For "kvtool map
    // build x" with the cursor on x, CURRENT goes from 4 to 3 to 2 while "kvtool" and "map" are
    // dropped, leaving "build x".
    return QStringLiteral("#compdef %1\n"
                          "# zsh completion for %1, written by \"%1 --completion zsh\"\n"
                          "%2() {\n"
                          "    local -a commands\n"
                          "    commands=(%3)\n"
                          "    if (( CURRENT == 2 )); then\n"
                          "        _describe command commands\n"
                          "        return\n"
                          "    fi\n"
                          "    local command=$words[2]\n"
                          "    if [[ $command == %6 ]]; then\n"
                          "        if (( CURRENT == 3 )); then\n"
                          "            local -a groups\n"
                          "            groups=(%4)\n"
                          "            _describe command groups\n"
                          "            return\n"
                          "        fi\n"
                          "        command=\"%6 $words[3]\"\n"
                          "        shift words\n"
                          "        (( CURRENT-- ))\n"
                          "    fi\n"
                          "    shift words\n"
                          "    (( CURRENT-- ))\n"
                          "    case $command in\n%5"
                          "    esac\n"
                          "}\n"
                          "%2 \"$@\"\n")
        .arg(programName(), functionName(), commands.join(QLatin1Char(' ')), group.second.join(QLatin1Char(' ')), cases,
            group.first);
}

// The condition under which the options of a command are offered.
QString fishCondition(const CommandLine::Help& help)
{
    const QString top = topCommand(help);
    // A command of one word needs one condition. For "map build" both words must have been seen,
    // otherwise its options would be offered after "map" alone.
    if (help.command == top)
        return QStringLiteral("__fish_seen_subcommand_from %1").arg(top);
    return QStringLiteral("__fish_seen_subcommand_from %1; and __fish_seen_subcommand_from %2")
        .arg(top, help.command.section(QLatin1Char(' '), 1));
}

QString fishValues(Values values, const QStringList& words)
{
    switch (values) {
    case Values::Words:
        // "-x" demands a value and keeps file names out, so only the listed words are offered.
        return QStringLiteral(" -x -a %1").arg(singleQuoted(words.join(QLatin1Char(' ')), true));
    case Values::Directories:
        return QStringLiteral(" -x -a '(__fish_complete_directories)'");
    case Values::Files:
        // fishScript() turns file names off for the whole program, and "-F" turns them on again
        // for this value.
        return QStringLiteral(" -r -F");
    case Values::None:
        break;
    }
    return QStringLiteral(" -x");
}

QString fishCommand(const CommandLine::Help& help)
{
    // The condition contains spaces and must reach fish as one argument, hence the quotes.
    const QString start =
        QStringLiteral("complete -c %1 -n %2").arg(programName(), singleQuoted(fishCondition(help), true));
    QString lines;
    for (const CommandLine::OptionHelp& option : help.options) {
        QString line = start;
        // All names of an option share one line, as in "-s h -l help", so fish shows them as a
        // single option.
        for (const QString& name : option.names)
            line += (name.size() == 1 ? QLatin1String(" -s ") : QLatin1String(" -l ")) + name;
        if (!option.valueName.isEmpty())
            line += fishValues(valuesOf(option.valueName, option.choices), option.choices);
        lines += line + QLatin1String(" -d ") + singleQuoted(firstLine(option.description), true) + QLatin1Char('\n');
    }
    const Values arguments = argumentValues(help);
    // With nothing to complete no line is needed, because file names are off already. "-r" is
    // removed since it says that an option needs a value, and this line describes an argument
    // without an option.
    if (arguments != Values::None)
        lines += start + fishValues(arguments, help.argumentChoices).replace(QLatin1String(" -r"), QString())
                 + QLatin1Char('\n');
    return lines;
}

QString fishScript(const ToolHelp& help)
{
    // The second line stops fish from offering files by default; the lines that want them ask for
    // them.
    QString script = QStringLiteral(
        "# fish completion for %1, written by \"%1 --completion fish\"\ncomplete -c %1 -f\n")
                         .arg(programName());
    const auto group = groupOf(help);
    for (const auto& command : help.commands) {
        script += QStringLiteral("complete -c %1 -n __fish_use_subcommand -a %2 -d %3\n")
                      .arg(programName(), command.first, singleQuoted(command.second, true));
    }
    const QString groups = group.second.join(QLatin1Char(' '));
    // The group's own commands are offered only until one of them is there: after "map", but no
    // longer after "map build".
    script += QStringLiteral(
        "complete -c %1 -n '__fish_seen_subcommand_from %2; and not __fish_seen_subcommand_from %3' -a %4\n")
                  .arg(programName(), group.first, groups, singleQuoted(groups, true));
    for (const CommandLine::Help& command : help.commandHelp)
        script += fishCommand(command);
    return script;
}

} // namespace

// These names must match the ones completionScript() compares with.
QStringList completionShells()
{
    return {QStringLiteral("bash"), QStringLiteral("zsh"), QStringLiteral("fish")};
}

QString completionScript(const QString& shell, const ToolHelp& help)
{
    if (shell == QLatin1String("bash"))
        return bashScript(help);
    if (shell == QLatin1String("zsh"))
        return zshScript(help);
    if (shell == QLatin1String("fish"))
        return fishScript(help);
    // An unknown shell gives a null string rather than an error, so the caller has to check the
    // name or the result. The comparison is case-sensitive: "Bash" is unknown.
    return QString();
}

} // namespace Velmora::Tarn::KvTool
