/*
 * Implements the show command, which presents templates as a template pool hands them out. runShow
 * takes the names it is given, or collects those that the directory's files define, and asks one
 * pool for each name in turn. A template that is found is printed or added to a JSON array,
 * together with its file, which poolSource works out from a map loaded apart from the pool. The
 * pool is emptied after each name, so a template has to be rendered before the loop goes on to the
 * next.
 */
#include "Commands.h"

#include "CommandLine.h"
#include "InputFiles.h"
#include "Output.h"
#include "QuietLibrary.h"
#include "StoredProperties.h"
#include "TemplateDirectory.h"
#include "Version.h"

#include "template/MapFormat.h"
#include "template/TemplateFormat.h"
#include "template/TemplateLookup.h"

#include <tarnkv/Parameter.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplatePool.h>
#include <tarnkv/TemplateTools.h>

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

using Kv::Parameter;
using Kv::Template;

const QString Description = QStringLiteral(
    "Shows how the library reads templates: each is asked of a template pool over DIR,\n"
    "loaded as a host loads it (through the saved %1, or a fresh scan without one),\n"
    "and shown with the file it came from, its properties and its parameters. Each\n"
    "property comes with the kind it was stored as: int, bool or bytes, so a text \"on\"\n"
    "stored as the boolean true shows, and so does \"repeatable\" stored as \"last_tpl\".\n"
    "Parameters show their fields (luid, type, trigger, checker, description,\n"
    "switchid) and their properties.\n"
    "\n"
    "Without NAME, every template that the directory's files define, sorted by name.\n"
    "Each template is asked of a pool that holds nothing else, so that it is what a\n"
    "first request gets. A name that the pool does not find is reported on the standard\n"
    "error and makes the exit status 1.")
                                .arg(Kv::MapFormat::MapFileName);

// The names of the templates that the directory's files define, sorted, once each.
QStringList definedNames(const QString& dir)
{
    QStringList names;
    Kv::TemplateTools tools;
    // loadTemplate fills a list of templates that this function has to delete. The names are
    // copied into QStrings first, so nothing in the result refers to a deleted template. The
    // library is silenced for the load alone.
    for (const QString& file : filesOf(dir, {Kv::TemplateFormat::FilePattern})) {
        QList<Template*> templates;
        {
            const QuietLibrary quiet;
            tools.loadTemplate(file, templates);
        }
        for (const Template* tpl : qAsConst(templates))
            names.append(QString::fromUtf8(tpl->name()));
        qDeleteAll(templates);
    }
    // std::unique removes equal neighbours only, so the sort must come first. The order is by code
    // unit and not by locale: "Zoom" comes before "copy".
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

QString typeText(Parameter::Type type)
{
    return QStringLiteral("%1 (%2)").arg(QLatin1String(Parameter::typ2Str(type))).arg(static_cast<int>(type));
}

QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

void printProperties(const QList<StoredProperty>& properties, const QString& indent)
{
    // The first pass finds the longest name so that the second can line up the kinds two spaces
    // after it: with "a" and "repeatable" (10 characters), both kinds start 12 characters after
    // the indent. Padding the kind to 7 leaves two spaces after "bytes". An empty list prints
    // nothing.
    int width = 0;
    for (const StoredProperty& property : properties)
        width = qMax(width, property.name.size());
    for (const StoredProperty& property : properties)
        printLine(indent + property.name.leftJustified(width + 2) + property.kind.leftJustified(7) + property.text());
}

void printTemplate(const Template& tpl, const QString& file)
{
    printLine(QStringLiteral("template ") + quoted(QString::fromUtf8(tpl.name())));
    printLine(QStringLiteral("  file: ") + visible(file));
    printLine(QStringLiteral("  properties:"));
    printProperties(storedProperties(tpl), QStringLiteral("    "));
    const std::vector<Parameter*>& parameters = tpl.parameters();
    printLine(QStringLiteral("  parameters: %1").arg(parameters.size()));
    int index = 0;
    for (const Parameter* parameter : parameters) {
        // The description goes in last because each arg() call replaces the lowest numbered
        // markers still in the string: a "%1" inside the description would be taken for a marker
        // by a later call. It is decoded from the local 8-bit encoding, unlike the template's
        // name, which is read as UTF-8. The index is raised before use, so the first parameter is
        // [1].
        printLine(QStringLiteral("    [%1] luid %2, type %3, trigger %4, checker %5, switchid %6, description %7")
                      .arg(++index)
                      .arg(parameter->luid())
                      .arg(typeText(parameter->type()), yesNo(parameter->isTrigger()), yesNo(parameter->isChecker()))
                      .arg(parameter->switchid())
                      .arg(quoted(QString::fromLocal8Bit(parameter->description()))));
        printProperties(storedProperties(*parameter), QStringLiteral("        "));
    }
}

QJsonObject templateJson(const Template& tpl, const QString& file)
{
    QJsonArray parameters;
    for (const Parameter* parameter : tpl.parameters()) {
        // The type is given as text and as number in two fields, where the plain output joins both
        // through typeText. The file is passed on as it is, without the visible() that the plain
        // output applies.
        parameters.append(QJsonObject{{QStringLiteral("luid"), parameter->luid()},
            {QStringLiteral("type"), QLatin1String(Parameter::typ2Str(parameter->type()))},
            {QStringLiteral("typeNumber"), static_cast<int>(parameter->type())},
            {QStringLiteral("trigger"), parameter->isTrigger()}, {QStringLiteral("checker"), parameter->isChecker()},
            {QStringLiteral("switchid"), parameter->switchid()},
            {QStringLiteral("description"), QString::fromLocal8Bit(parameter->description())},
            {QStringLiteral("properties"), toJson(storedProperties(*parameter))}});
    }
    return QJsonObject{{QStringLiteral("name"), QString::fromUtf8(tpl.name())}, {QStringLiteral("file"), file},
        {QStringLiteral("properties"), toJson(storedProperties(tpl))}, {QStringLiteral("parameters"), parameters}};
}

// Takes every template out of the pool and destroys it, so that the next
// request reads its file as a first request would.
void emptyPool(Kv::TemplatePool& pool)
{
    // findChildren returns a list of its own, so taking templates out of the pool does not disturb
    // the loop. Each one leaves the pool before it is deleted, so the pool is not left holding a
    // dead pointer.
    const QList<Template*> held = pool.findChildren<Template*>(QString(), Qt::FindDirectChildrenOnly);
    for (Template* tpl : held) {
        pool.removeTemplate(tpl);
        delete tpl;
    }
}

} // namespace

