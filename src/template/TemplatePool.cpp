#include <tarnkv/TemplatePool.h>

#include "common/AvailableCores.h"
#include "host/HostText.h"
#include "template/TemplateFilePrefetch.h"
#include "template/TemplateFormat.h"
#include "template/TemplateIndex.h"
#include "template/TemplateLookup.h"
#include "template/TemplateRecord.h"

#include <tarnkv/Impl.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <memory>
#include <set>
#include <vector>

namespace Velmora::Tarn::Kv {

namespace {

// Directories are listed and compared in this form.
QString normalForm(const QString& dir)
{
    return QDir(dir).absolutePath();
}

QString keyOf(const Template* tpl)
{
    return QString::fromUtf8(tpl->name());
}

// How a request reads a template file.
bool loadFromFile(const QString& file, QList<Template*>& templates)
{
    return TemplateTools().loadTemplate(file, templates);
}

} // namespace

class TemplatePoolImpl : public Impl<TemplatePool>
{
public:
    using Impl::Impl;

    // load(file, templates) reads a template file into the list, as
    // TemplateTools::loadTemplate does.
    template<typename Load>
    Template* request(const QString& name, const Load& load);
    template<typename Load>
    Template* read(const QString& name, const Load& load);
    QStringList namesToWarmUp() const;
    void watch(Template* tpl, const QString& key);
    void unwatch(const Template* tpl, const QString& key);
    void forget(const Template* tpl);
    void setLastTemplate(Template* tpl);
    bool isLastTemplate(const QString& name) const;

