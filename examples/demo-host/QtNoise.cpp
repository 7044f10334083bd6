#include "QtNoise.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QtGlobal>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace Velmora::Tarn::DemoHost {

namespace {

QtMessageHandler previousHandler = nullptr;

// The offscreen platform has no window manager: no size hints, no raising
// and no keyboard grab for popups.
const char* const knownNoise[] = {"This plugin does not support propagateSizeHints()",
    "This plugin does not support raise()", "This plugin does not support grabbing the keyboard"};

void dropNoise(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const char* noise : knownNoise) {
        if (message == QLatin1String(noise))
            return;
    }
    if (previousHandler)
        previousHandler(type, context, message);
}

// What Qt would make itself, with a warning: a folder of the user's own in
// the temporary folder.
void setRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QString folder = QDir::temp().filePath(QStringLiteral("runtime-%1").arg(getuid()));
    const QByteArray path = QFile::encodeName(folder);
    struct stat status;
    const bool made = mkdir(path.constData(), 0700) == 0 || errno == EEXIST;
    if (made && lstat(path.constData(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == getuid()
        && (status.st_mode & 0777) == 0700)
        qputenv("XDG_RUNTIME_DIR", path);
}

} // namespace

void quietQt()
{
    setRuntimeFolder();
    previousHandler = qInstallMessageHandler(&dropNoise);
}

} // namespace Velmora::Tarn::DemoHost
