#ifndef TARNKV_DOCUMENTCHECK_H
#define TARNKV_DOCUMENTCHECK_H

#include "common/AutotestExport.h"

#include <QString>

class QIODevice;

namespace Velmora::Tarn::Kv {

// What a document would make the stream reader do that the readers do not
// let it: produce more text than the expansion bound (EntityExpansion), read
// markup from a parameter entity, or compare a crowd of attributes
// (ReaderLimits). Found from the document's characters as the reader decodes
// them, before it reads any.
struct DocumentCheck
{
    enum class Verdict {
        // The reader may read the whole document.
        Read,
        // The reader may read the first readableBytes, and then fails with error.
        ReadUpTo,
        // The reader fails with error before it reads anything.
        Refuse,
    };

    Verdict verdict = Verdict::Read;
    QString error;
    qint64 readableBytes = -1;
    // At most what the reading allowed produces, in characters.
    qint64 characters = 0;
};

// file is open for reading at its start, where this leaves it.
TARNKV_INTERNAL_EXPORT DocumentCheck checkDocument(QIODevice& file);

} // namespace Velmora::Tarn::Kv

#endif