    QStringList directories;
    QStringList loadedDirectories;
    TemplateIndex templates;
    QHash<QString, QString> templateMap;
    Template* lastTemplate = nullptr;
    std::set<QString> missingNames;
    // The object name of lastTemplate, kept in step with it, so that the
    // shortcut of a repeated request copies no name.
    QString lastTemplateName;
    QMetaObject::Connection lastTemplateRenamed;
    // The keys each held template stands under: more than one once a template
    // renamed after its insertion is inserted again.
    QHash<const Template*, QStringList> keysOf;
};

// What getTemplate() answers, reading a file with load when it must.
template<typename Load>
Template* TemplatePoolImpl::request(const QString& name, const Load& load)
{
    if (isLastTemplate(name))
        return lastTemplate;
    if (Template* const held = templates.value(name))
        return held;
    return read(name, load);
}

// Reads the file that defines name and keeps all of its templates; a file
// with an error leaves the pool as it was.
template<typename Load>
Template* TemplatePoolImpl::read(const QString& name, const Load& load)
{
    // A name without a file is not searched for in the directories again
    // until they change.
    const QString file = findTemplateFile(name, templateMap, directories, &missingNames).file;
    if (file.isEmpty())
        return nullptr;
    QList<Template*> loaded;
    if (!load(file, loaded)) {
        qDeleteAll(loaded);
        return nullptr;
    }
    // A request destroys no template that the pool holds, so a caller's pointer
    // stays valid: copies read again are dropped. A later twin within the file
    // still replaces the earlier one.
    std::vector<bool> held;
    held.reserve(loaded.size());
    for (const Template* tpl : qAsConst(loaded))
        held.push_back(templates.contains(keyOf(tpl)));
    for (int i = 0; i < loaded.size(); ++i) {
        if (held[i])
            delete loaded.at(i);
        else
            q->insertTemplate(loaded.at(i));
    }
    // Null when the file does not define name; its templates stay all the same.
    // The name is not remembered as missing: the next request reads the file
    // again, so that a template added to it since is found.
    Template* const found = templates.value(name);
    if (found)
        setLastTemplate(found);
    return found;
}

// The names a warm-up asks for, each once: the map's in ascending order, then
// the base names of the directories' template files.
QStringList TemplatePoolImpl::namesToWarmUp() const
{
    QStringList names = templateMap.keys();
    std::sort(names.begin(), names.end());
    QSet<QString> seen(names.cbegin(), names.cend());
    const QStringList nameFilter{TemplateFormat::FilePattern};
    for (const QString& dir : directories) {
        const QStringList files = QDir(dir).entryList(nameFilter, QDir::Files, QDir::Name | QDir::IgnoreCase);
        for (const QString& file : files) {
            const QString name = QFileInfo(file).completeBaseName();
            if (!seen.contains(name)) {
                seen.insert(name);
                names.append(name);
            }
        }
    }
    return names;
}

// A template that a caller destroys while it is held leaves the pool with it.
void TemplatePoolImpl::watch(Template* tpl, const QString& key)
{
    keysOf[tpl].append(key);
    QObject::disconnect(tpl, &QObject::destroyed, q, nullptr);
    QObject::connect(tpl, &QObject::destroyed, q, [this, tpl] { forget(tpl); });
}

// The entry of key no longer holds tpl.
void TemplatePoolImpl::unwatch(const Template* tpl, const QString& key)
{
    const auto keys = keysOf.find(tpl);
    keys->removeOne(key);
    if (keys->isEmpty())
        keysOf.erase(keys);
}

// Only compares the pointer: the template is being destroyed. Its own entries
// are all it touches, however many the pool holds.
void TemplatePoolImpl::forget(const Template* tpl)
{
    if (lastTemplate == tpl)
        setLastTemplate(nullptr);
    for (const QString& key : keysOf.take(tpl))
        templates.take(key);
}

void TemplatePoolImpl::setLastTemplate(Template* tpl)
{
    if (tpl == lastTemplate)
        return;
    QObject::disconnect(lastTemplateRenamed);
    lastTemplate = tpl;
    lastTemplateName = tpl ? tpl->objectName() : QString();
    if (tpl)
        lastTemplateRenamed = QObject::connect(
            tpl, &QObject::objectNameChanged, q, [this](const QString& name) { lastTemplateName = name; });
}

// Compared in line: the shortcut is there to cost less than the lookup after it.
bool TemplatePoolImpl::isLastTemplate(const QString& name) const
{
    return lastTemplate && lastTemplateName.size() == name.size()
           && std::equal(name.cbegin(), name.cend(), lastTemplateName.cbegin());
}

TemplatePool::TemplatePool()
    : d(new TemplatePoolImpl(this))
{
}

// The templates are children and outlive d: their destruction must not reach
// it, whatever order QObject's destructor keeps.
TemplatePool::~TemplatePool()
{
    d->setLastTemplate(nullptr);
    for (QObject* child : children())
        disconnect(child, &QObject::destroyed, this, nullptr);
    delete d;
}

bool TemplatePool::appendDirectory(const QString& dir)
{
    // A new or restored directory may hold what was missing.
    d->missingNames.clear();
    const QString normal = normalForm(dir);
    if (d->directories.contains(normal))
        return true;
    if (!QDir(normal).exists())
        return false;
    d->directories.append(normal);
    return true;
}

void TemplatePool::appendDirectoryList(const QStringList& dirs)
{
    for (const QString& dir : dirs)
        appendDirectory(dir);
}

bool TemplatePool::removeDirectory(const QString& dir)
{
    const QString normal = normalForm(dir);
    if (!d->directories.removeOne(normal))
        return false;
    d->loadedDirectories.removeOne(normal);
    return true;
}

void TemplatePool::removeDirectoryList(const QStringList& dirs)
{
    for (const QString& dir : dirs)
        removeDirectory(dir);
}

// A directory whose map failed counts as loaded all the same, so that it is
// not tried again until it is removed.
bool TemplatePool::load(const QString& dir)
{
    const QString normal = normalForm(dir);
    if (d->loadedDirectories.contains(normal) || !appendDirectory(normal))
        return false;
    const bool loaded = loadDirectoryMap(normal, d->templateMap);
    d->loadedDirectories.append(normal);
    return loaded;
}

bool TemplatePool::load()
{
    const QStringList dirs = d->directories;
    bool loaded = false;
    for (const QString& dir : dirs)
        loaded = load(dir) || loaded;
    return loaded;
}

bool TemplatePool::load(const QString& file, QList<Template*>& templates)
{
    return TemplateTools().loadTemplate(file, templates);
}

Template* TemplatePool::getTemplate(const QString& name)
{
    return d->request(name, &loadFromFile);
}

void TemplatePool::warmUp(int jobs)
{
    const QStringList names = d->namesToWarmUp();
    // The files that the requests lead to, in the order of their first request.
    QStringList files;
    QSet<QString> listed;
    for (const QString& name : names) {
        if (d->templates.contains(name))
            continue;
        const QString file = findTemplateFile(name, d->templateMap, d->directories).file;
        if (!file.isEmpty() && !listed.contains(file)) {
            listed.insert(file);
            files.append(file);
        }
    }
    const int threads = jobs > 0 ? jobs : availableCores();
    // The calling thread reads what no other thread has begun when it needs it.
    TemplateFilePrefetch prefetch(files, threads - 1);
    // A file read again for another name that it does not define brings only
    // templates that the pool holds by then, which the request drops: one that
    // was read once without error is not made again.
    QSet<QString> made;
    const auto load = [&](const QString& file, QList<Template*>& templates) {
        if (made.contains(file))
            return true;
        std::shared_ptr<const TemplateFileRecord> record = prefetch.take(file);
        const bool loaded = makeTemplateFile(*record, templates);
        prefetch.dispose(std::move(record));
        if (loaded)
            made.insert(file);
        return loaded;
    };
    for (const QString& name : names)
        d->request(name, load);
}

Template* TemplatePool::getTemplate(const char* name)
{
    return getTemplate(fromHostText(name));
}

bool TemplatePool::insertTemplate(Template* tpl)
{
    if (!tpl)
        return false;
    const QString key = keyOf(tpl);
    if (d->templates.value(key) == tpl)
        return true;
    Template* const replaced = d->templates.insert(key, tpl);
    if (replaced) {
        d->unwatch(replaced, key);
        if (d->lastTemplate == replaced)
            d->setLastTemplate(tpl);
    }
    tpl->setParent(this);
    d->watch(tpl, key);
    delete replaced;
    return true;
}

bool TemplatePool::removeTemplate(Template* tpl)
{
    if (!tpl)
        return false;
    const QString key = keyOf(tpl);
    Template* const held = d->templates.take(key);
    if (!held)
        return false;
    // The entry goes by name, so lastTemplate goes too when it is that entry.
    if (d->lastTemplate == tpl || d->lastTemplate == held)
        d->setLastTemplate(nullptr);
    d->unwatch(held, key);
    return true;
}

} // namespace Velmora::Tarn::Kv
