#include "DocumentCheck.h"

#include "DocumentDecoding.h"
#include "EntityExpansion.h"
#include "MarkupScan.h"
#include "ReaderLimits.h"

#include <QCoreApplication>
#include <QIODevice>

namespace Velmora::Tarn::Kv {

namespace {

QString pastTheBound()
{
    return QCoreApplication::translate(
        "QXmlStream", "Entities expand to more characters than the document's expansion limit.");
}

QString crowdedTag()
{
    return QCoreApplication::translate("QXmlStream", "An element has more than %1 attributes.")
        .arg(ReaderLimits::MaximumAttributes);
}

QString parameterEntityReference(const QString& name)
{
    return QCoreApplication::translate("QXmlStream", "Reference to parameter entity '%1' is not supported.").arg(name);
}

QString attributeDefinitions()
{
    return QCoreApplication::translate("QXmlStream", "The document type declares more than %1 attributes.")
        .arg(ReaderLimits::MaximumAttributes);
}

DocumentCheck refused(const QString& error)
{
    return {DocumentCheck::Verdict::Refuse, error, -1, 0};
}

QString textOf(QIODevice& file, const DocumentDecoding& decoding)
{
    DocumentDecoder decoder = decoding.decoder();
    QString text;
    for (QByteArray piece = file.read(DocumentDecoding::PieceSize); !piece.isEmpty();
         piece = file.read(DocumentDecoding::PieceSize))
        text += decoder(piece.constData(), piece.size());
    file.seek(0);
    return text;
}

} // namespace

DocumentCheck checkDocument(QIODevice& file)
{
    const qint64 bound = EntityExpansion::boundFor(file.size());
    const DocumentDecoding decoding(file);
    // Nothing is read: the reader fails on the declaration itself.
    if (!decoding.isRead())
        return {};
    if (!decoding.isFollowed())
        return refused(pastTheBound());

    // In pieces, so that a large document costs no more than one; in UTF-8,
    // the usual case, as it is.
    MarkupScan scan;
    DocumentDecoder decoder = decoding.decoder();
    for (QByteArray piece = file.read(DocumentDecoding::PieceSize); !piece.isEmpty();
         piece = file.read(DocumentDecoding::PieceSize)) {
        if (decoding.isUtf8())
            scan.scan(piece.constData(), piece.size());
        else
            scan.scan(decoder(piece.constData(), piece.size()));
    }
    file.seek(0);

    EntityExpansion::Reading reading;
    reading.end = scan.size();
    reading.characters = scan.size();
    if (scan.crowdedTag() >= 0) {
        reading.stop = EntityExpansion::Reading::Stop::CrowdedTag;
        reading.end = scan.crowdedTag();
    }
    // Only a document that declares entities or attribute lists can produce
    // more than it holds: its characters are looked at closer.
    const bool declares = scan.holdsDeclarations();
    if (declares) {
        const QString text = textOf(file, decoding);
        MarkupScan textScan;
        textScan.scan(text);
        // What stands before the start is the declaration decoded again, which the reader does not read.
        const qsizetype crowded = textScan.crowdedTag() >= decoding.start() ? textScan.crowdedTag() - decoding.start()
                                                                            : -1;
        reading = EntityExpansion::readingOf(QStringView(text).mid(decoding.start()), crowded);
        reading.end += decoding.start();
        reading.characters += decoding.start();
    }
    if (reading.characters > bound)
        return refused(pastTheBound());

    DocumentCheck check;
    check.characters = reading.characters;
    switch (reading.stop) {
    case EntityExpansion::Reading::Stop::None:
        return check;
    case EntityExpansion::Reading::Stop::CrowdedTag:
        check.error = crowdedTag();
        break;
    case EntityExpansion::Reading::Stop::ParameterEntityReference:
        check.error = parameterEntityReference(reading.parameterEntity);
        break;
    case EntityExpansion::Reading::Stop::AttributeDefinitions:
        check.error = attributeDefinitions();
        break;
    }
    check.verdict = DocumentCheck::Verdict::ReadUpTo;
    // The scan of UTF-8 counts in bytes already.
    check.readableBytes = decoding.isUtf8() && !declares ? reading.end : decoding.bytesDecodingTo(file, reading.end);
    return check;
}

} // namespace Velmora::Tarn::Kv
