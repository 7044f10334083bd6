#ifndef KVTOOL_LSP_CURSORCONTEXT_H
#define KVTOOL_LSP_CURSORCONTEXT_H

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool::Lsp {

class XmlOutline;

// What the cursor stands in, for completion, hover and navigation.
struct CursorContext
{
    enum Kind {
        Nowhere,        // in a comment or other markup, an end tag, or outside every element
        ElementName,    // the name of a start tag, or just past its "<"
        AttributeName,  // an attribute's name in a start tag, or a blank between attributes
        AttributeValue, // between an attribute's quotes
        Content         // the text of an element
    };
    Kind kind = Nowhere;
    // The element whose tag or content it is in; -1 for none.
    int element = -1;
    // The names of the element's ancestors, the root first, and the element's own last.
    QStringList path;
    // For AttributeName and AttributeValue, the attribute's name.
    QString attribute;
    // The word that the cursor is in or just behind: a name, or a value whole.
    int tokenStart = 0;
    int tokenEnd = 0;

    // The element's parent's name: the element the cursor's element stands in; empty at the root.
    QString parentName() const { return path.size() >= 2 ? path.at(path.size() - 2) : QString(); }
    QString elementName() const { return path.isEmpty() ? QString() : path.last(); }
};

CursorContext contextAt(const XmlOutline& outline, int offset);

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
