/*
 * Runs a caller's function on a stream reader over one file, and turns a failed open or a reader
 * error into a logged false.
 */
#include "XmlFileReading.h"

#include "LineAlignedDevice.h"
#include "LoggingCategories.h"

#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

bool readXmlFile(const QString& file, const std::function<void(QXmlStreamReader&)>& read)
{
    QFile device(file);
    const QString name = QFileInfo(file).fileName();
    if (!device.open(QIODevice::ReadOnly | QIODevice::Text)) {
        qCDebug(tarnkvTemplate, "Can not read file %s: %s", qPrintable(name), qPrintable(device.errorString()));
        return false;
    }
    LineAlignedDevice lines(device);
    // The reader keeps only a pointer to lines, so lines is declared first and destroyed after it.
    QXmlStreamReader reader(&lines);
    read(reader);
    // An error that read raised on the reader itself counts like a parse error.
    if (!reader.hasError())
        return true;
    qCDebug(tarnkvTemplate, "An error has occurred while loading %s at line %lld, column %lld: %s", qPrintable(name),
        reader.lineNumber(), reader.columnNumber(), qPrintable(reader.errorString()));
    return false;
}

} // namespace Velmora::Tarn::Kv
