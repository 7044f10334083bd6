#ifndef KVTOOL_SOURCEOUTLINE_H
#define KVTOOL_SOURCEOUTLINE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <tuple>

namespace Velmora::Tarn::KvTool {

// A place in a file as findings count it: line and column from 1, the
// column 0 where it is not known (the root element's start).
struct SourcePlace
{
    qint64 line = 0;
    qint64 column = 0;

    bool operator<(const SourcePlace& other) const
    {
        return std::tie(line, column) < std::tie(other.line, other.column);
    }
    bool operator<=(const SourcePlace& other) const { return !(other < *this); }
};

// An element of the file, from its "<" to just past its end tag (to the end
// of what could be read, when the document breaks off inside it).
struct OutlinedElement
{
    SourcePlace start;
    SourcePlace end;
    // Its path from the root, each step named by the attribute that names
    // such elements in the formats ("name", or "key" in a map), else by its
    // number among its siblings of that name:
    // templates/template[@name="line"]/parameters/parameter[2].
    QString path;
};

// A token that a finding may point at: a start tag (its name and attributes
// as read) or a text.
struct OutlinedToken
{
    SourcePlace start;
    QString text;
};

// A comment that begins with "kvtool:".
struct KvToolComment
{
    SourcePlace place;
    // What follows "kvtool:", trimmed.
    QString text;
    // The element that follows it among its siblings, as an index of the
    // outline's elements; -1 when none follows.
    int element = -1;
};

// What kvtool reads of a file's own bytes, where the library's readers skip
// comments: where each element stands, the tokens, and kvtool's comments.
// Every list is in document order.
struct SourceOutline
{
    QList<OutlinedElement> elements;
    QList<OutlinedToken> tokens;
    QList<KvToolComment> comments;

    // The innermost element that holds place; null when none does.
    const OutlinedElement* elementAt(const SourcePlace& place) const;
    // The token that place points at or into; null before the first one.
    const OutlinedToken* tokenAt(const SourcePlace& place) const;
};

// Whether bytes may hold a kvtool comment, which a file without the marker
// cannot: a test that needs no XML reading.
bool mayHoldKvToolComments(const QByteArray& bytes);

// The outline of a file's bytes, read as far as they are well-formed.
SourceOutline outlineOf(const QByteArray& bytes);

} // namespace Velmora::Tarn::KvTool

#endif
