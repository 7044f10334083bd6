/*
 * Composes each error text from a fixed wording and the offending name, then raises it only if the
 * reader has no error yet.
 */
#include "ReaderError.h"

#include <QXmlStreamReader>

namespace Velmora::Tarn::Kv {

namespace {

void raiseFirst(QXmlStreamReader& reader, const QString& message)
{
    // raiseError() would replace the message already set, hiding the first cause.
    if (!reader.hasError())
        reader.raiseError(message);
}

} // namespace

void raiseUnexpectedElement(QXmlStreamReader& reader)
{
    raiseFirst(reader, QStringLiteral("Unexpected element: ") + reader.name().toString());
}

void raiseUnexpectedElementNoColon(QXmlStreamReader& reader)
{
    raiseFirst(reader, QStringLiteral("Unexpected element ") + reader.name().toString());
}

void raiseUnexpectedAttribute(QXmlStreamReader& reader, QStringView name)
{
    raiseFirst(reader, QStringLiteral("Unexpected attribute: ") + name.toString());
}

} // namespace Velmora::Tarn::Kv
