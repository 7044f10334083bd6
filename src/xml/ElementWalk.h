#ifndef TARNKV_ELEMENTWALK_H
#define TARNKV_ELEMENTWALK_H

#include "PlacedXmlReader.h"

#include <QXmlStreamReader>

#include <type_traits>

namespace Velmora::Tarn::Kv {

// The walk of every reader of the library over the content of one element:
// token by token up to the element's end tag, acting on each child start
// element and passing over comments and processing instructions. Begun before
// the first token, it walks the whole document, whose one child is the root.
//
// At each child start element it calls child(), which is to read that child
// up to its own end tag or raise an error (ReaderError.h); a child() that
// returns bool may end the walk early by returning false. At each text it
// calls text(). The walk returns true at the element's end tag, false when it
// ended before: early, or at the end of the document or of the reading. A
// raised error ends the reading, so no walk goes past the first one.

namespace ElementWalkDetail {

struct PassOverText
{
    void operator()() const {}
};

template<typename Tokens, typename Child, typename Text>
bool walk(QXmlStreamReader& reader, Tokens& tokens, Child& child, Text& text)
{
    while (!reader.atEnd()) {
        switch (tokens.readNext()) {
        case QXmlStreamReader::StartElement:
            if constexpr (std::is_same_v<std::invoke_result_t<Child&>, bool>) {
                if (!child())
                    return false;
            } else {
                child();
            }
            break;
        case QXmlStreamReader::Characters:
            text();
            break;
        case QXmlStreamReader::EndElement:
            return true;
        default:
            break;
        }
    }
    return false;
}

} // namespace ElementWalkDetail

// Walks the child elements, passing over text.
template<typename Child>
bool walkChildren(QXmlStreamReader& reader, Child&& child)
{
    ElementWalkDetail::PassOverText text;
    return ElementWalkDetail::walk(reader, reader, child, text);
}

// The same through placed, so that child() can ask where its start tag begins.
template<typename Child>
bool walkChildren(PlacedXmlReader& placed, Child&& child)
{
    ElementWalkDetail::PassOverText text;
    return ElementWalkDetail::walk(placed.reader(), placed, child, text);
}

// Walks the child elements and the text between them.
template<typename Child, typename Text>
bool walkContent(QXmlStreamReader& reader, Child&& child, Text&& text)
{
    return ElementWalkDetail::walk(reader, reader, child, text);
}

// The same through placed, so that child() and text() can ask where their token begins.
template<typename Child, typename Text>
bool walkContent(PlacedXmlReader& placed, Child&& child, Text&& text)
{
    return ElementWalkDetail::walk(placed.reader(), placed, child, text);
}

} // namespace Velmora::Tarn::Kv

#endif
