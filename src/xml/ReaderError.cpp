/*
 * Words the errors about misplaced elements and attributes from the reader's current name or a
 * given one, and passes them through one guard.
 */
#include "ReaderError.h"

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

void raiseReaderError(QXmlStreamReader& reader, const QString& message)
{
    // Without this check raiseError() would replace an earlier message, such as a parse error.
    if (!reader.hasError())
        reader.raiseError(message);
}

void raiseUnexpectedElement(QXmlStreamReader& reader)
{
    raiseReaderError(reader, QStringLiteral("Unexpected element: ") + reader.name().toString());
}

void raiseUnexpectedElementWithoutColon(QXmlStreamReader& reader)
{
    raiseReaderError(reader, QStringLiteral("Unexpected element ") + reader.name().toString());
}

void raiseUnexpectedAttribute(QXmlStreamReader& reader, QStringView name)
{
    raiseReaderError(reader, QStringLiteral("Unexpected attribute: ") + name.toString());
}

} // namespace Velmora::Tarn::Kv
