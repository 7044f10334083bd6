/*
 * Hashes a finding's rule and surroundings into a 64-bit number and formats such numbers as text.
 */
#include "filters/Fingerprint.h"

#include <QCryptographicHash>

namespace Velmora::Tarn::KvTool {

quint64 fingerprintOf(const Finding& finding, const SourceOutline* outline)
{
    QStringList parts{rule(finding.rule).name};
    const SourcePlace place{finding.line, finding.column};
    // Without an outline, a line or a known context, the message takes the place of path and
    // token.
    const PlaceContext* context = outline && finding.line > 0 ? outline->contextOf(place) : nullptr;
    if (context) {
        parts << context->path << context->token;
    } else {
        parts << finding.message;
    }
    const QByteArray hash = QCryptographicHash::hash(
        parts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha256);
    // Takes the first eight bytes of the hash, most significant first; a result of 0 becomes 1.
    quint64 fingerprint = 0;
    for (int i = 0; i < 8; ++i)
        fingerprint = (fingerprint << 8) | static_cast<uchar>(hash.at(i));
    return fingerprint == 0 ? 1 : fingerprint;
}

QString fingerprintText(quint64 fingerprint)
{
    // Padded with zeros on the left: 255 gives 00000000000000ff.
    return QStringLiteral("%1").arg(fingerprint, 16, 16, QLatin1Char('0'));
}

} // namespace Velmora::Tarn::KvTool
