#include <tarnkv/ActionPool.h>

#include "ActionFileFormat.h"
#include "ActionFileReader.h"
#include "ActionFileWriter.h"
#include "AtomicFile.h"
#include "LoggingCategories.h"
#include "XmlInput.h"
#include "host/HostText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace Velmora::Tarn::Kv {

bool ActionPool::load(const QString& fileName)
{
    XmlInput input(fileName);
    if (!input.openError().isEmpty())
        return false;
    if (input.read([this](QXmlStreamReader& reader) { readActionDocument(reader, *this); }))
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
    return file.commit(!writer.hasError());
}

bool ActionPool::save(const char* fileName)
{
    return save(fromHostText(fileName));
}

ActionPool* ActionPool::fromFolder(const QString& dir)
{
    auto* pool = new ActionPool;
    const QFileInfoList files = QDir(dir).entryInfoList(
        {ActionFileFormat::FilePattern}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    // A file that fails keeps what it gave before its error and stops no other.
    for (const QFileInfo& file : files)
        pool->load(file.absoluteFilePath());
    return pool;
}

} // namespace Velmora::Tarn::Kv
