#ifndef TARNKV_ENTITYEXPANSION_H
#define TARNKV_ENTITYEXPANSION_H

#include <QString>

class QIODevice;

namespace Velmora::Tarn::Kv {

// The bound on the text that a document's type declaration makes the stream
// reader produce. Qt limits what one entity expands to, not how often it is
// referenced, nor how often a declared default attribute is added: a file of
// a hundred kilobytes could grow into hundreds of megabytes. None of the
// library's formats needs a type declaration, so the bound is set well above
// what any honest document reaches: the larger of a floor and a multiple of
// the file's own size, in characters.
namespace EntityExpansion {

constexpr qint64 FloorCharacters = qint64(1) << 20;
constexpr qint64 CharactersPerFileByte = 4;

// The reader's error text for a document past the bound.
QString errorText();

// Whether the document in file, open for reading from its start, stays within
// the bound: an upper estimate from its type declaration, cheap for the usual
// document that has none. Leaves file at its start.
bool isWithinBound(QIODevice& file);

} // namespace EntityExpansion

} // namespace Velmora::Tarn::Kv

#endif
