#include "FuzzSupport.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Never deleted: at exit Qt's own globals may be gone before it.
QApplication* application = nullptr;
std::unique_ptr<QTemporaryDir> scratch;

void dropMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

// The fuzzer reports on the standard error; the library's printf messages
// would only slow it down.
void silence()
{
    std::fflush(stdout);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    qInstallMessageHandler(&dropMessage);
}

} // namespace

// Qt 5's offscreen platform plugin never deletes its screen, and fontconfig
// keeps what it sets up the first time Qt asks it about fonts.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libqoffscreen.so\n"
           "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    application = new QApplication(*argc, *argv);
    const QString base = QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm") : QDir::tempPath();
    scratch = std::make_unique<QTemporaryDir>(base + QStringLiteral("/tarnkv-fuzz-XXXXXX"));
    if (!scratch->isValid()) {
        std::fprintf(stderr, "no scratch directory in %s\n", qPrintable(base));
        std::abort();
    }
    if (qEnvironmentVariableIsEmpty("TARNKV_FUZZ_VERBOSE"))
        silence();
    return 0;
}

namespace Fuzz {

QString scratchPath(const char* name)
{
    return scratch->filePath(QString::fromLatin1(name));
}

QString inputFile(const char* fileName, const uint8_t* data, size_t size)
{
    const QString path = scratchPath(fileName);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char*>(data), static_cast<qint64>(size)) != static_cast<qint64>(size)) {
        std::fprintf(stderr, "cannot write the input to %s\n", qPrintable(path));
        std::abort();
    }
    return path;
}

void require(bool condition, const char* what)
{
    if (condition)
        return;
    std::fprintf(stderr, "broken promise: %s\n", what);
    std::abort();
}

} // namespace Fuzz
