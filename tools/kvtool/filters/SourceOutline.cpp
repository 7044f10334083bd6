#include "filters/SourceOutline.h"

#include "template/MapFormat.h"
#include "template/TemplateFormat.h"
#include "xml/PlacedXmlReader.h"

#include <QXmlStreamReader>

#include <algorithm>
#include <iterator>
#include <limits>

namespace Velmora::Tarn::KvTool {

namespace {

const QString CommentMarker = QStringLiteral("kvtool:");

// The marker's bytes in UTF-8, UTF-16LE and UTF-16BE, the encodings that XML
// readers take without a declaration.
QList<QByteArray> encodedMarkers()
{
    const QByteArray utf8 = CommentMarker.toUtf8();
    QByteArray littleEndian;
    QByteArray bigEndian;
    for (const char c : utf8) {
        littleEndian += QByteArray(1, c) + '\0';
        bigEndian += QByteArray(1, '\0') + c;
    }
    return {utf8, littleEndian, bigEndian};
}

// The attributes that name an element in the formats, the first one found
// naming it in its path.
const QLatin1String NamingAttributes[] = {Kv::TemplateFormat::NameAttribute, Kv::MapFormat::KeyAttribute};

// An element being read: what names it in paths (its name, and the value of
// the attribute that names it, or its number), how many children of each
// name it had so far, and the comments before it, which end where it ends.
struct OpenElement
{
    QString name;
    int naming = -1;
    QString key;
    int number = 1;
    QList<QPair<QString, int>> children;
    QList<int> comments;

    QString step() const
    {
        if (naming < 0)
            return name + QStringLiteral("[%1]").arg(number);
        return name + QStringLiteral("[@%1=\"%2\"]").arg(NamingAttributes[naming], key);
    }
};

QString tagText(const QXmlStreamReader& reader)
{
    QString text = reader.qualifiedName().toString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        text += QStringLiteral(" %1=\"%2\"").arg(attribute.qualifiedName().toString(), attribute.value().toString());
    return text;
}

int nextNumber(QList<QPair<QString, int>>& children, const QString& name)
{
    for (QPair<QString, int>& child : children) {
        if (child.first == name)
            return ++child.second;
    }
    children.append({name, 1});
    return 1;
}

class Outliner
{
public:
    Outliner(const QByteArray& bytes, QList<SourcePlace> places)
        : m_reader(bytes)
        , m_placed(m_reader)
        , m_places(std::move(places))
        , m_comments(mayHoldKvToolComments(bytes))
    {
        std::sort(m_places.begin(), m_places.end());
    }

    SourceOutline read()
    {
        while (!m_reader.atEnd() && (m_comments || m_next < m_places.size()))
            readToken();
        // What breaks off holds the rest of the file.
        while (!m_open.isEmpty())
            endElement({std::numeric_limits<qint64>::max(), 0});
        m_outline.comments += m_pending;
        return m_outline;
    }

private:
    void readToken()
    {
        const QXmlStreamReader::TokenType token = m_placed.readNext();
        const SourcePlace start{m_placed.place().line, m_placed.place().column};
        // Just past the token; a text's reader has taken the "<" after it already.
        const SourcePlace end{
            m_reader.lineNumber(), m_reader.columnNumber() + (token == QXmlStreamReader::Characters ? 0 : 1)};
        switch (token) {
        case QXmlStreamReader::StartElement:
            startElement(start);
            if (isWanted(end))
                resolve(end, tagText(m_reader));
            break;
        case QXmlStreamReader::EndElement:
            if (isWanted(end))
                resolve(end, QLatin1Char('/') + m_reader.qualifiedName().toString());
            endElement(end);
            break;
        case QXmlStreamReader::Characters:
            if (!m_reader.isWhitespace() && isWanted(end))
                resolve(end, m_reader.text().toString());
            break;
        case QXmlStreamReader::Comment:
            comment(start, end);
            break;
        default:
            break;
        }
    }

    // Whether a place whose context is still missing lies before end.
    bool isWanted(const SourcePlace& end) const { return m_next < m_places.size() && m_places.at(m_next) < end; }

    // The contexts of the places before end, which are in the token read last.
    void resolve(const SourcePlace& end, const QString& token)
    {
        const QString path = this->path();
        for (; m_next < m_places.size() && m_places.at(m_next) < end; ++m_next)
            m_outline.contexts[m_places.at(m_next)] = {path, token};
    }

    QString path() const
    {
        QStringList steps;
        for (const OpenElement& open : m_open)
            steps.append(open.step());
        return steps.join(QLatin1Char('/'));
    }

    void startElement(const SourcePlace& start)
    {
        OpenElement element;
        element.name = m_reader.qualifiedName().toString();
        element.number = m_open.isEmpty() ? 1 : nextNumber(m_open.last().children, element.name);
        const QXmlStreamAttributes attributes = m_reader.attributes();
        for (int naming = 0; naming < int(std::size(NamingAttributes)) && element.naming < 0; ++naming) {
            if (attributes.hasAttribute(NamingAttributes[naming])) {
                element.naming = naming;
                element.key = attributes.value(NamingAttributes[naming]).toString();
            }
        }
        for (KvToolComment& pending : m_pending) {
            pending.element = SourceExtent{start, start};
            element.comments.append(m_outline.comments.size());
            m_outline.comments.append(pending);
        }
        m_pending.clear();
        m_open.append(element);
    }

    void endElement(const SourcePlace& end)
    {
        for (const int index : m_open.takeLast().comments)
            m_outline.comments[index].element->end = end;
        // A comment before an end tag stands before no element.
        m_outline.comments += m_pending;
        m_pending.clear();
    }

    void comment(const SourcePlace& placed, const SourcePlace& end)
    {
        const QString text = m_reader.text().toString();
        if (!text.trimmed().startsWith(CommentMarker))
            return;
        // One on one line begins as far before its end as it is long; one
        // over several lines where the reader places it.
        const int length = text.size() + int(sizeof("<!---->")) - 1;
        const SourcePlace place = text.contains(QLatin1Char('\n')) ? placed
                                                                   : SourcePlace{end.line, end.column - length};
        m_pending.append({place, text.trimmed().mid(CommentMarker.size()).trimmed(), std::nullopt});
        m_outline.contexts[place] = {path(), text};
    }

    QXmlStreamReader m_reader;
    Kv::PlacedXmlReader m_placed;
    QList<SourcePlace> m_places;
    int m_next = 0;
    const bool m_comments;
    SourceOutline m_outline;
    QList<OpenElement> m_open;
    QList<KvToolComment> m_pending;
};

} // namespace

const PlaceContext* SourceOutline::contextOf(const SourcePlace& place) const
{
    const auto found = contexts.find(place);
    return found == contexts.end() ? nullptr : &found->second;
}

bool mayHoldKvToolComments(const QByteArray& bytes)
{
    static const QList<QByteArray> markers = encodedMarkers();
    return std::any_of(
        markers.cbegin(), markers.cend(), [&](const QByteArray& marker) { return bytes.contains(marker); });
}

SourceOutline outlineOf(const QByteArray& bytes, QList<SourcePlace> places)
{
    return Outliner(bytes, std::move(places)).read();
}

} // namespace Velmora::Tarn::KvTool
