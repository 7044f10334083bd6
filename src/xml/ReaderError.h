#ifndef TARNKV_READERERROR_H
#define TARNKV_READERERROR_H

#include <QString>
#include <QStringView>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// The errors that the library's readers raise on their XML reader. A reading
// stops at its first error, so that one is kept: every raise goes through
// raiseReaderError(), and a raise on a reader that holds an error already
// changes nothing.

// Raises message unless the reader holds an error.
void raiseReaderError(QXmlStreamReader& reader, const QString& message);
// "Unexpected element: " and the name of the element the reader stands on.
void raiseUnexpectedElement(QXmlStreamReader& reader);
// The same with "Unexpected element " (no colon), as the template file's
// top-level readers and the map's entry reader word a misplaced element.
void raiseUnexpectedElementWithoutColon(QXmlStreamReader& reader);
// "Unexpected attribute: " and name.
void raiseUnexpectedAttribute(QXmlStreamReader& reader, QStringView name);

} // namespace Velmora::Tarn::Kv

#endif
