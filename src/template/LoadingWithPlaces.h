#ifndef TARNKV_LOADINGWITHPLACES_H
#define TARNKV_LOADINGWITHPLACES_H

#include "common/AutotestExport.h"
#include "file/SourceFile.h"
#include "xml/PlacedXmlReader.h"

#include <tarnkv/TemplateTools.h>

#include <QHash>
#include <QList>
#include <QString>

class QXmlStreamReader;

// The file-level readers of TemplateTools, telling also where in the file
// what they take stands: for findings that point at it.
namespace Velmora::Tarn::Kv {

class Template;

// The loader's reading of a whole document: the templates it takes go into
// templates and, with places, where their start tags begin.
void readTemplateDocument(QXmlStreamReader& reader, QList<Template*>& templates, QList<XmlPlace>* places);

// TemplateTools::loadTemplate, and where the start tag of each template put
// into templates begins: places[i] for the i-th template added.
TARNKV_INTERNAL_EXPORT bool loadTemplateFile(
    const SourceFile& file, QList<Template*>& templates, QList<XmlPlace>& places);

// TemplateTools::loadMap, and where the element of each entry it takes
// begins, by key; for a key given twice the later entry, which is the one
// that counts.
TARNKV_INTERNAL_EXPORT bool loadMapFile(
    const SourceFile& file, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>& places);

// A parameter as the validator meets it: in the template of templateName,
// the templateNumber-th of the document (from 1), the number-th parameter of
// that template (from 1), with the luid that the loader gives it, its start
// tag beginning at place.
struct PlacedParameter
{
    QString templateName;
    int templateNumber = 0;
    int number = 0;
    int luid = 0;
    XmlPlace place;
};

// TemplateTools::violations of file, with the parse functions of tools; and,
// with parameters, every parameter that the check meets, in document order,
// wherever the document can be read (also in a template that breaks a rule).
TARNKV_INTERNAL_EXPORT QList<TemplateTools::Violation> templateViolations(
    TemplateTools& tools, const SourceFile& file, QList<PlacedParameter>* parameters);

// Where the scan of the map builder stopped in a file before its end: the
// file (its absolute path), the line (from 1) and why.
struct StoppedScan
{
    QString file;
    qint64 line = 0;
    QString reason;
};

// TemplateTools::buildMap, reading the files of held from memory in place of
// the disk's; with stops, each file whose scan stopped before its end, in
// the order read.
TARNKV_INTERNAL_EXPORT bool buildTemplateMap(
    const QString& dir, QHash<QString, QString>& templateMap, const HeldFiles& held, QList<StoppedScan>* stops);

} // namespace Velmora::Tarn::Kv

#endif
