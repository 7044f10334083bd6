#ifndef KVTOOL_LSP_DOCUMENTS_H
#define KVTOOL_LSP_DOCUMENTS_H

#include "lsp/TextDocument.h"

#include <QHash>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <optional>

namespace Velmora::Tarn::KvTool::Lsp {

// The kinds of file the server judges.
enum class DocumentKind {
    Other,
    Template, // .tcmd
    Actions,  // .tqrb
    Map       // a template directory's .map
};

// The kind of a file by its name; else by the language id that the client gives it.
DocumentKind kindOf(const QString& path, const QString& languageId);

// The local file that a URI names: clean and absolute; empty for any other URI.
QString pathOf(const QString& uri);
// The URI of a local file.
QString uriOf(const QString& path);

// A document the client has open.
struct Document
{
    // As the client wrote it, which the server answers with.
    QString uri;
    // Empty for a document that is no local file: the server holds it but judges nothing of it.
    QString path;
    DocumentKind kind = DocumentKind::Other;
    int version = 0;
    TextDocument text;
};

// The documents the client has open, each one's text held in SourceText as
// the file's text from the time it is opened to the time it is closed.
class Documents
{
public:
    Documents() = default;
    ~Documents();
    Documents(const Documents&) = delete;
    Documents& operator=(const Documents&) = delete;

    void open(const QString& uri, const QString& languageId, int version, const QString& text);
    // The changes of one didChange, in order: a change with a range replaces
    // it, one without replaces the whole text. False, with nothing changed,
    // when the document is not open or a change is not one of the protocol's.
    bool change(const QString& uri, int version, const QJsonArray& changes);
    void close(const QString& uri);

    // Null when the document is not open.
    const Document* find(const QString& uri) const;
    const Document* findPath(const QString& path) const;
    QList<const Document*> all() const;

private:
    void hold(const Document& document) const;

    QHash<QString, Document> m_documents;
};

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
