#include "ReadOrLogError.h"

#include "BoundedXmlInput.h"
#include "common/LoggingCategories.h"

#include <QFileInfo>
#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

bool readOrLogError(const QString& file, const std::function<void(QXmlStreamReader&)>& read)
{
    BoundedXmlInput input(file);
    const QString name = QFileInfo(file).fileName();
    if (!input.openError().isEmpty()) {
        qCDebug(tarnkvTemplate, "Can not read file %s: %s", qPrintable(name), qPrintable(input.openError()));
        return false;
    }
    if (input.read(read))
        return true;
    const QXmlStreamReader& reader = input.reader();
    qCDebug(tarnkvTemplate, "An error has occurred while loading %s at line %lld, column %lld: %s", qPrintable(name),
        reader.lineNumber(), reader.columnNumber(), qPrintable(reader.errorString()));
    return false;
}

} // namespace Velmora::Tarn::Kv
