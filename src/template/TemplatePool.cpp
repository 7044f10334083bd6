#include <tarnkv/TemplatePool.h>

#include "host/HostText.h"
#include "template/TemplateLookup.h"

#include <tarnkv/Impl.h>
#include <tarnkv/Template.h>
#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QHash>

#include <algorithm>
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

} // namespace

class TemplatePoolImpl : public Impl<TemplatePool>
{
public:
    using Impl::Impl;

    Template* read(const QString& name);
    void watch(Template* tpl, const QString& key);
    void unwatch(const Template* tpl, const QString& key);
    void forget(const Template* tpl);
    void setLastTemplate(Template* tpl);
    bool isLastTemplate(const QString& name) const;

    QStringList directories;
    QStringList loadedDirectories;
    QHash<QString, Template*> templates;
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

// Reads the file that defines name and keeps all of its templates; a file
// with an error leaves the pool as it was.
Template* TemplatePoolImpl::read(const QString& name)
{
    // A name without a file is not searched for in the directories again
    // until they change.
    const QString file = findTemplateFile(name, templateMap, directories, &missingNames).file;
    if (file.isEmpty())
        return nullptr;
    QList<Template*> loaded;
    if (!TemplateTools().loadTemplate(file, loaded)) {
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
        templates.remove(key);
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
    if (d->isLastTemplate(name))
        return d->lastTemplate;
    if (Template* const held = d->templates.value(name))
        return held;
    return d->read(name);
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
    Template*& held = d->templates[key];
    if (held == tpl)
        return true;
    Template* const replaced = held;
    held = tpl;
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
    const auto entry = d->templates.find(keyOf(tpl));
    if (entry == d->templates.end())
        return false;
    // The entry goes by name, so lastTemplate goes too when it is that entry.
    if (d->lastTemplate == tpl || d->lastTemplate == *entry)
        d->setLastTemplate(nullptr);
    d->unwatch(*entry, entry.key());
    d->templates.erase(entry);
    return true;
}

} // namespace Velmora::Tarn::Kv
