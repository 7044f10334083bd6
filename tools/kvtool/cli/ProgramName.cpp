/*
 * Names the program after the file it was started as, so /usr/bin/kvtool-qt6 gives "kvtool-qt6",
 * and builds the version line on that name.
 */
#include "cli/ProgramName.h"

#include "reporting/Version.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Velmora::Tarn::KvTool {

QString programName()
{
    const QString called = QFileInfo(QCoreApplication::arguments().value(0)).fileName();
    return called.isEmpty() ? QStringLiteral("kvtool") : called;
}

QString versionLine()
{
    return QStringLiteral("%1 %2 (Qt %3)").arg(programName(), version(), QString::fromLatin1(qVersion()));
}

} // namespace Velmora::Tarn::KvTool
