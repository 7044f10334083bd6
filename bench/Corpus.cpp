/*
 * Writes the synthetic template and action files that benchmarks read, and records their paths,
 * names, scripts and sizes as it goes. Nearly every varying value comes from a running index n
 * through remainders, so each run writes the same templates and actions, and a change to one
 * remainder shifts the mix that is measured. Templates are streamed straight to XML, while actions
 * are built in an ActionPool and saved by it. Each of the two singletons does all its writing in
 * its constructor, below a temporary directory that it owns. A file that cannot be opened, or a
 * pool or map that cannot be saved, ends the process through qFatal.
 */
#include "Corpus.h"

#include <tarnkv/Action.h>
#include <tarnkv/ActionPool.h>
#include <tarnkv/Parameter.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QXmlStreamWriter>

#include <iterator>

namespace Velmora::Tarn::Kv::Bench {

namespace {

// The order matters as well as the words: an index picks its word by position, so inserting one
// renames almost every template and action.
const char* const commandWords[] = {"Line", "Arc", "Circle", "Spline", "Extrude", "Revolve", "Fillet", "Chamfer",
    "Mirror", "Pattern", "Hole", "Shell", "Sweep", "Loft", "Trim", "Offset"};

QString commandWord(int n)
{
    // The remainder stays below the 16 words, so the list wraps: 3 gives "Spline", and so does 19.
    return QLatin1String(commandWords[n % std::size(commandWords)]);
}

// Pads to five digits, so word "Hole" and n 26 give "Hole_00026". The largest index in use is
// 99999, in the large template tree, so all names keep the same width. The number alone makes a
// name unique, since words repeat every 16.
QString numbered(const QString& word, int n)
{
    return QStringLiteral("%1_%2").arg(word).arg(n, 5, 10, QLatin1Char('0'));
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void writeProperty(QXmlStreamWriter& writer, const QString& name, const QString& value)
{
    writer.writeStartElement(QStringLiteral("property"));
    writer.writeAttribute(QStringLiteral("name"), name);
    writer.writeCharacters(value);
    writer.writeEndElement();
}

// Writes a list value as one "string" child element for each item, where writeProperty writes
// plain text inside the element.
void writeItems(QXmlStreamWriter& writer, const QString& name, const QStringList& items)
{
    writer.writeStartElement(QStringLiteral("property"));
    writer.writeAttribute(QStringLiteral("name"), name);
    for (const QString& item : items)
        writer.writeTextElement(QStringLiteral("string"), item);
    writer.writeEndElement();
}

// Three of these follow the properties every template has, a different three
// for neighbouring templates; together they take every value kind.
void writeExtraProperty(QXmlStreamWriter& writer, int which, int n)
{
    // Kept separate from the choice of property: which picks the property and n its value, so one
    // property takes different values across templates.
    const QString number = QString::number(n % 97);
    // Callers pass an index that may exceed 15; the remainder folds it onto the 16 cases, with 15
    // falling to the default.
    switch (which % 16) {
    case 0:
        writeProperty(writer, QStringLiteral("auto_repeat"), n % 2 ? QStringLiteral("on") : QStringLiteral("off"));
        break;
    case 1:
        writeProperty(writer, QStringLiteral("level"), number);
        break;
    case 2:
        writeProperty(writer, QStringLiteral("scope"), number);
        break;
    case 3:
        writeProperty(writer, QStringLiteral("shade_echo"), boolText(n % 2));
        break;
    case 4:
        writeProperty(writer, QStringLiteral("no_nest"), QString::number(n % 2));
        break;
    case 5:
        writeProperty(writer, QStringLiteral("init"), QStringLiteral("tarn_init_") + number);
        break;
    case 6:
        writeProperty(writer, QStringLiteral("term"), QStringLiteral("tarn_term_") + number);
        break;
    case 7:
        writeProperty(writer, QStringLiteral("icon_id"), number);
        break;
    case 8:
        writeProperty(writer, QStringLiteral("child"), boolText(n % 3 == 0));
        break;
    case 9:
        writeProperty(writer, QStringLiteral("lookup"), boolText(n % 5 == 0));
        break;
    case 10:
        writeProperty(writer, QStringLiteral("validate"), QStringLiteral("tarn_check_") + number);
        break;
    case 11:
        writeProperty(writer, QStringLiteral("rt_echo"), boolText(n % 2 == 0));
        break;
    case 12:
        writeProperty(writer, QStringLiteral("parent_echo"), number);
        break;
    case 13:
        writeProperty(writer, QStringLiteral("no_ftr"), QStringLiteral("0"));
        break;
    case 14:
        writeProperty(writer, QStringLiteral("multi_cmd"), QStringLiteral("Select;Pick;Confirm"));
        break;
    default:
        writeProperty(writer, QStringLiteral("mod_entity"), boolText(n % 4 == 0));
        break;
    }
}

// What a parameter of each type typically adds to its prompt.
void writeTypeProperties(QXmlStreamWriter& writer, Parameter::Type type, int n)
{
    const QString number = QString::number(n % 50);
    // There is no default case: a type that is not listed here gets no properties beyond the
    // prompt that writeParameter has already written.
    switch (type) {
    case Parameter::NullType:
        writeProperty(writer, QStringLiteral("modify"), QStringLiteral("tarn_modify"));
        writeProperty(writer, QStringLiteral("disable_hi"), boolText(n % 2));
        break;
    case Parameter::StringType:
        writeProperty(writer, QStringLiteral("append"), QStringLiteral("_copy"));
        break;
    case Parameter::NumberType:
    case Parameter::AngleType:
        writeProperty(writer, QStringLiteral("format"), QStringLiteral("%.3f"));
        break;
    case Parameter::DistanceType:
        writeProperty(writer, QStringLiteral("format"), QStringLiteral("%.3f"));
        writeItems(writer, QStringLiteral("dim"), {QStringLiteral("mm"), QStringLiteral("cm"), QStringLiteral("m")});
        break;
    case Parameter::PointType:
        writeProperty(writer, QStringLiteral("mod_entity"), boolText(n % 2));
        writeProperty(writer, QStringLiteral("next"), number);
        break;
    case Parameter::EntityType:
        writeProperty(writer, QStringLiteral("selected"), QStringLiteral("Face;Edge"));
        writeProperty(writer, QStringLiteral("unpick"), QStringLiteral("tarn_unpick"));
        writeProperty(writer, QStringLiteral("cif"), number);
        break;
    case Parameter::OptionType:
        writeProperty(writer, QStringLiteral("options"), QStringLiteral("Yes,No,Cancel"));
        writeProperty(writer, QStringLiteral("switch"), QStringLiteral("1,Yes,No"));
        break;
    case Parameter::ContinueType:
        writeProperty(writer, QStringLiteral("next"), number);
        break;
    case Parameter::FormType:
        writeProperty(writer, QStringLiteral("template"), QStringLiteral("form_") + number);
        writeProperty(writer, QStringLiteral("page_fld"), number);
        break;
    case Parameter::WindowType:
        writeProperty(writer, QStringLiteral("callback"), QStringLiteral("tarn_window_") + number);
        break;
    case Parameter::CommandType:
        writeProperty(writer, QStringLiteral("info_id"), QStringLiteral("info_") + number);
        break;
    case Parameter::PinType:
        writeProperty(writer, QStringLiteral("list"), number);
        writeProperty(writer, QStringLiteral("comp"), QStringLiteral("2"));
        break;
    case Parameter::OptGroupType:
        writeProperty(writer, QStringLiteral("options"), QStringLiteral("Top,Front,Side"));
        break;
    }
}

// Writes parameter k, counted from 0, of template n. The remainders on k and n decide which
// optional attributes appear, so readers meet parameters both with and without them.
void writeParameter(QXmlStreamWriter& writer, const QString& templateName, int k, int n)
{
    // Steps through the types: neighbouring parameters take successive values, and the next
    // template starts three further on. The remainder ends at OptGroupType, so a type numbered
    // above it would never be written.
    const auto type = static_cast<Parameter::Type>((n * 3 + k) % (Parameter::OptGroupType + 1));
    writer.writeStartElement(QStringLiteral("parameter"));
    writer.writeAttribute(QStringLiteral("luid"), QString::number(k + 1));
    // Only a NullType parameter of an even n goes without the attribute; for an odd n the null
    // type is spelled out.
    if (type != Parameter::NullType || n % 2)
        writer.writeAttribute(QStringLiteral("type"), QLatin1String(Parameter::typ2Str(type)));
    if (k % 2 == 0)
        writer.writeAttribute(
            QStringLiteral("description"), QStringLiteral("Step %1 of %2").arg(k + 1).arg(templateName));
    // Only the first parameter of a template is a trigger; the others state "false" explicitly.
    writer.writeAttribute(QStringLiteral("trigger"), boolText(k == 0));
    if (k % 3 == 1)
        writer.writeAttribute(QStringLiteral("checker"), boolText(n % 2));
    writeProperty(writer, QStringLiteral("prompt"),
        QStringLiteral("Enter the %1 for step %2").arg(QLatin1String(Parameter::typ2Str(type))).arg(k + 1));
    // Passes n + k, not n, so that parameters of one template do not all carry the same numbers
    // and flags.
    writeTypeProperties(writer, type, n + k);
    writer.writeEndElement();
}

// Writes one whole template element. For n = 7 the name is "Chamfer_00007", the function
// "tarn_chamfer_00007", the form_id 7 and repeatable "true", followed by three extra properties
// and four parameters.
void writeTemplate(QXmlStreamWriter& writer, const QString& name, int n)
{
    writer.writeStartElement(QStringLiteral("template"));
    writer.writeAttribute(QStringLiteral("name"), name);
    writeProperty(writer, QStringLiteral("echo"), QStringLiteral("Pick the origin of ") + name);
    writeProperty(writer, QStringLiteral("function"), QStringLiteral("tarn_") + name.toLower());
    writeProperty(writer, QStringLiteral("form_id"), QString::number(n % 900));
    writeProperty(writer, QStringLiteral("repeatable"), boolText(n % 3 != 0));
    // Steps of 5 keep the three choices distinct after the remainder by 16: n = 7 asks for 7, 12
    // and 17, which are the cases 7, 12 and 1. Any 16 consecutive templates therefore cover every
    // case.
    for (int extra = 0; extra < 3; ++extra)
        writeExtraProperty(writer, n + extra * 5, n);
    writer.writeStartElement(QStringLiteral("parameters"));
    // Between 2 and 6 parameters, 4 on average over any five consecutive templates.
    const int parameterCount = 2 + n % 5;
    for (int k = 0; k < parameterCount; ++k)
        writeParameter(writer, name, k, n);
    writer.writeEndElement();
    writer.writeEndElement();
}

qint64 fileSize(const QString& path)
{
    return QFileInfo(path).size();
}

// directoryCount directories of Corpus::TemplateFilesPerDirectory files in
// root, each with its ".map" when withMaps.
TemplateTree writeTemplateTree(const QTemporaryDir& root, int directoryCount, bool withMaps)
{
    TemplateTree tree;
    // Never reset between files or directories, which is what keeps names unique across the whole
    // tree. It advances in the header of the innermost loop.
    int n = 0;
    for (int dirIndex = 0; dirIndex < directoryCount; ++dirIndex) {
        // Three padded digits make name order equal to writing order for up to 1,000 directories;
        // the files below follow the same scheme.
        const QString dir = root.filePath(QStringLiteral("templates_%1").arg(dirIndex, 3, 10, QLatin1Char('0')));
        QDir().mkpath(dir);
        tree.directories.append(dir);
        // Template name to the path of the file that holds it, for this directory alone.
        QHash<QString, QString> map;
        for (int fileIndex = 0; fileIndex < Corpus::TemplateFilesPerDirectory; ++fileIndex) {
            const QString path = QDir(dir).filePath(
                QStringLiteral("group_%1.tcmd").arg(fileIndex, 3, 10, QLatin1Char('0')));
            QFile file(path);
            if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
                qFatal("Cannot write %s", qPrintable(path));
            QXmlStreamWriter writer(&file);
            // The line breaks and indentation this adds count towards fileBytes.
            writer.setAutoFormatting(true);
            writer.writeStartDocument();
            writer.writeStartElement(QStringLiteral("templates"));
            for (int t = 0; t < Corpus::TemplatesPerFile; ++t, ++n) {
                const QString name = numbered(commandWord(n), n);
                writeTemplate(writer, name, n);
                tree.names.append(name);
                map.insert(name, path);
            }
            writer.writeEndElement();
            writer.writeEndDocument();
            // Closing flushes what QFile still buffers; the size read from disk below could
            // otherwise come out short.
            file.close();
            tree.files.append(path);
            tree.fileBytes += fileSize(path);
        }
        // Without withMaps the condition stops at its first half and no map is written.
        if (withMaps && !TemplateTools().saveMap(TemplateTools::mapFile(dir), map))
            qFatal("Cannot write the map of %s", qPrintable(dir));
    }
    return tree;
}

} // namespace

// The local static is built once even if several threads arrive together, and the first call
// returns only when every file is written, so that caller bears the whole cost.
const Corpus& Corpus::instance()
{
    static const Corpus corpus;
    return corpus;
}

// QTemporaryDir replaces the X's with characters of its own, so processes running at the same time
// do not share a directory.
Corpus::Corpus()
    : m_root(QDir::tempPath() + QStringLiteral("/tarnkv-bench-XXXXXX"))
{
    if (!m_root.isValid())
        qFatal("Cannot make a temporary directory for the benchmark corpus: %s", qPrintable(m_root.errorString()));
    templates = writeTemplateTree(m_root, TemplateDirectoryCount, true);
    actions = writeActions(QStringLiteral("actions"), ActionFileCount, ActionsPerFile);
    // Both action sets count from 0, so the first 5,000 names and scripts here equal those of the
    // smaller set. A pool that loads both sets would meet duplicates.
    scaleActions = writeActions(QStringLiteral("scale_actions"), ScaleActionFileCount, ScaleActionsPerFile);
}

const LargeTemplateTree& LargeTemplateTree::instance()
{
    static const LargeTemplateTree tree;
    return tree;
}

LargeTemplateTree::LargeTemplateTree()
    : m_root(QDir::tempPath() + QStringLiteral("/tarnkv-bench-large-XXXXXX"))
{
    if (!m_root.isValid())
        qFatal("Cannot make a temporary directory for the large template tree: %s", qPrintable(m_root.errorString()));
    // Numbering starts at 0 here too, so the first 10,000 template names are the same as the
    // corpus's.
    unmapped = writeTemplateTree(m_root, DirectoryCount, false);
    // A twin of each directory: links to its files, and its map.
    for (const QString& dir : qAsConst(unmapped.directories)) {
        const QString twin = dir + QStringLiteral("_mapped");
        QDir().mkpath(twin);
        QHash<QString, QString> map;
        // The map is gathered from the original directory, which was written without one, and
        // saved only under the twin, so the original stays unmapped.
        TemplateTools().buildMap(dir, map);
        for (const QString& fileName : QDir(dir).entryList(QDir::Files))
            QFile::link(QDir(dir).filePath(fileName), QDir(twin).filePath(fileName));
        if (!TemplateTools().saveMap(TemplateTools::mapFile(twin), map))
            qFatal("Cannot write the map of %s", qPrintable(twin));
        // Twins are listed apart from unmapped.directories, which the loop is walking, and in the
        // same order, so equal positions in the two lists belong together.
        mappedDirectories.append(twin);
    }
}

// Writes fileCount files of actionsPerFile actions each. Files, names and scripts are appended in
// step, and callers rely on it: with 1,000 actions a file, the first 10 files hold exactly the
// first 10,000 scripts.
ActionSet Corpus::writeActions(const QString& directoryName, int fileCount, int actionsPerFile)
{
    ActionSet set;
    set.directory = m_root.filePath(directoryName);
    QDir().mkpath(set.directory);
    int n = 0;
    for (int fileIndex = 0; fileIndex < fileCount; ++fileIndex) {
        // A fresh pool for each file, because save writes out the pool and each file must hold
        // only its own actions.
        ActionPool pool;
        for (int a = 0; a < actionsPerFile; ++a, ++n) {
            const QString word = commandWord(n);
            // The name and the script share the number but differ in form: n = 26 gives
            // "ID_HOLE_00026" and "Hole_00026".
            Action* action = pool.insertAction(QStringLiteral("ID_") + numbered(word.toUpper(), n));
            const QString script = numbered(word, n);
            action->setForm(QStringLiteral("Form_%1").arg(n % 50));
            action->setRibbonText(QStringLiteral("%1 %2").arg(word).arg(n));
            action->setMenuText(QStringLiteral("&%1 %2...").arg(word).arg(n));
            action->setHint(QStringLiteral("Draws a %1").arg(word.toLower()));
            action->setHelp(QStringLiteral("help/%1.html").arg(script.toLower()));
            action->setDesc(QStringLiteral("Draws a %1 from the picked points").arg(word.toLower()));
            action->setScript(script);
            // Of every ten actions, six keep the default type, two are toggles, one is a check box
            // and one a widget; a file of 250 has 150, 50, 25 and 25.
            switch (n % 10) {
            case 6:
            case 7:
                action->setType(QStringLiteral("toggle"));
                // Has to precede setChecked, as QAction lets only a checkable action be checked.
                action->setCheckable(true);
                // Checks one toggle in four: of 6, 7, 16 and 17 only 16 divides by 4.
                action->setChecked(n % 4 == 0);
                action->setOptions(QStringLiteral("Grid,Snap"));
                break;
            case 8:
                action->setType(QStringLiteral("check_box"));
                break;
            case 9:
                action->setType(QStringLiteral("widget"));
                action->setWidget(word + QStringLiteral("Widget"));
                action->setMapper(word + QStringLiteral("Mapper"));
                break;
            default:
                break;
            }
            set.names.append(action->name());
            set.scripts.append(script);
        }
        // Two digits keep name order equal to writing order for up to 100 files; the larger set
        // has 50.
        const QString path =
            QDir(set.directory).filePath(QStringLiteral("actions_%1.tqrb").arg(fileIndex, 2, 10, QLatin1Char('0')));
        if (!pool.save(path))
            qFatal("Cannot write %s", qPrintable(path));
        set.files.append(path);
        set.fileBytes += fileSize(path);
    }
    return set;
}

} // namespace Velmora::Tarn::Kv::Bench
