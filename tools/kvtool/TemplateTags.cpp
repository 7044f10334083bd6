/*
 * Streams through a template file's XML and collects the name and position of each template
 * element directly under the root; a file that cannot be opened or fails the entity expansion
 * check yields an empty list.
 */
#include "TemplateTags.h"

#include "EntityExpansion.h"
#include "PlacedXmlReader.h"
#include "ReadableFile.h"
#include "TemplateFileNames.h"

#include <QFile>

namespace Velmora::Tarn::KvTool {

QList<TemplateTag> templateTags(const QString& file)
{
    QList<TemplateTag> tags;
    QFile device(file);
    if (!Kv::openReadableFile(device).isEmpty() || !Kv::EntityExpansion::isWithinBound(device))
        return tags;
    QXmlStreamReader reader(&device);
    PlacedXmlReader placed(reader);
    // Templates stand directly inside the root element.
    int depth = 0;
    while (!reader.atEnd()) {
        switch (placed.readNext()) {
        case QXmlStreamReader::StartElement:
            // ++depth comes first in the test so that other elements count too: the root makes it
            // 1, its children 2, and a template nested deeper is passed over.
            if (++depth == 2 && reader.name() == TemplateFileNames::TemplateElement)
                tags.append({reader.attributes().value(TemplateFileNames::NameAttribute).toString(), placed.line(), placed.column()});
            break;
        case QXmlStreamReader::EndElement:
            --depth;
            break;
        default:
            break;
        }
    }
    return tags;
}

} // namespace Velmora::Tarn::KvTool
