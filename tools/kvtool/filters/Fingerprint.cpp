#include "filters/Fingerprint.h"

#include <QCryptographicHash>

namespace Velmora::Tarn::KvTool {

QString fingerprintOf(const Finding& finding, const SourceOutline* outline)
{
    QStringList parts{rule(finding.rule).name};
    const SourcePlace place{finding.line, finding.column};
    const OutlinedElement* element = outline && finding.line > 0 ? outline->elementAt(place) : nullptr;
    if (element) {
        const OutlinedToken* token = outline->tokenAt(place);
        parts << element->path << (token ? token->text : QString());
    } else {
        parts << finding.message;
    }
    const QByteArray hash = QCryptographicHash::hash(
        parts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(hash.toHex().left(16));
}

} // namespace Velmora::Tarn::KvTool