ExitStatus runShow(const QStringList& arguments)
{
    CommandLine commandLine(QStringLiteral("show"), QStringLiteral("[options] DIR [NAME...]"), Description);
    commandLine.addFormatOption();
    if (const std::optional<ExitStatus> status = commandLine.parse(arguments, 1))
        return *status;
    const QString dir = commandLine.positionalArguments().first();
    if (const std::optional<ExitStatus> status = unreadableDirectory(dir, {Kv::TemplateFormat::FilePattern}))
        return *status;
    // Names from the command line keep their order and repeats; just the collected ones are sorted
    // and unique.
    QStringList names = commandLine.positionalArguments().mid(1);
    if (names.isEmpty())
        names = definedNames(dir);

    Kv::TemplatePool pool;
    {
        const QuietLibrary quiet;
        pool.load(dir);
    }
    // The map that the pool holds, so that the file a template comes from can be told.
    QHash<QString, QString> templateMap;
    {
        const QuietLibrary quiet;
        Kv::loadDirectoryMap(dir, templateMap);
    }
    // Turns to Found at the first missing name and is not set back, so one missing name among many
    // decides the exit status while the others are still shown.
    ExitStatus status = Clean;
    QJsonArray shown;
    QJsonArray missing;
    int printed = 0;
    for (const QString& name : qAsConst(names)) {
        Template* tpl = nullptr;
        {
            const QuietLibrary quiet;
            tpl = pool.getTemplate(name);
        }
        if (!tpl) {
            printErrorLine(QStringLiteral("kvtool: %1: no template %2 is found").arg(visible(dir), quoted(name)));
            missing.append(name);
            status = Found;
        } else if (commandLine.isJson()) {
            shown.append(templateJson(*tpl, shownPath(dir, poolSource(dir, templateMap, name).file)));
        } else {
            // Counts the templates printed, not the names tried, so the empty line falls between
            // two templates and not before the first, even when missing names came earlier.
            if (printed++ > 0)
                printLine(QString());
            printTemplate(*tpl, shownPath(dir, poolSource(dir, templateMap, name).file));
        }
        // Has to follow the output, since it deletes the template that tpl points to. It runs
        // after a missing name too, so that whatever that request may have left in the pool does
        // not affect the next one.
        emptyPool(pool);
    }
    // The JSON is printed once, after the loop, so that the output is a single document; missing
    // names are listed in it as well as reported on the standard error.
    if (commandLine.isJson()) {
        printJson(QJsonObject{{QStringLiteral("command"), QStringLiteral("show")},
            {QStringLiteral("version"), version()}, {QStringLiteral("directory"), dir},
            {QStringLiteral("templates"), shown}, {QStringLiteral("missing"), missing}});
    }
    return status;
}

} // namespace Velmora::Tarn::KvTool
