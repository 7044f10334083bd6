/*
 * Sorts files into the three formats, by name or by root element, and words the hint that names
 * the fitting command. wrongRootElement joins the two halves: kindByRoot recognises the root of
 * another format, and kindAndCommand describes it.
 */
#include "input/FileKinds.h"

#include "reporting/Output.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QFileInfo>

namespace Velmora::Tarn::KvTool {

FileKind kindByName(const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(Kv::TemplateFormat::FileExtension, Qt::CaseInsensitive))
        return FileKind::Template;
    // The whole name must match, case included, while the other two formats go by the ending in
    // any case.
    if (name == Kv::MapFormat::MapFileName)
        return FileKind::Map;
    if (name.endsWith(Kv::ActionFileFormat::FileExtension, Qt::CaseInsensitive))
        return FileKind::Actions;
    return FileKind::Other;
}

FileKind kindByRoot(const QString& root)
{
    if (root == Kv::TemplateFormat::TemplatesElement)
        return FileKind::Template;
    if (root == Kv::MapFormat::MapsElement)
        return FileKind::Map;
    if (root == Kv::ActionFileFormat::ActionsElement)
        return FileKind::Actions;
    return FileKind::Other;
}

QString kindAndCommand(FileKind kind)
{
    switch (kind) {
    case FileKind::Template:
        return QStringLiteral("a template file, which \"kvtool validate\" judges");
    case FileKind::Map:
        return QStringLiteral("a template map, which \"kvtool check\" judges with the templates of its directory");
    case FileKind::Actions:
        return QStringLiteral("an action definition file, which \"kvtool actions --check\" judges");
    // Listed instead of a default, so that a compiler's switch warning can point to a kind added
    // later.
    case FileKind::Other:
        break;
    }
    return QString();
}

QString wrongRootElement(const QString& expected, const QString& root, const QString& suggestion)
{
    const QString text =
        QStringLiteral("the root element must be %1, not %2").arg(quotedName(expected), quotedName(root));
    const FileKind kind = kindByRoot(root);
    // The suggestion is for a root that no format knows; a known one is no misspelling, so its
    // kind is told instead.
    if (kind == FileKind::Other)
        return text + suggestion;
    return text + QStringLiteral(": %1 is the root of %2").arg(quotedName(root), kindAndCommand(kind));
}

} // namespace Velmora::Tarn::KvTool
