#ifndef KVTOOL_TEMPLATETAGS_H
#define KVTOOL_TEMPLATETAGS_H

#include <QList>
#include <QString>

namespace Velmora::Tarn::KvTool {

// The start tag of a template element: the template's name and where the tag begins.
struct TemplateTag
{
    QString name;
    qint64 line = 0;
    qint64 column = 0;
};

// The template elements of a template file in document order, found by
// reading its XML; the reading ends at the first XML error.
QList<TemplateTag> templateTags(const QString& file);

} // namespace Velmora::Tarn::KvTool

#endif
