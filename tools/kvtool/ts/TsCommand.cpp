/*
 * Carries out the ts command: gathers the translatable texts of action and template files and
 * merges them into a Qt Linguist file. runTs() drives it in a fixed order: it parses the options,
 * checks the output name, loads the existing .ts, and only then reads the inputs. One Extraction
 * goes over the files and collects contexts, findings and an exit status that the files share.
 * Unless that status is Failure, the contexts are merged into the loaded document, with
 * InputPlaces telling which old locations this run could have given, and the document is written.
 * A report with the findings, counts and summary ends the run whether or not the file was written.
 */
#include "commands/SubCommands.h"

#include "cli/CommandLine.h"
#include "cli/ReportOptions.h"
#include "input/FileNames.h"
#include "input/InputFiles.h"
#include "reporting/Output.h"
#include "reporting/Report.h"
#include "reporting/TextEmitter.h"
#include "ts/TsFile.h"

#include "action/ActionFileFormat.h"
#include "action/ActionFileScan.h"
#include "action/ActionFileWalk.h"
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

// Each option is declared, tested and read through the same constant, so that the lookups in
// runTs() match what was added.
const QString OutputOption = QStringLiteral("output");
const QString NoObsoleteOption = QStringLiteral("no-obsolete");
const QString LanguageOption = QStringLiteral("language");

// The places %1 to %4 are filled by description(): the two file extensions, then the translated
// element names and the translated parameter fields. A new place needs a further argument there.
const QString Description = QStringLiteral(
    "Writes the texts that the library translates while it reads action files (\"%1\")\n"
    "and template files (\"%2\") to a Qt Linguist file, for Qt Linguist and lrelease.\n"
    "A PATH is a file or a directory, which stands for its \"%1\" and \"%2\" files and\n"
    "those of its sub-directories. Each text comes with the context and the source text\n"
    "that the library passes to QCoreApplication::translate, byte for byte: for the\n"
    "%3 of an action the action's name, for the\n"
    "%4 of a parameter its template's name (both in\n"
    "the local 8-bit encoding: run kvtool in the host's locale). Each text has its\n"
    "location, relative to the Linguist file, and a comment for the translator that\n"
    "says what it is (\"Prompt of parameter 2 (point)\").\n"
    "\n"
    "An existing FILE.ts is updated as lupdate does: every translation is kept; a text\n"
    "that is no longer found is marked vanished (finished before) or obsolete, and\n"
    "lrelease leaves it out; a new text is added as unfinished, with the translation of\n"
    "a text no longer found at its place when the two are similar. Contexts that no\n"
    "PATH of this run could give, such as lupdate's, are left as they were. A new\n"
    "FILE.ts takes its language from its name, as with lupdate (app_de.ts: de_DE). The\n"
    "summary on the standard error says what was found, new, already there, vanished\n"
    "and removed. Files with errors are reported (exit status 1) and give the texts\n"
    "read before the error; when a PATH or a file cannot be read, FILE.ts is left as\n"
    "it was (exit status 2).\n"
    "\n"
    "Only Qt Linguist files are written: for another format, write FILE.ts and convert\n"
    "it with Qt's lconvert (lconvert -i app_de.ts -o app_de.po).");

// The lists of translated fields come from the format tables instead of being typed into the help
// text, so marking a further element or property as translated there also changes the help.
QString description()
{
    QStringList actionTexts;
    for (const ActionFormat::TextElementFormat& element : ActionFormat::TextElements) {
        if (element.translated)
            actionTexts.append(element.name);
    }
    // The description starts the list by itself, since the loop adds only properties from the
    // parameter vocabulary.
    QStringList parameterTexts{TemplateFormat::DescriptionAttribute};
    for (const TemplateFormat::PropertyFormat& property : TemplateFormat::parameterVocabulary()) {
        if (property.storage == TemplateFormat::Storage::Translated)
            parameterTexts.append(property.name);
    }
    // One call with all four arguments fills the places in a single pass, so a percent sign within
    // an inserted name is not taken for a place.
    return Description.arg(ActionFormat::FileExtension, TemplateFormat::FileExtension,
        listed(actionTexts, QLatin1Char('"')), listed(parameterTexts, QLatin1Char('"')));
}

const QLatin1String TsExtension(".ts");
// Extraction::add() both joins and splits the extra comment with this string, so a meaning must
// not contain it.
const QString ExtraCommentSeparator = QStringLiteral("\n----------\n");

// Case is ignored, so "APP.TS" passes as a Linguist file just as "app.ts" does.
bool hasSuffix(const QString& file, QLatin1String extension)
{
    return file.endsWith(extension, Qt::CaseInsensitive);
}

