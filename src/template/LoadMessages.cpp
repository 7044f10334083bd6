/*
 * Formats the two load failures for qDebug(). The error text and position are read from the device
 * or reader during the call, so log before either is reused.
 */
#include "LoadMessages.h"

#include <QDebug>
#include <QFileDevice>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

namespace {

QString baseFileName(const QFileDevice& file)
{
    return QFileInfo(file.fileName()).fileName();
}

} // namespace

void logUnreadableFile(const QFileDevice& file)
{
    // The qPrintable() buffers are temporaries that last until the end of this statement.
    qDebug("Can not read file %s: %s", qPrintable(baseFileName(file)), qPrintable(file.errorString()));
}

void logLoadError(const QFileDevice& file, const QXmlStreamReader& reader)
{
    qDebug("An error has occurred while loading %s at line %lld, column %lld: %s", qPrintable(baseFileName(file)),
        reader.lineNumber(), reader.columnNumber(), qPrintable(reader.errorString()));
}

} // namespace Velmora::Tarn::Kv
