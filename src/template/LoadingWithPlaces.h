#ifndef TARNKV_LOADINGWITHPLACES_H
#define TARNKV_LOADINGWITHPLACES_H

#include "common/AutotestExport.h"
#include "xml/PlacedXmlReader.h"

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
TARNKV_INTERNAL_EXPORT bool loadTemplateFile(const QString& file, QList<Template*>& templates, QList<XmlPlace>& places);

// TemplateTools::loadMap, and where the element of each entry it takes
// begins, by key; for a key given twice the later entry, which is the one
// that counts.
TARNKV_INTERNAL_EXPORT bool loadMapFile(
    const QString& file, QHash<QString, QString>& templateMap, QHash<QString, XmlPlace>& places);

} // namespace Velmora::Tarn::Kv

#endif