// The name with its extension replaced by the Linguist one.
QString withTsExtension(const QString& file)
{
    // suffix() is what follows the last dot, without the dot. For "app.de.po" it is "po", so
    // "app.de." is kept and "ts" added, which is why mid(1) drops the extension's own dot; "app"
    // has no suffix and becomes "app.ts".
    const QString suffix = QFileInfo(file).suffix();
    return suffix.isEmpty() ? file + TsExtension : file.left(file.size() - suffix.size()) + TsExtension.mid(1);
}

// What a translated text of an action is, for the translator.
QString actionTextMeaning(ActionFormat::ActionText text)
{
    // A kind of text without a case here gives an empty meaning, and its message then gets no
    // extra comment from it. A newly translated element needs its own case.
    switch (text) {
    case ActionFormat::ActionText::Ribbon:
        return QStringLiteral("Ribbon text of the action");
    case ActionFormat::ActionText::Menu:
        return QStringLiteral("Menu text of the action");
    case ActionFormat::ActionText::Hint:
        return QStringLiteral("Hint of the action");
    case ActionFormat::ActionText::Desc:
        return QStringLiteral("Description of the action");
    default:
        return QString();
    }
}

// "Prompt of parameter 2 (point)".
QString parameterTextMeaning(const Kv::TranslatedText& text)
{
    // The field must not be empty, as its first character is read and replaced. The change is made
    // on a copy; the scanned text keeps its spelling.
    QString field = text.field;
    field[0] = field.at(0).toUpper();
    return QStringLiteral("%1 of parameter %2 (%3)")
        .arg(field)
        .arg(text.parameter)
        .arg(TemplateFormat::typeName(text.parameterType));
}

