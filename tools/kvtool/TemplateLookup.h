#ifndef KVTOOL_TEMPLATELOOKUP_H
#define KVTOOL_TEMPLATELOOKUP_H

#include <QDir>
#include <QHash>
#include <QString>

namespace Velmora::Tarn::KvTool {

// Where a template pool over one directory reads a template from: the file
// that the template map names, else the file named after the template.
class TemplateLookup
{
public:
    enum class Route {
        None,
        Map,
        FileName
    };

    struct Target
    {
        Route route = Route::None;
        // Absolute; empty for Route::None.
        QString file;
    };

    // templateMap: the map that the pool holds for dir, absolute paths.
    TemplateLookup(const QString& dir, const QHash<QString, QString>& templateMap);

    Target find(const QString& name) const;

private:
    const QDir m_dir;
    const QHash<QString, QString> m_templateMap;
};

} // namespace Velmora::Tarn::KvTool

#endif
