/*
 * Walks the workspace folders and collects, under cleaned paths, the directories with templates or
 * a map and the action files. One directory budget is shared by all folders, so the earlier ones
 * are served first.
 */
#include "lsp/WorkspaceFiles.h"

#include "input/InputFiles.h"

#include "action/ActionFileFormat.h"
#include "template/TemplateFormat.h"

#include <tarnkv/TemplateTools.h>

#include <QDir>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

QStringList cleaned(const QStringList& paths)
{
    QStringList clean;
    for (const QString& path : paths)
        clean.append(QDir::cleanPath(path));
    return clean;
}

} // namespace

QStringList templateFilesOf(const QString& dir)
{
    return cleaned(filesOf(dir, {Kv::TemplateFormat::FilePattern}));
}

WorkspaceFiles workspaceFiles(const QStringList& folders, int directoryBudget)
{
    WorkspaceFiles found;
    for (const QString& folder : folders) {
        if (!QFileInfo(folder).isDir())
            continue;
        // Once the budget is gone, the remaining folders are still reported as partly walked,
        // though none of them is entered.
        if (directoryBudget <= 0) {
            found.partlyWalked.append(folder);
            continue;
        }
        // The budget goes in by pointer, so that what this folder uses is no longer there for the
        // next.
        for (const QString& dir : directoriesOf(QDir::cleanPath(folder), true, &directoryBudget)) {
            const QStringList templates = templateFilesOf(dir);
            // A directory with a saved map alone is kept too, with an empty list of templates.
            if (!templates.isEmpty() || Kv::TemplateTools::isMapExist(dir))
                found.templateDirectories.append({QDir::cleanPath(dir), templates});
            found.actionFiles += cleaned(filesOf(dir, {Kv::ActionFileFormat::FilePattern}));
        }
        if (directoryBudget <= 0)
            found.partlyWalked.append(folder);
    }
    return found;
}

} // namespace Velmora::Tarn::KvTool::Lsp