// Whether a location names a file that an input of this run could give
// texts from: an action or template file that is a PATH or stands below one.
class InputPlaces
{
public:
    // The roots are made absolute and cleaned of "." and ".." once, so that operator() can compare
    // plain strings. Relative PATHs count from the working directory, unlike locations, which
    // count from the Linguist file's directory.
    InputPlaces(const QStringList& paths, const QString& tsFile)
        : m_tsDirectory(QFileInfo(tsFile).absoluteDir())
    {
        for (const QString& path : paths)
            m_roots.append(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    }

    // With the Linguist file in /p/i18n, the location "../actions/a" plus an action extension
    // resolves to a file in /p/actions. The root /p/actions takes it, while /p/act does not,
    // because a slash is put after the root before the prefix is compared.
    bool operator()(const TsLocation& location) const
    {
        // A location in a source file, such as lupdate's .cpp places, is refused here even when it
        // stands below a PATH.
        if (!hasSuffix(location.file, ActionFormat::FileExtension)
            && !hasSuffix(location.file, TemplateFormat::FileExtension))
            return false;
        const QString file = QDir::cleanPath(m_tsDirectory.absoluteFilePath(location.file));
        return std::any_of(m_roots.cbegin(), m_roots.cend(), [&file](const QString& root) {
            // The root directory "/" already ends with a slash; a second one would make "//", with
            // which no cleaned path below it begins.
            return file == root || file.startsWith(root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/'));
        });
    }

private:
    QDir m_tsDirectory;
    QStringList m_roots;
};

// The action and template files under paths, those of a directory and the ones
// below it sorted by path ignoring case; hidden files and directories left out.
QStringList sourceFiles(const QStringList& paths, Findings& errors)
{
    // Each PATH is expanded and sorted by itself, so the PATHs keep the order of the command line
    // and only the files within one are sorted. That order decides which text is met first, and so
    // the order of new contexts and messages.
    QStringList files;
    for (const QString& path : paths) {
        InputFiles input = inputFiles({path}, {ActionFormat::FilePattern, TemplateFormat::FilePattern}, true);
        std::sort(input.files.begin(), input.files.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        files += input.files;
        // Missing and unreadable inputs are handed back together, since runTs() treats either as a
        // failure that keeps the Linguist file from being written.
        errors += input.missing + input.unreadable;
    }
    return files;
}

// The texts found, by context, in the order first met.
class Extraction
{
public:
    // Takes the .ts name only for its directory, which the locations are made relative to; the
    // file need not exist yet.
    explicit Extraction(const QString& tsFile)
        : m_tsDirectory(QFileInfo(tsFile).absoluteDir())
    {
    }

    // An action or template file by its extension; any other is an error.
    void read(const QString& file);

    // Results for runTs() to take once every file is read. Entries are only appended, never
    // removed or moved, because the index tables below hold positions in these lists.
    QList<TsContext> contexts;
    Findings findings;
    ExitStatus status = Clean;

private:
    void add(const QString& file, const QByteArray& context, const QString& source, qint64 line, qint64 column,
        const QString& meaning);
    void readingStopped(const QString& file, bool readable, bool hasError, Kv::XmlPlace place, const QString& error);
    void readActions(const QString& file);
    void readTemplates(const QString& file);

    QDir m_tsDirectory;
    // Position of each context in contexts, by name.
    QHash<QString, int> m_contextIndex;
    // Position of each message within its own context's list, not across all contexts; the key
    // holds both the context and the source text.
    QHash<QString, int> m_messageIndex;
    // Contexts already reported as not UTF-8, kept as the raw bytes, since different invalid bytes
    // can decode to the same string.
    QSet<QByteArray> m_unwritable;
};

// Records one text found: finds or creates its context, then its message, and adds the place and
// meaning to that message. The same source text in the same context stays one message with several
// locations, while in another context it is a message of its own.
void Extraction::add(const QString& file, const QByteArray& context, const QString& source, qint64 line, qint64 column,
    const QString& meaning)
{
    // Leaving before the context is looked up also keeps an action with nothing but empty texts
    // from creating an empty context.
    if (source.isEmpty())
        return;
    // lrelease stores a context as UTF-8; bytes that are not UTF-8 no .ts can name.
    const QString name = QString::fromUtf8(context);
    // Decoding replaces invalid bytes with U+FFFD, so encoding again gives other bytes. A lone E9,
    // which is "é" in Latin-1, comes back as EF BF BD and is caught here.
    if (name.toUtf8() != context) {
        // The finding is given once for a context, at its first text; the return below still drops
        // every text of it.
        if (!m_unwritable.contains(context)) {
            m_unwritable.insert(context);
            findings.append({file, line, column, RuleId::TsUntranslatableContext,
                QStringLiteral("the translation context %1 is not UTF-8 in the local 8-bit encoding, so no "
                               "Qt Linguist file can hold it: its texts are left out")
                    .arg(quoted(QString::fromLocal8Bit(context))),
                std::nullopt});
            status = worse(status, Found);
        }
        return;
    }
    int contextIndex = m_contextIndex.value(name, -1);
    if (contextIndex < 0) {
        contextIndex = contexts.size();
        m_contextIndex.insert(name, contextIndex);
        contexts.append({name, {}});
    }
    // Taken only after a new context has been appended, as growing the list could leave an earlier
    // reference dangling.
    QList<TsMessage>& messages = contexts[contextIndex].messages;
    // The null character keeps the two parts apart: context "ab" with text "c" and context "a"
    // with text "bc" would otherwise share a key.
    const QString key = name + QChar(0) + source;
    int messageIndex = m_messageIndex.value(key, -1);
    if (messageIndex < 0) {
        messageIndex = messages.size();
        m_messageIndex.insert(key, messageIndex);
        TsMessage message;
        message.source = source;
        messages.append(message);
    }
    TsMessage& message = messages[messageIndex];
    // InputPlaces resolves locations against this same directory, so both must stay based on the
    // Linguist file for old places to be recognised in a later run.
    const QString relative = m_tsDirectory.relativeFilePath(QFileInfo(file).absoluteFilePath());
    message.locations.append({relative, line});
    // One text in several places: each meaning once, as lupdate joins its comments.
    if (message.extraComment.isEmpty())
        message.extraComment = meaning;
    else if (!message.extraComment.split(ExtraCommentSeparator).contains(meaning))
        message.extraComment += ExtraCommentSeparator + meaning;
}

// Turns the end of a scan into a finding and a status, after the scanned texts have been added. An
// unreadable file gives Failure, which stops the writing; an error within a file gives Found, so
// the texts before it still reach the Linguist file.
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
    // The scan returns the actions read so far even when it ends in an error, so they are added
    // first and the error is reported last.
    const Kv::ActionFileScan scan = Kv::scanActionFile(file);
    for (const Kv::ScannedAction& action : scan.actions) {
        const QByteArray context = Kv::translationContext(action.name);
        for (const ActionFormat::TextElementFormat& format : ActionFormat::TextElements) {
            // Null when the action does not have this element.
            const Kv::ScannedElement* element = action.element(format.text);
            if (!format.translated || !element)
                continue;
            // An empty onlyForType stands for every action type; otherwise the element counts only
            // in actions of that type.
            if (format.onlyForType.size() > 0 && action.type != format.onlyForType)
                continue;
            add(file, context, element->text, element->place.line, element->place.column,
                actionTextMeaning(format.text));
        }
    }
    readingStopped(file, scan.readable, scan.hasError, scan.errorPlace, scan.errorString);
}

// Unlike actions, each scanned template text brings its own context. Only its line is passed on;
// column 0 makes a finding's place read "FILE:LINE".
void Extraction::readTemplates(const QString& file)
{
    const Kv::TemplateTextScan scan = Kv::scanTemplateTexts(file);
    for (const Kv::TranslatedText& text : scan.texts)
        add(file, text.context, QString::fromUtf8(text.source), text.line, 0, parameterTextMeaning(text));
    readingStopped(file, scan.readable, scan.hasError, scan.errorPlace, scan.errorString);
}

// The extension alone decides how a file is read. One that is neither kind sets Failure, so a
// single wrong input leaves the Linguist file unwritten, though the remaining files are still read
// and reported.
void Extraction::read(const QString& file)
{
    if (hasSuffix(file, ActionFormat::FileExtension)) {
        readActions(file);
    } else if (hasSuffix(file, TemplateFormat::FileExtension)) {
        readTemplates(file);
    } else {
        findings.append({file, 0, 0, RuleId::TsNotAnInput,
            QStringLiteral("neither an action file (%1) nor a template file (%2)")
                .arg(ActionFormat::FileExtension, TemplateFormat::FileExtension),
            std::nullopt});
        status = Failure;
    }
}

// The status to exit with when tsFile cannot be written, reported; none
// when it can. Checked before any input is read.
std::optional<ExitStatus> unusableOutput(const CommandLine& commandLine, const QString& tsFile)
{
    // For "app_de.po" the message proposes the full conversion, "lconvert -i app_de.ts -o
    // app_de.po", with the Linguist name derived from the one given.
    if (!hasSuffix(tsFile, TsExtension)) {
        return commandLine.usageError(
            QStringLiteral("%1 is no Qt Linguist file: kvtool ts writes only \"%2\" files; convert one with Qt's "
                           "lconvert: lconvert -i %3 -o %1")
                .arg(visible(tsFile), TsExtension, visible(withTsExtension(tsFile))));
    }
    // Qt would write a file of another name.
    const QByteArray unreadableOutput = unreadableArgument(tsFile);
    if (!unreadableOutput.isEmpty()) {
        printErrorLine(compilerForm({shownName(unreadableOutput), 0, 0, RuleId::TsUnwritable,
            QStringLiteral("cannot be written: ") + unreadableNameReason(), std::nullopt}));
        return Failure;
    }
    const QFileInfo output(tsFile);
    // The directory is looked at only for a new file, since an existing one proves its directory.
    // Directories are not created; passing here does not promise that the write succeeds, which
    // runTs() checks again.
    if (!output.exists() && !QFileInfo::exists(output.absolutePath())) {
        printErrorLine(compilerForm({tsFile, 0, 0, RuleId::TsUnwritable,
            QStringLiteral("cannot be written: the directory %1 does not exist").arg(quotedName(output.path())),
            std::nullopt}));
        return Failure;
    }
    return std::nullopt;
}

// The same numbers as in the summary line, under fixed keys for output that programs read. When
// nothing was merged they come from a default-constructed TsUpdate.
QJsonObject summaryCounts(const TsUpdate& update)
{
    return QJsonObject{{QStringLiteral("found"), update.found}, {QStringLiteral("contexts"), update.contexts},
        {QStringLiteral("new"), update.added}, {QStringLiteral("similar"), update.similar},
        {QStringLiteral("existing"), update.existing}, {QStringLiteral("vanished"), update.vanished},
        {QStringLiteral("removed"), update.removed}, {QStringLiteral("otherContexts"), update.otherContexts}};
}

// "app_de.ts: found 57 texts in 19 contexts from 6 files: 3 new (1 with the
// translation of a similar text), 54 already there; 1 vanished, 2 removed;
// 4 other contexts left alone".
QString summaryOf(const QString& tsFile, const TsUpdate& update, int files)
{
    // One call fills every place, so that a %N in the file's name stays as it is.
    QString text = QStringLiteral("%1: found %2 in %3 from %4: %5 new")
                       .arg(tsFile, counted(update.found, QStringLiteral("text"), QStringLiteral("texts")),
                           counted(update.contexts, QStringLiteral("context"), QStringLiteral("contexts")),
                           counted(files, QStringLiteral("file"), QStringLiteral("files")),
                           QString::number(update.added));
    // The similar texts are part of the new ones, not an addition to them: "3 new (1 with ...)"
    // means three in all.
    if (update.similar > 0)
        text += QStringLiteral(" (%1 with the translation of a similar text)").arg(update.similar);
    // These numbers are filled into their own literal before it joins text, so the file name
    // already in text is not searched for places.
    text += QStringLiteral(", %1 already there; %2 vanished, %3 removed")
                .arg(update.existing)
                .arg(update.vanished)
                .arg(update.removed);
    if (update.otherContexts > 0) {
        text += QStringLiteral("; %1 left alone")
                    .arg(counted(
                        update.otherContexts, QStringLiteral("other context"), QStringLiteral("other contexts")));
    }
    return text;
}

} // namespace

// Returns the exit status of the run. Problems with the options, the output name or the existing
// .ts end it early with a line on the standard error; from the reading of inputs on, problems
// become findings of the report.
ExitStatus runTs(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("ts"), QStringLiteral("[options] PATH... -o FILE.ts"), description());
    commandLine.addFormatOption();
    commandLine.addOption({QStringLiteral("o"), OutputOption},
        QStringLiteral("The Qt Linguist file to write or update (required)."), QStringLiteral("FILE.ts"));
    commandLine.addOption({NoObsoleteOption},
        QStringLiteral("Drop the texts that are no longer found, and the vanished and\nobsolete ones of every "
                       "context."));
    commandLine.addOption({LanguageOption},
        QStringLiteral("The language of the translation, such as \"de\" or \"pt_BR\"; without\nit a new file takes "
                       "it from its name, an existing one keeps its own."),
        QStringLiteral("LANG"));
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    const QStringList outputs = commandLine.values(OutputOption);
    if (outputs.isEmpty())
        return commandLine.usageError(QStringLiteral("missing -o FILE.ts"));
    // When -o is given more than once the last one counts, as with the language option. The
    // reference points into outputs, which must therefore live to the end of the function.
    const QString& tsFile = outputs.last();
    if (const std::optional<ExitStatus> status = unusableOutput(commandLine, tsFile))
        return *status;

