#ifndef TARNKV_ENTITYEXPANSION_H
#define TARNKV_ENTITYEXPANSION_H

#include <QString>
#include <QStringView>

#include <algorithm>

namespace Velmora::Tarn::Kv {

// The bound on the text that a document's type declarations make the stream
// reader produce. Qt limits what one entity expands to, not how often it is
// referenced, nor how often a declared default attribute is added: a file of
// a hundred kilobytes could grow into hundreds of megabytes. None of the
// library's formats needs a type declaration, so the bound is set well above
// what any honest document reaches: the larger of a floor and a multiple of
// the file's own size, in characters.
namespace EntityExpansion {

constexpr qint64 FloorCharacters = qint64(1) << 20;
constexpr qint64 CharactersPerFileByte = 4;

constexpr qint64 boundFor(qint64 fileBytes)
{
    return std::max(FloorCharacters, fileBytes * CharactersPerFileByte);
}

// How far a document may be read, and what reading it that far produces at
// most, found from its type declarations as the reader sees them: the
// characters after decoding, every "<!DOCTYPE" wherever it stands, character
// references replaced in entity values, and every reference counted wherever
// it stands. What cannot be told from the text counts as past the bound.
struct Reading
{
    enum class Stop {
        None,
        // A start tag with more attributes than the readers take, written in
        // the text or in the value of an entity that the text references.
        CrowdedTag,
        // A reference to a parameter entity, whose text the reader would
        // read as declarations.
        ParameterEntityReference,
        // Type declarations that declare more attributes than an element takes.
        AttributeDefinitions,
    };

    Stop stop = Stop::None;
    // Where the reading has to stop; the text's end for Stop::None.
    qsizetype end = 0;
    // The entity of Stop::ParameterEntityReference.
    QString parameterEntity;
    // At most what reading the text up to end produces, in characters.
    qint64 characters = 0;
};

// text is the document as the reader decodes it; crowdedTag is where its
// first crowded start tag is (MarkupScan), or -1.
Reading readingOf(QStringView text, qsizetype crowdedTag);

} // namespace EntityExpansion

} // namespace Velmora::Tarn::Kv

#endif
