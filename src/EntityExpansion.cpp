#include "EntityExpansion.h"

#include <QCoreApplication>
#include <QHash>
#include <QIODevice>

#include <algorithm>

namespace Velmora::Tarn::Kv::EntityExpansion {

namespace {

// Past any bound, and far from overflowing when a few are added.
constexpr qint64 Unbounded = qint64(1) << 56;
// Deeper nesting of entities in entities counts as past the bound.
constexpr int MaximumNesting = 64;

qint64 sum(qint64 a, qint64 b)
{
    return std::min(a + b, Unbounded);
}

qint64 product(qint64 a, qint64 b)
{
    return a == 0 || b == 0 ? 0 : (a > Unbounded / b ? Unbounded : a * b);
}

// The document as code units: the file's own width and byte order, as the
// stream reader detects them; bytes of an 8-bit encoding stand for themselves.
// The markup that matters here is ASCII in every encoding the reader knows.
class Units
{
public:
    explicit Units(QIODevice& file)
        : m_file(file)
    {
        const QByteArray head = file.peek(4);
        const auto byte = [&head](int i) { return i < head.size() ? static_cast<unsigned char>(head.at(i)) : 0x100; };
        if ((byte(0) == 0xFF && byte(1) == 0xFE && byte(2) == 0 && byte(3) == 0)
            || (byte(0) == '<' && byte(1) == 0 && byte(2) == 0 && byte(3) == 0)) {
            m_width = 4;
        } else if ((byte(0) == 0 && byte(1) == 0 && byte(2) == 0xFE && byte(3) == 0xFF)
                   || (byte(0) == 0 && byte(1) == 0 && byte(2) == 0 && byte(3) == '<')) {
            m_width = 4;
            m_bigEndian = true;
        } else if ((byte(0) == 0xFF && byte(1) == 0xFE) || (byte(0) == '<' && byte(1) == 0)) {
            m_width = 2;
        } else if ((byte(0) == 0xFE && byte(1) == 0xFF) || (byte(0) == 0 && byte(1) == '<')) {
            m_width = 2;
            m_bigEndian = true;
        }
    }

    // The rest of the file, one QChar a unit; units beyond 16 bits as U+FFFD.
    QString readRest()
    {
        QString text;
        QChar unit;
        while (next(unit))
            text.append(unit);
        return text;
    }

    bool next(QChar& unit)
    {
        if (m_at + m_width > m_chunk.size()) {
            m_chunk = m_chunk.mid(m_at) + m_file.read(ChunkSize);
            m_at = 0;
            if (m_chunk.size() < m_width)
                return false;
        }
        quint32 value = 0;
        for (int i = 0; i < m_width; ++i) {
            const int index = m_bigEndian ? i : m_width - 1 - i;
            value = (value << 8) | static_cast<unsigned char>(m_chunk.at(m_at + index));
        }
        m_at += m_width;
        unit = value > 0xFFFF ? QChar(QChar::ReplacementCharacter) : QChar(static_cast<ushort>(value));
        return true;
    }

private:
    // Small: the usual document needs only its first few lines looked at.
    static constexpr qint64 ChunkSize = 1 << 12;

