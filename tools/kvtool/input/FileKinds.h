#ifndef KVTOOL_FILEKINDS_H
#define KVTOOL_FILEKINDS_H

#include <QString>

namespace Velmora::Tarn::KvTool {

// The files of the three formats as kvtool's commands take them, so that a
// file given to a command that does not judge it is told which one does.
enum class FileKind {
    Template,
    Map,
    Actions,
    Other
};

// By the name: ".tcmd", ".map", ".tqrb" (as the listings match them, in any case).
FileKind kindByName(const QString& path);
// By the root element of the document.
FileKind kindByRoot(const QString& root);

// "a template file, which \"kvtool validate\" judges": what a file of kind is
// and the command that fits it; empty for Other.
QString kindAndCommand(FileKind kind);

// "the root element must be 'templates', not 'Actions'", and for the root of
// another format what that file is and which command judges it; for any
// other root, suggestion (a did-you-mean) after it.
QString wrongRootElement(const QString& expected, const QString& root, const QString& suggestion);

} // namespace Velmora::Tarn::KvTool

#endif
