#ifndef TARNKV_ACTIONFILEWRITER_H
#define TARNKV_ACTIONFILEWRITER_H

#include <QList>

class QXmlStreamWriter;

namespace Velmora::Tarn::Kv {

class Action;

// Writes a whole action definition document holding actions in their order.
// Failures are left on the writer.
void writeActionDocument(QXmlStreamWriter& writer, const QList<Action*>& actions);

} // namespace Velmora::Tarn::Kv

#endif
