#ifndef TARNKV_TEMPLATELOOKUP_H
#define TARNKV_TEMPLATELOOKUP_H

#include "common/AutotestExport.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <set>

namespace Velmora::Tarn::Kv {

// The file that a template pool reads a template from, and how it found it.
struct TemplateSource
{
    enum Route {
        None,    // no file defines it, as far as the pool can tell
        Map,     // the template map names the file
        FileName // the file is named after the template
    };

    Route route = None;
    // As the map holds it, or the directory's path of the file name; empty for None.
    QString file;
};

// The pool's choice: the map first, then the first of directories (in normal
// form) holding the name followed by the template extension exactly; a name
// that is no plain file name (TemplateFormat::isPlainFileName) is in none.
// With missingNames, a name in it is not searched for in directories, and a
// name searched for in vain joins it, unless its file name is longer than the
// file systems of all directories take.
TARNKV_INTERNAL_EXPORT TemplateSource findTemplateFile(const QString& name, const QHash<QString, QString>& templateMap,
    const QStringList& directories, std::set<QString>* missingNames = nullptr);

// What the pool's load(dir) adds to templateMap: the entries of dir's saved
// map when there is one, else those of a fresh scan. The result is loadMap's
// or buildMap's.
TARNKV_INTERNAL_EXPORT bool loadDirectoryMap(const QString& dir, QHash<QString, QString>& templateMap);

} // namespace Velmora::Tarn::Kv

#endif
