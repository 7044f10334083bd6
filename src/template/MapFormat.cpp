/*
 * Tells by an exact comparison whether a single name leads to the file; an empty list or several
 * names give false.
 */
#include "MapFormat.h"

#include "template/TemplateFormat.h"

namespace Velmora::Tarn::Kv::MapFormat {

bool isFoundByFileName(const QStringList& names, const QString& fileName)
{
    return names.size() == 1 && fileName == names.first() + TemplateFormat::FileExtension;
}

} // namespace Velmora::Tarn::Kv::MapFormat
