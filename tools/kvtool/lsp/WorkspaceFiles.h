#ifndef KVTOOL_LSP_WORKSPACEFILES_H
#define KVTOOL_LSP_WORKSPACEFILES_H

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool::Lsp {

// The most directories that the server walks in its workspace folders, for a
// folder such as a home directory opened by mistake.
inline constexpr int MostWorkspaceDirectories = 10000;

// What the workspace folders hold for the server, by clean absolute paths:
// each directory that holds template files or a saved map, as a template
// directory of its own with its template files, and every action file, as
// "kvtool check" and "kvtool actions" read them.
struct WorkspaceFiles
{
    QList<QPair<QString, QStringList>> templateDirectories;
    QStringList actionFiles;
    // The folders walked only in part, since they hold more directories than the walk takes.
    QStringList partlyWalked;
};

// The folders walked in order, each one's directories as "kvtool check"
// walks them; at most directoryBudget directories in all.
WorkspaceFiles workspaceFiles(const QStringList& folders, int directoryBudget = MostWorkspaceDirectories);

// The template files of dir, clean and absolute, as the library lists them.
QStringList templateFilesOf(const QString& dir);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
