#ifndef TARNKV_READERERROR_H
#define TARNKV_READERERROR_H

#include <QStringView>

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

// The reader errors of the template file readers. A reading stops at its
// first error, so that one is kept and a later raise changes nothing.

// "Unexpected element: " and the name of the element the reader stands on.
void raiseUnexpectedElement(QXmlStreamReader& reader);
// The same with "Unexpected element " (no colon), as the file-level readers
// word a misplaced element.
void raiseUnexpectedElementNoColon(QXmlStreamReader& reader);
// "Unexpected attribute: " and name.
void raiseUnexpectedAttribute(QXmlStreamReader& reader, QStringView name);

} // namespace Velmora::Tarn::Kv

#endif
