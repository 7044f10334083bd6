#ifndef KVTOOL_TOKENPLACES_H
#define KVTOOL_TOKENPLACES_H

#include "reporting/Finding.h"

#include <QHash>
#include <QString>

#include <memory>

namespace Velmora::Tarn::KvTool {

class SourceLines;

// Finds in the text of each finding's file what the finding is about (its
// token): the range under it, the place of an attribute's finding moved to
// the attribute, and a certain fix made, which changes the token's bytes and
// nothing else. A file is read once, as SourceText gives it, and only when
// one of its findings has a token, unless it is known already. A token not found as the reader placed it
// leaves its finding as it was: no range, no fix.
class TokenPlaces
{
public:
    // The text of file is bytes, read already: it is not read again.
    void know(const QString& file, const QByteArray& bytes);
    void place(Findings& findings);

private:
    // Null for a file that cannot be read.
    QHash<QString, std::shared_ptr<const SourceLines>> m_sources;
};

} // namespace Velmora::Tarn::KvTool

#endif
