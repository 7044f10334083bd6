/*
 * Lists one directory through QDir, with paths in the local 8-bit encoding; the depth and
 * filesOnly arguments are ignored, so subdirectories are never entered.
 */
#include "Utility.h"
#include "StandInState.h"

#include <QDir>

namespace Velmora::Tarn::TqCu {

bool Utility::Ls(const char* dir, std::vector<std::string>& out, int, bool, const char* pattern)
{
    StandIn::state().record([&] { return "ls(" + std::string(dir) + "," + std::string(pattern) + ")"; });
    const QDir directory(QString::fromLocal8Bit(dir));
    if (!directory.exists())
        return false;
    // Without QDir::CaseSensitive among the filters, the pattern matches names regardless of case.
    const QStringList names = directory.entryList(
        {QString::fromLocal8Bit(pattern)}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& name : names)
        out.push_back(directory.filePath(name).toLocal8Bit().toStdString());
    return true;
}

} // namespace Velmora::Tarn::TqCu
