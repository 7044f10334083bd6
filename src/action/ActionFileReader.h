#ifndef TARNKV_ACTIONFILEREADER_H
#define TARNKV_ACTIONFILEREADER_H

class QXmlStreamReader;

namespace Velmora::Tarn::Kv {

class ActionPool;

// Reads an action definition document into pool, creating the actions as the
// pool's children. The reading stops at the first error, which stays on the
// reader; what was read until then stays in the pool.
void readActionDocument(QXmlStreamReader& reader, ActionPool& pool);

} // namespace Velmora::Tarn::Kv

#endif
