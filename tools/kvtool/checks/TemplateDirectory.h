#ifndef KVTOOL_TEMPLATEDIRECTORY_H
#define KVTOOL_TEMPLATEDIRECTORY_H

#include "checks/TemplateValidation.h"

#include "template/TemplateLookup.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <memory>

namespace Velmora::Tarn::Kv {
class TemplateTools;
}

namespace Velmora::Tarn::KvTool {

class Progress;

// The start tag of a template element: the template's name and where the tag begins.
struct TemplateTag
{
    QString name;
    qint64 line = 0;
    qint64 column = 0;
};

// One template file as each of the library's readers sees it.
struct TemplateFile
{
    // As the user names it.
    QString path;
    // Clean and absolute, as the template map holds it.
    QString absolutePath;
    Validation validation;
    // Whether the loader reads it without error; a pool takes none of its templates otherwise.
    bool loaded = false;
    // The names of its templates as the loader reads them, in document order.
    QStringList defined;
    // Where their start tags are.
    QList<TemplateTag> tags;
    // The names that the map builder's line scan reads from it, in file order.
    QStringList scanned;
    // The line where the scan stopped before the file's end, from 1, and the
    // library's words for why; 0 when it read the file whole.
    qint64 scanStopLine = 0;
    QString scanStopReason;

    // Where the occurrence-th definition (from 0) of name begins; none if not found.
    const TemplateTag* tag(const QString& name, int occurrence) const;
    // The name that the pool's file name rule finds in it ("line" for
    // "line.tcmd"); empty when the extension is not exactly ".tcmd".
    QString fileNameTemplate() const;
};

// The template files of one directory and the map that a fresh scan builds of them.
struct TemplateDirectory
{
    // As the user names it.
    QString dir;
    QList<TemplateFile> files;
    // Index into files by absolute path.
    QHash<QString, int> fileIndex;
    QHash<QString, QString> freshMap;

    // The file at the absolute path; null when it is none of the directory's template files.
    const TemplateFile* file(const QString& absolutePath) const;
    // An absolute path the way the user names the directory.
    QString shown(const QString& absolutePath) const;
};

// Reads one template file, named as the user names it, with the validator
// (the parse functions of tools), the loader and the line scan; its text is
// SourceText's when it holds the file, else the disk's. Safe on
// several threads at once, each with its own tools, while a
// CapturedLibraryOutput keeps the library's output for all of them.
TemplateFile readTemplateFile(Kv::TemplateTools& tools, const QString& path);

// What a thread that reads template files uses: tools with the parse functions of --options.
std::unique_ptr<Kv::TemplateTools> toolsWithParseFunctions();

// A template file validated alone, its bytes read once.
struct ValidatedFile
{
    Validation validation;
    // Whether its bytes may hold kvtool comments; true when they could not be read.
    bool mayHoldKvToolComments = true;
};

// Each of paths validated alone, with validateTemplateFile() on its bytes,
// on one of jobs threads, each with its own tools and the parse functions of
// --options; in the order of paths. What validate reports, with one reading
// of each file.
QList<ValidatedFile> validateTemplateFiles(const QStringList& paths, int jobs, Progress& progress);

// Each directory with its template files (as filesOf() lists them), each
// read with readTemplateFile() and its own tools with the parse functions of
// --options, and its template map built afresh from the same texts; the
// files and the maps on jobs threads, in the order of dirs, the library's
// output captured.
QList<TemplateDirectory> templateDirectories(
    const QList<QPair<QString, QStringList>>& dirs, int jobs, Progress& progress);

// The names that a pool over a directory finds: those of its map built
// afresh, and those that its template files are named after.
QStringList findableNames(const QHash<QString, QString>& freshMap, const QStringList& files);

// Where a template pool over dir alone, with templateMap, reads name from;
// the file's path clean.
Kv::TemplateSource poolSource(const QString& dir, const QHash<QString, QString>& templateMap, const QString& name);

} // namespace Velmora::Tarn::KvTool

#endif
