#ifndef KVTOOL_LSP_XMLOUTLINE_H
#define KVTOOL_LSP_XMLOUTLINE_H

#include <QList>
#include <QString>

namespace Velmora::Tarn::KvTool::Lsp {

// An attribute of a start tag as written; offsets into the text.
struct OutlineAttribute
{
    QString name;
    int nameStart = 0;
    int nameEnd = 0;
    // Inside the quotes; both at nameEnd when the attribute has no value yet.
    int valueStart = 0;
    int valueEnd = 0;
    // As written, no reference decoded.
    QString value;
};

// An element as written: where its start tag, its content and its end tag
// stand, as offsets into the text.
struct OutlineElement
{
    // Empty for a "<" that no name follows yet.
    QString name;
    // The "<" of the start tag.
    int start = 0;
    int nameEnd = 0;
    // Past the start tag's ">", or where the tag breaks off.
    int tagEnd = 0;
    bool tagClosed = false;
    bool selfClosing = false;
    // The content lies between tagEnd and contentEnd; end is past the end tag,
    // or where the document or the enclosing element ends without one.
    int contentEnd = 0;
    int end = 0;
    // Where the end tag's name stands; both 0 without an end tag.
    int endNameStart = 0;
    int endNameEnd = 0;
    // Indices into the outline's elements; -1 for the root.
    int parent = -1;
    QList<int> children;
    QList<OutlineAttribute> attributes;

    const OutlineAttribute* attribute(const QString& attributeName) const;
    // The value of the attribute, empty without it.
    QString attributeValue(const QString& attributeName) const;
};

// The elements of an XML text as far as it can be read while an author types
// it: unclosed tags and quotes, end tags that close no element or several,
// stray "<", comments, CDATA sections, processing instructions and
// declarations. It knows where each element and attribute stands, for what
// the cursor is in; whether the document is well-formed is the library's to
// say.
class XmlOutline
{
public:
    explicit XmlOutline(const QString& text);

    const QString& text() const { return m_text; }
    const QList<OutlineElement>& elements() const { return m_elements; }
    const OutlineElement& element(int index) const { return m_elements.at(index); }

    // The innermost element whose start tag holds offset (past its "<" and
    // not past its ">"); -1 for none.
    int tagAt(int offset) const;
    // The innermost element whose content holds offset, outside every tag,
    // comment and other markup; -1 for none.
    int contentAt(int offset) const;
    // The element whose end tag's name holds offset; -1 for none.
    int endTagAt(int offset) const;
    // Whether offset stands inside a comment, CDATA section, processing
    // instruction or declaration.
    bool isInMarkup(int offset) const;
    // The text of the element's content, its child elements and markup left out, as written.
    QString contentText(int index) const;
    // The element's children named name.
    QList<int> childrenNamed(int index, const QString& name) const;
    // The root elements, in document order.
    QList<int> roots() const;

private:
    struct Span
    {
        int start;
        int end;
        // Whether it ends before the text does; one that does not holds the text's end too.
        bool closed;
    };

    void read();
    int readStartTag(int at, QList<int>& open);
    // The attribute whose name begins at next; next is moved past it.
    OutlineAttribute readAttribute(int& next) const;
    int skipSpace(int at) const;
    int readEndTag(int at, QList<int>& open);
    int skipMarkup(int at);
    void close(int index, int contentEnd, int end);

    QString m_text;
    QList<OutlineElement> m_elements;
    QList<Span> m_markup;
};

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
