#include <tarnkv/ActionPool.h>

#include "ActionFileFormat.h"
#include "ActionFileWalk.h"
#include "ActionFileWriter.h"
#include "common/LoggingCategories.h"
#include "file/AtomicFile.h"
#include "host/HostText.h"
#include "xml/BoundedXmlInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::Kv {

bool ActionPool::load(const QString& fileName)
{
    return loadActionFile(*this, fileName);
}

bool loadActionFile(ActionPool& pool, const SourceFile& file)
{
    const QString& fileName = file.name;
    BoundedXmlInput input(file);
    if (!input.openError().isEmpty())
        return false;
    int unfiltered = 0;
    const bool read = input.read([&](QXmlStreamReader& reader) { unfiltered = readActionDocument(reader, pool); });
    // Reading nothing is what a pool does without a filter; the message tells
    // a host that forgot to install one.
    if (unfiltered > 0) {
        const QString text = QStringLiteral("ActionPool::load: no action filter is installed, so every action of %1 "
                                            "was skipped; install one with ActionPool::setActionFilter before "
                                            "reading action files")
                                 .arg(fileName);
        qCDebug(tarnkvAction).noquote() << text;
    }
    if (read)
        return true;
    const QXmlStreamReader& reader = input.reader();
    qCDebug(tarnkvAction) << "An error has occurred while loading " << QFileInfo(fileName).fileName() << " at line "
                          << reader.lineNumber() << ", column " << reader.columnNumber() << ": "
                          << reader.errorString();
    return false;
}

bool ActionPool::load(const char* fileName)
{
    return load(fromHostText(fileName));
}

// The whole document is made before the file is touched, and a file that
// is not replaced is put back when its writing fails, so a failed save loses
// nothing.
bool ActionPool::save(const QString& fileName)
{
    AtomicFile file(fileName);
    if (!file.open())
        return false;
    QXmlStreamWriter writer(file.device());
    writeActionDocument(writer, actions());
    // The error state is read once the whole document is written, so a failed write reaches
    // commit() as false.
    return file.commit(!writer.hasError());
}

bool ActionPool::save(const char* fileName)
{
    return save(fromHostText(fileName));
}

ActionPool* ActionPool::fromFolder(const QString& dir)
{
    // Returned even when the folder is missing or every file fails.
    auto* pool = new ActionPool;
    const QFileInfoList files = QDir(dir).entryInfoList(
        {ActionFileFormat::FilePattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // A file that fails keeps what it gave before its error and stops no other.
    for (const QFileInfo& file : files)
        pool->load(file.absoluteFilePath());
    return pool;
}

} // namespace Velmora::Tarn::Kv