    TsDocument document;
    // Noted before anything is written, because afterwards the file would exist either way; both
    // the language and the closing summary depend on it.
    const bool updating = QFileInfo::exists(tsFile);
    QString error;
    // An existing file that cannot be read ends the run here. Going on with an empty document
    // would replace it and lose its translations.
    if (updating && !readTsFile(tsFile, document, error)) {
        printErrorLine(compilerForm(
            {tsFile, 0, 0, RuleId::TsUnwritable, QStringLiteral("cannot be updated: ") + error, std::nullopt}));
        return Failure;
    }
    // The option wins over everything; without it an existing file keeps the language just read,
    // and only a new one gets it from its name.
    if (commandLine.isSet(LanguageOption))
        document.language = commandLine.values(LanguageOption).last();
    else if (!updating)
        document.language = languageOfFileName(tsFile);

    Findings missing;
    const QStringList paths = commandLine.positionalArguments();
    const QStringList files = sourceFiles(paths, missing);
    Extraction extraction(tsFile);
    extraction.findings = missing;
    // The failure is set before the loop, yet the files that were found are still read, so one run
    // reports their problems too.
    if (!missing.isEmpty())
        extraction.status = Failure;
    for (const QString& file : files)
        extraction.read(file);

    TsUpdate update;
    bool written = false;
    // Found does not stop the update: files with errors still give the texts read before them.
    // Only Failure does, as texts of an input that could not be read would look as if they were
    // gone.
    if (extraction.status != Failure) {
        // Changes document in memory only; the third argument is true when texts no longer found
        // are to be kept.
        update = updateTsDocument(
            document, extraction.contexts, !commandLine.isSet(NoObsoleteOption), InputPlaces(paths, tsFile));
        written = writeTsFile(tsFile, document, error);
        if (!written) {
            // Added before the report is built, so that a failed write shows up among its findings
            // and in its status.
            extraction.findings.append(
                {tsFile, 0, 0, RuleId::TsUnwritable, QStringLiteral("cannot be written: ") + error, std::nullopt});
            extraction.status = Failure;
        }
    }

    Report report;
    report.command = QStringLiteral("ts");
    report.findings = extraction.findings;
    report.readStatus = extraction.status;
    report.document = {{QStringLiteral("output"), tsFile}, {QStringLiteral("written"), written},
        {QStringLiteral("files"), QJsonArray::fromStringList(files)}};
    // Only a successful write gets the counts in words; otherwise the line says whether an
    // existing file was left or a new one not made.
    report.summary.text = written
                              ? summaryOf(tsFile, update, files.size())
                              : tsFile
                                    + (updating ? QStringLiteral(" left as it was") : QStringLiteral(" not written"));
    report.summary.counts = summaryCounts(update);
    return ReportOptions::formatOf(commandLine).emit(report);
}

} // namespace Velmora::Tarn::KvTool