    QIODevice& m_file;
    int m_width = 1;
    bool m_bigEndian = false;
    QByteArray m_chunk;
    int m_at = 0;
};

// Reads the prolog up to its document type declaration: true with text
// holding the rest of the document from "<!DOCTYPE" on, false when the first
// element (or the end) comes first. Comments and processing instructions are
// passed over, so that no markup in them hides or fakes a declaration.
bool findDoctype(Units& units, QString& text)
{
    static const QString doctype = QStringLiteral("<!DOCTYPE");
    QString markup;
    QChar unit;
    while (units.next(unit)) {
        if (markup.isEmpty() && unit != QLatin1Char('<'))
            continue;
        markup.append(unit);
        if (markup == QLatin1String("<!--") || markup == QLatin1String("<?")) {
            const QString end = markup.size() == 2 ? QStringLiteral("?>") : QStringLiteral("-->");
            QString tail;
            while (units.next(unit) && !(tail.append(unit), tail.endsWith(end))) {
                if (tail.size() > 3)
                    tail.remove(0, 1);
            }
            markup.clear();
        } else if (markup == doctype) {
            text = markup + units.readRest();
            return true;
        } else if (!doctype.startsWith(markup) && !QStringLiteral("<!--").startsWith(markup)
                   && markup != QLatin1String("<?")) {
            return false;
        }
    }
    return false;
}

bool isNameCharacter(QChar c)
{
    return c.unicode() >= 0x80 || c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char(':')
           || c == QLatin1Char('.') || c == QLatin1Char('-');
}

bool isPredefined(const QString& name)
{
    return name == QLatin1String("amp") || name == QLatin1String("lt") || name == QLatin1String("gt")
           || name == QLatin1String("quot") || name == QLatin1String("apos");
}

// Calls reference(name, size) for each general entity reference "&name;" of
// text from begin to end, size being the length of the reference as written;
// character references ("&#...;") expand to no more than they are written as.
template<typename Reference>
void forEachReference(const QString& text, int begin, int end, Reference&& reference)
{
    for (int at = text.indexOf(QLatin1Char('&'), begin); at >= 0 && at < end;
         at = text.indexOf(QLatin1Char('&'), at + 1)) {
        int stop = at + 1;
        while (stop < end && isNameCharacter(text.at(stop)))
            ++stop;
        if (stop > at + 1 && stop < end && text.at(stop) == QLatin1Char(';'))
            reference(text.mid(at + 1, stop - at - 1), stop - at + 1);
    }
}

// The index just past the end of the declaration or literal that starts at
// begin: the first close outside quotes; -1 when there is none.
int endOfMarkup(const QString& text, int begin, QChar close)
{
    QChar quote;
    for (int at = begin; at < text.size(); ++at) {
        const QChar c = text.at(at);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == close) {
            return at + 1;
        }
    }
    return -1;
}

// An entity's value with its character references replaced, as the reader
// replaces them where the entity is declared: an encoded "&" may then start
// a reference where the entity is used.
QString withCharacterReferences(const QString& value)
{
    QString replaced;
    int copied = 0;
    for (int at = value.indexOf(QLatin1String("&#")); at >= 0; at = value.indexOf(QLatin1String("&#"), at + 1)) {
        // Looked for nearby only, so that many a broken reference costs no rescan.
        const int length = value.mid(at, 12).indexOf(QLatin1Char(';'));
        if (length < 0)
            continue;
        const int end = at + length;
        const bool hex = value.at(at + 2) == QLatin1Char('x');
        bool ok = false;
        const uint code = value.mid(at + (hex ? 3 : 2), end - at - (hex ? 3 : 2)).toUInt(&ok, hex ? 16 : 10);
        if (!ok)
            continue;
        replaced += value.mid(copied, at - copied);
        replaced += code > 0xFFFF ? QChar(QChar::ReplacementCharacter) : QChar(static_cast<ushort>(code));
        copied = end + 1;
        at = end;
    }
    return copied == 0 ? value : replaced + value.mid(copied);
}

struct Subset
{
    // The literal values of the general entities, by name.
    QHash<QString, QString> entities;
    // The extents of the attribute list declarations, whose defaults the
    // reader adds to every element they name.
    QList<QPair<int, int>> attributeLists;
    // Parameter entities could build declarations that this reading misses.
    bool declaresParameterEntity = false;
    // Where the document after the declaration starts; -1 when it never ends.
    int end = -1;
};

Subset readSubset(const QString& text)
{
    Subset subset;
    const int open = endOfMarkup(text, 0, QLatin1Char('['));
    const int close = endOfMarkup(text, 0, QLatin1Char('>'));
    if (open < 0 || (close >= 0 && close < open)) {
        subset.end = close;
        return subset;
    }
    int at = open;
    while (at >= 0 && at < text.size()) {
        const QChar c = text.at(at);
        if (c == QLatin1Char(']')) {
            subset.end = endOfMarkup(text, at, QLatin1Char('>'));
            return subset;
        }
        if (c == QLatin1Char('%')) {
            subset.declaresParameterEntity = true;
            return subset;
        }
        if (c != QLatin1Char('<')) {
            ++at;
            continue;
        }
        if (text.mid(at, 4) == QLatin1String("<!--")) {
            const int end = text.indexOf(QLatin1String("-->"), at + 4);
            at = end < 0 ? -1 : end + 3;
            continue;
        }
        const int end = endOfMarkup(text, at, QLatin1Char('>'));
        if (end < 0)
            break;
        const QStringList words = text.mid(at, end - at - 1).simplified().split(QLatin1Char(' '));
        if (words.constFirst() == QLatin1String("<!ENTITY") && words.size() > 2) {
            if (words.at(1) == QLatin1String("%")) {
                subset.declaresParameterEntity = true;
                return subset;
            }
            // The first declaration of a name counts; an external one is never read.
            const bool external = words.at(2) == QLatin1String("SYSTEM") || words.at(2) == QLatin1String("PUBLIC");
            int quote = at;
            while (quote < end && text.at(quote) != QLatin1Char('"') && text.at(quote) != QLatin1Char('\''))
                ++quote;
            const int valueEnd = quote < end ? text.indexOf(text.at(quote), quote + 1) : -1;
            if (!subset.entities.contains(words.at(1)))
                subset.entities.insert(words.at(1),
                    external || valueEnd < 0 ? QString()
                                             : withCharacterReferences(text.mid(quote + 1, valueEnd - quote - 1)));
        } else if (words.constFirst() == QLatin1String("<!ATTLIST")) {
            subset.attributeLists.append({at, end});
        }
        at = end;
    }
    // Never closed: the reader fails it, after what it reads of the subset.
    subset.end = text.size();
    return subset;
}

// What the entities of a subset expand to, in characters, at most.
class Lengths
{
public:
    explicit Lengths(const Subset& subset)
        : m_subset(subset)
    {
        for (auto entity = subset.entities.cbegin(); entity != subset.entities.cend(); ++entity)
            m_largest = std::max(m_largest, length(entity.key(), 0));
    }

