#ifndef TARNKV_TEMPLATEPOOL_H
#define TARNKV_TEMPLATEPOOL_H

#include <tarnkv/tarnkv_export.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::Kv {

class Template;
class TemplatePoolImpl;

/**
 * @brief Where the host gets the template of a command by name.
 *
 * It holds template directories and the templates read so far, and reads a
 * template file only when one of its templates is first asked for, finding it
 * through the directories' template maps or by its file name. It owns its
 * templates.
 */
class TARNKV_EXPORT TemplatePool : public QObject
{
    Q_OBJECT

public:
    TemplatePool();
    ~TemplatePool() override;

    /// True if dir, an existing directory, is in the list afterwards.
    bool appendDirectory(const QString& dir);
    /// appendDirectory() for each of dirs.
    void appendDirectoryList(const QStringList& dirs);
    /// True if dir was in the list. Nothing read from it is unloaded.
    bool removeDirectory(const QString& dir);
    /// removeDirectory() for each of dirs.
    void removeDirectoryList(const QStringList& dirs);

    /// Loads or builds the template map of dir; false if it was loaded before.
    bool load(const QString& dir);
    /// Loads every listed directory not loaded before; true if one succeeded.
    bool load();
    /// Reads file into templates, which the caller owns; the pool does not change.
    bool load(const QString& file, QList<Template*>& templates);

    /// The template of that name, reading its file on first request, or null.
    Template* getTemplate(const QString& name);
    /// @overload
    Template* getTemplate(const char* name);

    /**
     * Reads ahead every template that requests could bring, for a host that
     * wants them all at its start: the pool then answers exactly as if
     * getTemplate() had been asked once for each name of its template map,
     * in ascending order, and after them for the base name of each template
     * file of its directories, directory by directory and each in name order
     * (ignoring case). The files are read on up to jobs threads (0: as many
     * as the process may use cores), and the templates are made on the
     * calling thread, in the order those requests would make them. Load the
     * directories first (load()) for the templates found through their maps.
     */
    void warmUp(int jobs = 0);

    /// Takes tpl under its name, destroying another template held under it.
    bool insertTemplate(Template* tpl);
    /// Forgets the template held under the name of tpl without destroying it.
    bool removeTemplate(Template* tpl);

private:
    TemplatePoolImpl* const d;
};

} // namespace Velmora::Tarn::Kv

#endif
