#ifndef KVTOOL_MAPENTRYPLACES_H
#define KVTOOL_MAPENTRYPLACES_H

#include <QHash>
#include <QString>

namespace Velmora::Tarn::KvTool {

struct Place
{
    qint64 line = 0;
    qint64 column = 0;
};

// Where each entry of a map file begins, by its key; for a key given twice
// the later entry, which is the one that counts.
QHash<QString, Place> mapEntryPlaces(const QString& mapFile);

} // namespace Velmora::Tarn::KvTool

#endif
