#ifndef KVTOOL_XMLTOKENS_H
#define KVTOOL_XMLTOKENS_H

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Where the parts of an XML tag stand in a document's text, once the
// library's reader has read the document and told where the tag begins: for
// the range under a finding and the characters that its fix changes. Only
// the tags at such places are looked at, not the document as a whole.
namespace Velmora::Tarn::KvTool::XmlTokens {

// Characters [begin, end) of a text; begin -1 for none.
struct Range
{
    int begin = -1;
    int end = -1;

    bool isValid() const { return begin >= 0; }
};

struct Attribute
{
    QString name;
    Range nameRange;
    // Inside its quotes.
    Range valueRange;
    // From its name through its closing quote.
    Range whole;
};

struct StartTag
{
    // The element's name, after the "<".
    Range name;
    QList<Attribute> attributes;
    // Just past its ">".
    int end = -1;
    // Written as "<name/>", with no content and no end tag.
    bool isEmptyElement = false;

    const Attribute* attribute(QStringView name) const;
};

// The start tag whose "<" stands at index of text; none when none does there.
std::optional<StartTag> startTagAt(const QString& text, int index);

// The name in the end tag that closes the element of tag, which begins at
// index; none for an empty element, or when no end tag closes it.
Range endTagName(const QString& text, const StartTag& tag);

// The text that begins at index: up to the next markup, or a CDATA section whole.
Range textAt(const QString& text, int index);

} // namespace Velmora::Tarn::KvTool::XmlTokens

#endif
