/*
 * Keeps the client's open documents by URI and mirrors each local one into SourceText, so that
 * readers there get the edited text. open, change and close each update the table and then bring
 * SourceText in line through hold or release. The free functions translate between URIs and paths
 * and determine a document's kind.
 */
#include "lsp/Documents.h"

#include "input/SourceText.h"

#include "action/ActionFileFormat.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace Velmora::Tarn::KvTool::Lsp {

namespace {

// The language ids that name the kinds, for clients that give them by their own file types.
const QString TemplateLanguage = QStringLiteral("tcmd");
const QString ActionsLanguage = QStringLiteral("tqrb");
const QString MapLanguage = QStringLiteral("tarnkv-map");

} // namespace

// The name outranks the language id: a file with the template extension is a template even when
// the client calls it tqrb. The comparisons are case-sensitive, and a map must match by its whole
// name.
DocumentKind kindOf(const QString& path, const QString& languageId)
{
    const QString name = QFileInfo(path).fileName();
    if (name.endsWith(Kv::TemplateFormat::FileExtension))
        return DocumentKind::Template;
    if (name.endsWith(Kv::ActionFileFormat::FileExtension))
        return DocumentKind::Actions;
    if (name == Kv::MapFormat::MapFileName)
        return DocumentKind::Map;
    if (languageId == TemplateLanguage)
        return DocumentKind::Template;
    if (languageId == ActionsLanguage)
        return DocumentKind::Actions;
    if (languageId == MapLanguage)
        return DocumentKind::Map;
    return DocumentKind::Other;
}

QString pathOf(const QString& uri)
{
    const QUrl url(uri);
    if (!url.isValid() || !url.isLocalFile())
        return QString();
    const QString path = url.toLocalFile();
    if (path.isEmpty() || !QFileInfo(path).isAbsolute())
        return QString();
    // Cleaning gives two spellings of a file one path, which findPath compares as text: /a/b/../c
    // becomes /a/c.
    return QDir::cleanPath(path);
}

QString uriOf(const QString& path)
{
    return QString::fromLatin1(QUrl::fromLocalFile(path).toEncoded());
}

Documents::~Documents()
{
    for (const Document& document : qAsConst(m_documents)) {
        if (!document.path.isEmpty())
            SourceText::release(document.path);
    }
}

// Called after every change of text, as SourceText is given the UTF-8 bytes of that moment.
void Documents::hold(const Document& document) const
{
    if (!document.path.isEmpty())
        SourceText::hold(document.path, document.text.text().toUtf8());
}

void Documents::open(const QString& uri, const QString& languageId, int version, const QString& text)
{
    // Opening a URI again replaces its document; for a URI not yet open this does nothing.
    close(uri);
    Document document;
    document.uri = uri;
    document.path = pathOf(uri);
    // Without a local path the URI's own path still gives a name to judge by: untitled:x.tcmd
    // yields x.tcmd.
    document.kind = kindOf(document.path.isEmpty() ? QUrl(uri).path() : document.path, languageId);
    document.version = version;
    document.text.setText(text);
    hold(document);
    m_documents.insert(uri, document);
}

bool Documents::change(const QString& uri, int version, const QJsonArray& changes)
{
    const auto found = m_documents.find(uri);
    if (found == m_documents.end())
        return false;
    // The changes are applied to a copy, so a malformed one midway can return without leaving the
    // document half edited.
    TextDocument text = found->text;
    for (const QJsonValue& change : changes) {
        const QJsonValue newText = change[QStringLiteral("text")];
        if (!newText.isString())
            return false;
        const QJsonValue range = change[QStringLiteral("range")];
        if (range.isUndefined()) {
            text.setText(newText.toString());
            continue;
        }
        const std::optional<Range> replaced = rangeFrom(range);
        if (!replaced)
            return false;
        // The range counts in the text as the earlier changes of this call left it, so the order
        // must be kept.
        text.replace(*replaced, newText.toString());
    }
    found->text = text;
    found->version = version;
    hold(*found);
    return true;
}

void Documents::close(const QString& uri)
{
    const auto found = m_documents.constFind(uri);
    if (found == m_documents.cend())
        return;
    // Copied before the erase, which ends the life of the document that found points to.
    const QString path = found->path;
    m_documents.erase(found);
    // A document without a path was never held, so there is nothing to release. The search below
    // must follow the erase, or it could find the closed document itself.
    if (path.isEmpty())
        return;
    // Two URIs may name one file: the text of the one still open counts.
    if (const Document* other = findPath(path))
        hold(*other);
    else
        SourceText::release(path);
}

// The pointer leads into the table, so it must not be kept across an open or close.
const Document* Documents::find(const QString& uri) const
{
    const auto found = m_documents.constFind(uri);
    return found == m_documents.cend() ? nullptr : &*found;
}

// Expects a path that is not empty, since an empty one would match a document that is no local
// file. When several URIs name the file, which one is returned is not fixed.
const Document* Documents::findPath(const QString& path) const
{
    for (const Document& document : m_documents) {
        if (document.path == path)
            return &document;
    }
    return nullptr;
}

// The order is that of the hash, so callers can't rely on it.
QList<const Document*> Documents::all() const
{
    QList<const Document*> documents;
    for (const Document& document : m_documents)
        documents.append(&document);
    return documents;
}

} // namespace Velmora::Tarn::KvTool::Lsp
