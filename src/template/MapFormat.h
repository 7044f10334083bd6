#ifndef TARNKV_MAPFORMAT_H
#define TARNKV_MAPFORMAT_H

#include "common/AutotestExport.h"
#include "xml/FormatLiteral.h"

#include <QLatin1String>
#include <QString>
#include <QStringList>

// The names of the template map format (".map"), shared by the map's reader
// and writer, the map builder, the pool and kvtool. Names are compared
// case-sensitively.
namespace Velmora::Tarn::Kv::MapFormat {

// The name of a template directory's map file.
inline constexpr QLatin1String MapFileName = literal(".map");

// Elements.
inline constexpr QLatin1String MapsElement = literal("maps");
inline constexpr QLatin1String MapElement = literal("map");

// Attributes: name and version of maps; key and value of map.
inline constexpr QLatin1String NameAttribute = literal("name");
inline constexpr QLatin1String VersionAttribute = literal("version");
inline constexpr QLatin1String KeyAttribute = literal("key");
inline constexpr QLatin1String ValueAttribute = literal("value");

// What the writer puts into the attributes of maps; the reader ignores them.
inline constexpr QLatin1String WriterName = literal("Tarn");
inline constexpr QLatin1String WriterVersion = literal("Tarn 23.00");

// Whether the map builder leaves a file out of the map because the file name
// finds its templates: names, the names its template lines give, are one
// name, and fileName (without directory) is that name followed by the
// template extension exactly as written, as the pool looks for it.
TARNKV_INTERNAL_EXPORT bool isFoundByFileName(const QStringList& names, const QString& fileName);

} // namespace Velmora::Tarn::Kv::MapFormat

#endif
