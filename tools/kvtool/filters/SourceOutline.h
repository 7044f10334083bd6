#ifndef KVTOOL_SOURCEOUTLINE_H
#define KVTOOL_SOURCEOUTLINE_H

#include <QByteArray>
#include <QList>
#include <QString>

#include <map>
#include <optional>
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

// Where an element stands: from its "<" to just past its end tag (to the end
// of the file, when the document breaks off inside it).
struct SourceExtent
{
    SourcePlace start;
    SourcePlace end;

    bool holds(const SourcePlace& place) const { return start <= place && place < end; }
};

// What a place stands in: the path of the innermost element that holds it,
// each step named by the attribute that names such elements in the formats
// ("name", or "key" in a map), else by its number among its siblings of that
// name (templates/template[@name="line"]/parameters/parameter[2]); and the
// token it points at or into: a start tag as read (its name and attributes),
// a text, a comment.
struct PlaceContext
{
    QString path;
    QString token;
};

// A comment that begins with "kvtool:".
struct KvToolComment
{
    SourcePlace place;
    // What follows "kvtool:", trimmed.
    QString text;
    // The element that follows it among its siblings; none when none follows.
    std::optional<SourceExtent> element;
};

// What kvtool reads of a file's own bytes, where the library's readers skip
// comments: its kvtool comments, and the contexts of the places asked for.
struct SourceOutline
{
    QList<KvToolComment> comments;
    // Of each place asked for, and of each kvtool comment's place.
    std::map<SourcePlace, PlaceContext> contexts;

    // The context of place; null when it was not asked for or lies outside the document.
    const PlaceContext* contextOf(const SourcePlace& place) const;
};

// Whether bytes may hold a kvtool comment, which a file without the marker
// cannot: a test that needs no XML reading.
bool mayHoldKvToolComments(const QByteArray& bytes);

// The outline of a file's bytes, read as far as they are well-formed, with
// the contexts of places; the reading stops once it has them all, unless the
// bytes may hold kvtool comments.
SourceOutline outlineOf(const QByteArray& bytes, QList<SourcePlace> places);

} // namespace Velmora::Tarn::KvTool

#endif
