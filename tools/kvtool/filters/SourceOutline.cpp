#include "filters/SourceOutline.h"

#include "PlacedXmlReader.h"
#include "template/MapFormat.h"
#include "template/TemplateFormat.h"

#include <QHash>
#include <QXmlStreamReader>

#include <algorithm>
#include <limits>

namespace Velmora::Tarn::KvTool {

namespace {

const QString CommentMarker = QStringLiteral("kvtool:");

// The marker's bytes in UTF-8, UTF-16LE and UTF-16BE, the encodings that XML readers take without a declaration.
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

// An element being read, and how many children of each name it had so far.
struct OpenElement
{
    int index;
    QHash<QString, int> children;
};

QString step(const QXmlStreamReader& reader, int number)
{
    const QXmlStreamAttributes attributes = reader.attributes();
    for (const QLatin1String& naming : NamingAttributes) {
        if (attributes.hasAttribute(naming)) {
            return reader.qualifiedName().toString()
                   + QStringLiteral("[@%1=\"%2\"]").arg(naming, attributes.value(naming).toString());
        }
    }
    return reader.qualifiedName().toString() + QStringLiteral("[%1]").arg(number);
}

QString tagText(const QXmlStreamReader& reader)
{
    QString text = reader.qualifiedName().toString();
    for (const QXmlStreamAttribute& attribute : reader.attributes())
        text += QStringLiteral(" %1=\"%2\"").arg(attribute.qualifiedName().toString(), attribute.value().toString());
    return text;
}

// Just past the token read last.
SourcePlace pastToken(const QXmlStreamReader& reader)
{
    return {reader.lineNumber(), reader.columnNumber() + 1};
}

// A comment on one line begins as far before its end as it is long; one
// over several lines where the reader places it.
SourcePlace commentStart(const QXmlStreamReader& reader, const SourcePlace& placed)
{
    const QString comment = reader.text().toString();
    if (comment.contains(QLatin1Char('\n')))
        return placed;
    const SourcePlace end = pastToken(reader);
    return {end.line, end.column - (comment.size() + int(sizeof("<!---->")) - 1)};
}

class Outliner
{
public:
    explicit Outliner(const QByteArray& bytes)
        : m_reader(bytes)
        , m_placed(m_reader)
    {
    }

    SourceOutline read()
    {
        while (!m_reader.atEnd()) {
            switch (m_placed.readNext()) {
            case QXmlStreamReader::StartElement:
                startElement();
                break;
            case QXmlStreamReader::EndElement:
                endElement(pastToken(m_reader));
                break;
            case QXmlStreamReader::Characters:
                if (!m_reader.isWhitespace())
                    m_outline.tokens.append({place(), m_reader.text().toString()});
                break;
            case QXmlStreamReader::Comment:
                comment();
                break;
            default:
                break;
            }
        }
        // What breaks off holds the rest of the file.
        const SourcePlace end{std::numeric_limits<qint64>::max(), 0};
        while (!m_open.isEmpty())
            endElement(end);
        for (KvToolComment& pending : m_pending)
            pending.element = -1;
        m_outline.comments += m_pending;
        return m_outline;
    }

private:
    SourcePlace place() const { return {m_placed.place().line, m_placed.place().column}; }

    void startElement()
    {
        const int number = m_open.isEmpty() ? 1 : ++m_open.last().children[m_reader.qualifiedName().toString()];
        const QString path = m_open.isEmpty() ? QString() : m_outline.elements.at(m_open.last().index).path;
        const int index = m_outline.elements.size();
        m_outline.elements.append(
            {place(), {}, path.isEmpty() ? step(m_reader, number) : path + QLatin1Char('/') + step(m_reader, number)});
        m_outline.tokens.append({place(), tagText(m_reader)});
        m_open.append(OpenElement{index, {}});
        for (KvToolComment& pending : m_pending)
            pending.element = index;
        m_outline.comments += m_pending;
        m_pending.clear();
    }

    void endElement(const SourcePlace& end)
    {
        m_outline.elements[m_open.takeLast().index].end = end;
        // A comment before an end tag stands before no element.
        m_outline.comments += m_pending;
        m_pending.clear();
    }

    void comment()
    {
        const QString text = m_reader.text().toString().trimmed();
        if (text.startsWith(CommentMarker))
            m_pending.append({commentStart(m_reader, place()), text.mid(CommentMarker.size()).trimmed(), -1});
    }

    QXmlStreamReader m_reader;
    Kv::PlacedXmlReader m_placed;
    SourceOutline m_outline;
    QList<OpenElement> m_open;
    QList<KvToolComment> m_pending;
};

} // namespace

const OutlinedElement* SourceOutline::elementAt(const SourcePlace& place) const
{
    // The last one to begin at or before place and to end after it: elements
    // nest, so it is the innermost.
    const OutlinedElement* innermost = nullptr;
    for (const OutlinedElement& element : elements) {
        if (place < element.start)
            break;
        if (place < element.end)
            innermost = &element;
    }
    return innermost;
}

const OutlinedToken* SourceOutline::tokenAt(const SourcePlace& place) const
{
    const auto after = std::upper_bound(tokens.cbegin(), tokens.cend(), place,
        [](const SourcePlace& wanted, const OutlinedToken& token) { return wanted < token.start; });
    return after == tokens.cbegin() ? nullptr : &*(after - 1);
}

bool mayHoldKvToolComments(const QByteArray& bytes)
{
    static const QList<QByteArray> markers = encodedMarkers();
    return std::any_of(
        markers.cbegin(), markers.cend(), [&](const QByteArray& marker) { return bytes.contains(marker); });
}

SourceOutline outlineOf(const QByteArray& bytes)
{
    return Outliner(bytes).read();
}

} // namespace Velmora::Tarn::KvTool
