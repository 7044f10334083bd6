#ifndef KVTOOL_PATHPATTERN_H
#define KVTOOL_PATHPATTERN_H

#include <QRegularExpression>
#include <QString>

namespace Velmora::Tarn::KvTool {

// A glob of paths below a directory, as .gitignore writes them: "*" and "?"
// within a name, "[abc]" one of the characters, "**" any number of
// directories. A pattern without a "/" matches a name at any depth
// ("*.bak.tcmd", "vendor"), one with a "/" the path from the directory
// ("legacy/*.tcmd", "**/generated"). What a directory matches, everything
// below it matches too.
class PathPattern
{
public:
    explicit PathPattern(const QString& pattern);

    // path: relative to the directory, with "/" between names.
    bool matches(const QString& path) const;

private:
    QRegularExpression m_expression;
};

} // namespace Velmora::Tarn::KvTool

#endif