    // One reference to name; a name that is not declared (or not recognised
    // in this encoding) counts as the largest entity.
    qint64 ofReference(const QString& name, int depth = 0)
    {
        if (isPredefined(name))
            return 1;
        return m_subset.entities.contains(name) ? length(name, depth) : m_largest;
    }

    // Text from begin to end with its references expanded.
    qint64 ofText(const QString& text, int begin, int end, int depth = 0)
    {
        qint64 total = end - begin;
        forEachReference(text, begin, end,
            [&](const QString& name, int size) { total = sum(total - size, ofReference(name, depth)); });
        return total;
    }

private:
    qint64 length(const QString& name, int depth)
    {
        const auto known = m_lengths.constFind(name);
        if (known != m_lengths.cend())
            return *known;
        // A recursive entity is the reader's error; deep nesting is no honest file's.
        if (depth > MaximumNesting || m_open.contains(name))
            return Unbounded;
        m_open.insert(name, true);
        const QString value = m_subset.entities.value(name);
        const qint64 total = ofText(value, 0, value.size(), depth + 1);
        m_open.remove(name);
        m_lengths.insert(name, total);
        return total;
    }

    const Subset& m_subset;
    QHash<QString, qint64> m_lengths;
    QHash<QString, bool> m_open;
    qint64 m_largest = 0;
};

qint64 expandedLength(const QString& text)
{
    const Subset subset = readSubset(text);
    if (subset.declaresParameterEntity)
        return Unbounded;
    // A declaration that never closes is the reader's error, after the subset.
    const int body = subset.end < 0 ? text.size() : subset.end;
    Lengths lengths(subset);
    qint64 perElement = 0;
    for (const auto& list : subset.attributeLists)
        perElement = sum(perElement, lengths.ofText(text, list.first, list.second));
    const qint64 elements = text.count(QLatin1Char('<'));
    return sum(lengths.ofText(text, body, text.size()), product(elements, perElement));
}

} // namespace

QString errorText()
{
    return QCoreApplication::translate(
        "QXmlStream", "Entities expand to more characters than the document's expansion limit.");
}

bool isWithinBound(QIODevice& file)
{
    const qint64 bound = std::max(FloorCharacters, product(file.size(), CharactersPerFileByte));
    Units units(file);
    QString text;
    const bool declared = findDoctype(units, text);
    file.seek(0);
    return !declared || expandedLength(text) <= bound;
}

} // namespace Velmora::Tarn::Kv::EntityExpansion
