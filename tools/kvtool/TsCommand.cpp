/*
 * Implements the ts command, which collects the translatable texts of action and template files
 * and merges them into a Qt Linguist file. runTs reads an existing output file first, then hands
 * each input to an Extraction, which groups the texts by context and records findings and the
 * worst status so far. The output is updated and written only if that status is not Failure, so an
 * input that cannot be read leaves it untouched, while an XML error still lets the texts before it
 * through. The findings and a summary are reported in either case.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "FileNames.h"
#include "Finding.h"
#include "InputFiles.h"
#include "Output.h"
#include "TsFile.h"
#include "Version.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileReader.h"
#include "action/ActionFileScan.h"
#include "template/TemplateFormat.h"
#include "template/TemplateTextScan.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QSet>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

namespace ActionFormat = Kv::ActionFileFormat;
namespace TemplateFormat = Kv::TemplateFormat;

// These names serve both to declare the options and to look them up in runTs, so the two cannot
// drift apart.
const QString OutputOption = QStringLiteral("output");
const QString NoObsoleteOption = QStringLiteral("no-obsolete");
const QString LanguageOption = QStringLiteral("language");

const QString Description = QStringLiteral(
    "Writes the texts that the library translates while it reads action files (\"%1\")\n"
    "and template files (\"%2\") to a Qt Linguist file, for Qt Linguist and lrelease.\n"
    "A PATH is a file or a directory, which stands for its \"%1\" and \"%2\" files and\n"
    "those of its sub-directories. Each text comes with the context and the source text\n"
    "that the library passes to QCoreApplication::translate, byte for byte: for the\n"
    "%3 of an action the action's name, for the\n"
    "%4 of a parameter its template's name (both in\n"
    "the local 8-bit encoding: run kvtool in the host's locale). Each text has its\n"
    "location, relative to the Linguist file.\n"
    "\n"
    "An existing FILE.ts is updated as lupdate does: every translation is kept; a text\n"
    "that is no longer found is marked vanished (finished before) or obsolete, and\n"
    "lrelease leaves it out; a new text is added as unfinished. A summary of the texts\n"
    "found, new and vanished follows on the standard error. Files with errors are\n"
    "reported (exit status 1) and give the texts read before the error; when a PATH\n"
    "or a file cannot be read, FILE.ts is left as it was (exit status 2).");

// Fills the help text from the format tables, so a text element or parameter property that becomes
// translated there shows up in the help without a change here. The description attribute is put
// first by hand, as it is not taken from the property list.
QString description()
{
    QStringList actionTexts;
    for (const ActionFormat::TextElementFormat& element : ActionFormat::TextElements) {
        if (element.translated)
            actionTexts.append(element.name);
    }
    QStringList parameterTexts{TemplateFormat::DescriptionAttribute};
    for (const TemplateFormat::PropertyFormat& property : TemplateFormat::parameterVocabulary()) {
        if (property.storage == TemplateFormat::Storage::Translated)
            parameterTexts.append(property.name);
    }
    return Description.arg(ActionFormat::FileExtension, TemplateFormat::FileExtension,
        listed(actionTexts, QLatin1Char('"')), listed(parameterTexts, QLatin1Char('"')));
}

bool hasSuffix(const QString& file, QLatin1String extension)
{
    return file.endsWith(extension, Qt::CaseInsensitive);
}

// The action and template files under paths, those of a directory and the ones
// below it sorted by path ignoring case; hidden files and directories left out.
QStringList sourceFiles(const QStringList& paths, Findings& errors)
{
    QStringList files;
    // Each PATH is expanded and sorted by itself, so the order of the arguments is kept: for "b
    // a", the files of b come before those of a. That order decides the order of contexts, texts
    // and locations in the extraction. Problems go to errors, and the files that were found are
    // still returned.
    for (const QString& path : paths) {
        InputFiles input = inputFiles({path}, {ActionFormat::FilePattern, TemplateFormat::FilePattern}, true);
        std::sort(input.files.begin(), input.files.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        files += input.files;
        errors += input.missing + input.unreadable;
    }
    return files;
}

// The texts found, by context, in the order first met.
class Extraction
{
public:
    // Locations are written relative to the directory of the Linguist file, so it is made absolute
    // once here and does not depend on how the output path was given.
    explicit Extraction(const QString& tsFile)
        : m_tsDirectory(QFileInfo(tsFile).absoluteDir())
    {
    }

    void readActions(const QString& file);
    void readTemplates(const QString& file);

    // The result for updateTsDocument. Entries are appended and not moved or removed, which keeps
    // the positions in the two index hashes valid.
    QList<TsContext> contexts;
    Findings findings;
    // Found still lets the Linguist file be written; Failure prevents it.
    ExitStatus status = Clean;

private:
    void add(const QString& file, const QByteArray& context, const QString& source, qint64 line, qint64 column);
    void readingStopped(const QString& file, bool readable, bool hasError, Kv::XmlPlace place, const QString& error);

    QDir m_tsDirectory;
    // Position in contexts by context name.
    QHash<QString, int> m_contextIndex;
    // Position in the messages of its context, by context name and source text together.
    QHash<QString, int> m_messageIndex;
    // Contexts already reported as not being UTF-8, as raw bytes, so that each gives one finding
    // however many texts it has.
    QSet<QByteArray> m_unwritable;
};

// Files one text under its context. The first time a text is met it gets a message; after that it
// just gains a location. The column is used only when a finding is reported, as a location holds
// no more than file and line.
void Extraction::add(const QString& file, const QByteArray& context, const QString& source, qint64 line, qint64 column)
{
    if (source.isEmpty())
        return;
    // lrelease stores a context as UTF-8; bytes that are not UTF-8 no .ts can name.
    const QString name = QString::fromUtf8(context);
    // Decoding and encoding again must give the same bytes. A lone byte E9, which is "é" in
    // Latin-1, decodes to the replacement character and comes back as EF BF BD, so it is caught
    // here.
    if (name.toUtf8() != context) {
        if (!m_unwritable.contains(context)) {
            m_unwritable.insert(context);
            findings.append({file, line, column, RuleId::TsUntranslatableContext,
                QStringLiteral("the translation context %1 is not UTF-8 in the local 8-bit encoding, so no "
                               "Qt Linguist file can hold it: its texts are left out")
                    .arg(quoted(QString::fromLocal8Bit(context))),
                std::nullopt});
            status = worse(status, Found);
        }
        // Leaves the text out whether or not the context was reported just now.
        return;
    }
    int contextIndex = m_contextIndex.value(name, -1);
    if (contextIndex < 0) {
        contextIndex = contexts.size();
        m_contextIndex.insert(name, contextIndex);
        contexts.append({name, {}});
    }
    // Taken after the append above, which may move the contexts in memory and would leave an
    // earlier reference dangling.
    QList<TsMessage>& messages = contexts[contextIndex].messages;
    // The null character keeps the two parts apart: without it, context "ab" with text "c" and
    // context "a" with text "bc" would share the key "abc".
    const QString key = name + QChar(0) + source;
    int messageIndex = m_messageIndex.value(key, -1);
    if (messageIndex < 0) {
        messageIndex = messages.size();
        m_messageIndex.insert(key, messageIndex);
        TsMessage message;
        message.source = source;
        messages.append(message);
    }
    const QString relative = m_tsDirectory.relativeFilePath(QFileInfo(file).absoluteFilePath());
    messages[messageIndex].locations.append({relative, line});
}

// Turns the way a scan ended into a finding and a status; a scan that reached the end without an
// error adds nothing. An unreadable file counts as Failure and has no place to point to, hence
// line and column 0. An XML error counts as Found, as the texts before it are already added.
void Extraction::readingStopped(
    const QString& file, bool readable, bool hasError, Kv::XmlPlace place, const QString& error)
{
    if (!readable) {
        findings.append(
            {file, 0, 0, RuleId::InputUnreadable, QStringLiteral("cannot be read: ") + error, std::nullopt});
        status = worse(status, Failure);
    } else if (hasError) {
        findings.append({file, place.line, place.column, RuleId::TsReadingStopped,
            error + QStringLiteral(" (the texts after it are not read)"), std::nullopt});
        status = worse(status, Found);
    }
}

// The pool reads every action when its filter takes every one, and keeps the
// last of an element given twice.
void Extraction::readActions(const QString& file)
{
    const Kv::ActionFileScan scan = Kv::scanActionFile(file);
    for (const Kv::ScannedAction& action : scan.actions) {
        const QByteArray context = Kv::translationContext(action.name);
        // Goes by the format table and not by the file, so the texts of an action are added in the
        // table's order.
        for (const ActionFormat::TextElementFormat& format : ActionFormat::TextElements) {
            const Kv::ScannedElement* element = action.element(format.text);
            if (!format.translated || !element)
                continue;
            // An empty onlyForType means that the element counts for an action of any type;
            // otherwise the text is taken only when the action's type is the same.
            if (format.onlyForType.size() > 0 && action.type != format.onlyForType)
                continue;
            add(file, context, element->text, element->place.line, element->place.column);
        }
    }
    readingStopped(file, scan.readable, scan.hasError, scan.errorPlace, scan.errorString);
}

void Extraction::readTemplates(const QString& file)
{
    const Kv::TemplateTextScan scan = Kv::scanTemplateTexts(file);
    // The column is given as 0, so a finding about the context of such a text carries a line but
    // no column.
    for (const Kv::TranslatedText& text : scan.texts)
        add(file, text.context, QString::fromUtf8(text.source), text.line, 0);
    readingStopped(file, scan.readable, scan.hasError, scan.errorPlace, scan.errorString);
}

} // namespace

// Runs in a fixed order: check the output name, read the old file, read the inputs, then write.
// Trouble with the old file therefore ends the command before any input is read, while trouble
// with the inputs is gathered and reported together at the end.
ExitStatus runTs(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("ts"), QStringLiteral("[options] PATH... -o FILE.ts"), description());
    commandLine.addFormatOption();
    commandLine.addOption({QStringLiteral("o"), OutputOption},
        QStringLiteral("The Qt Linguist file to write or update (required)."), QStringLiteral("FILE.ts"));
    commandLine.addOption({NoObsoleteOption}, QStringLiteral("Drop the texts that are no longer found."));
    commandLine.addOption({LanguageOption},
        QStringLiteral("The language of the translation, such as \"de\" or \"pt_BR\"; an\nexisting file keeps its own "
                       "without it."),
        QStringLiteral("LANG"));
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    const QStringList outputs = commandLine.values(OutputOption);
    // The -o option is required, which is checked here, after parsing. If it is given more than
    // once, the last one counts.
    if (outputs.isEmpty())
        return commandLine.usageError(QStringLiteral("missing -o FILE.ts"));
    const QString tsFile = outputs.last();
    // Qt would write a file of another name.
    const QByteArray unreadableOutput = unreadableArgument(tsFile);
    if (!unreadableOutput.isEmpty()) {
        printErrorLine(compilerForm({shownName(unreadableOutput), 0, 0, RuleId::TsUnwritable,
            QStringLiteral("cannot be written: ") + unreadableNameReason(), std::nullopt}));
        return Failure;
    }

    TsDocument document;
    const bool updating = QFileInfo::exists(tsFile);
    QString error;
    // With no file there yet, the document stays empty and the update starts from nothing. A file
    // that exists but cannot be read ends the command, because writing anyway would lose its
    // translations.
    if (updating && !readTsFile(tsFile, document, error)) {
        printErrorLine(compilerForm(
            {tsFile, 0, 0, RuleId::TsUnwritable, QStringLiteral("cannot be updated: ") + error, std::nullopt}));
        return Failure;
    }
    // Set after the old file is read, so that the option overrides the language found in it;
    // without the option that language stays.
    if (commandLine.isSet(LanguageOption))
        document.language = commandLine.values(LanguageOption).last();

    Findings missing;
    const QStringList files = sourceFiles(commandLine.positionalArguments(), missing);
    Extraction extraction(tsFile);
    // Missing and unreadable paths are listed ahead of the findings from the files. They already
    // rule out writing, yet the files that were found are still read, so one run reports the
    // problems of all inputs.
    extraction.findings = missing;
    if (!missing.isEmpty())
        extraction.status = Failure;
    for (const QString& file : files) {
        // The suffix decides the reader, ignoring case. A file that matches neither is a failure
        // and not just skipped, so the Linguist file is then left as it was.
        if (hasSuffix(file, ActionFormat::FileExtension)) {
            extraction.readActions(file);
        } else if (hasSuffix(file, TemplateFormat::FileExtension)) {
            extraction.readTemplates(file);
        } else {
            extraction.findings.append({file, 0, 0, RuleId::TsNotAnInput,
                QStringLiteral("neither an action file (%1) nor a template file (%2)")
                    .arg(ActionFormat::FileExtension, TemplateFormat::FileExtension),
                std::nullopt});
            extraction.status = Failure;
        }
    }

    TsUpdate update;
    bool written = false;
    if (extraction.status != Failure) {
        // The last argument says whether to keep texts that are no longer found, so it is the
        // opposite of the option. The update changes the document in memory; the file changes only
        // through writeTsFile.
        update = updateTsDocument(document, extraction.contexts, !commandLine.isSet(NoObsoleteOption));
        written = writeTsFile(tsFile, document, error);
        if (!written) {
            extraction.findings.append(
                {tsFile, 0, 0, RuleId::TsUnwritable, QStringLiteral("cannot be written: ") + error, std::nullopt});
            extraction.status = Failure;
        }
    }

    // Depends on written alone, so the text is the same whether the inputs or the writing failed.
    // The counts from update appear in it only after a successful write.
    const QString summary =
        written ? QStringLiteral("%1: %2 in %3 from %4: %5 new, %6 vanished%7")
                      .arg(tsFile, counted(update.found, QStringLiteral("text"), QStringLiteral("texts")),
                          counted(update.contexts, QStringLiteral("context"), QStringLiteral("contexts")),
                          counted(files.size(), QStringLiteral("file"), QStringLiteral("files")))
                      .arg(update.added)
                      .arg(update.vanished)
                      .arg(commandLine.isSet(NoObsoleteOption) ? QStringLiteral(" (dropped)") : QString())
                : QStringLiteral("%1 left as it was").arg(tsFile);
    if (commandLine.isJson()) {
        QJsonArray read;
        for (const QString& file : files)
            read.append(file);
        // The file list names every input that was tried, including those with findings; "written"
        // tells whether the output was changed.
        printJson(QJsonObject{{QStringLiteral("command"), QStringLiteral("ts")}, {QStringLiteral("version"), version()},
            {QStringLiteral("output"), tsFile}, {QStringLiteral("written"), written}, {QStringLiteral("files"), read},
            {QStringLiteral("findings"), toJson(extraction.findings)},
            {QStringLiteral("summary"),
                QJsonObject{{QStringLiteral("found"), update.found}, {QStringLiteral("contexts"), update.contexts},
                    {QStringLiteral("new"), update.added}, {QStringLiteral("vanished"), update.vanished},
                    {QStringLiteral("text"), summary}}}});
    } else {
        // Findings go to the standard output and the summary to the standard error, so a program
        // that reads the findings does not meet the summary among them.
        for (const Finding& finding : qAsConst(extraction.findings))
            printLine(compilerForm(finding));
        printErrorLine(visible(summary));
    }
    return extraction.status;
}

} // namespace Velmora::Tarn::KvTool
