#include "EntityExpansion.h"

#include "MarkupScan.h"
#include "ReaderLimits.h"

#include <QHash>
#include <QList>
#include <QSet>

#include <algorithm>
#include <vector>

namespace Velmora::Tarn::Kv::EntityExpansion {

namespace {

// Past any bound, and far from overflowing when a few are added.
constexpr qint64 Unbounded = qint64(1) << 56;
// Deeper nesting of entities in entities counts as past the bound.
constexpr int MaximumNesting = 64;

qint64 saturatingSum(qint64 a, qint64 b)
{
    return std::min(a + b, Unbounded);
}

qint64 saturatingProduct(qint64 a, qint64 b)
{
    return a <= 0 || b <= 0 ? 0 : (a > Unbounded / b ? Unbounded : a * b);
}

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

// What ends a name in a declaration or a reference. The reader ends names at
// more, but a name cut short here could miss a reference: a longer one only
// names nothing declared.
bool endsName(QChar c)
{
    return isSpace(c) || c == QLatin1Char('&') || c == QLatin1Char('%') || c == QLatin1Char(';')
           || c == QLatin1Char('<') || c == QLatin1Char('>') || c == QLatin1Char('"') || c == QLatin1Char('\'');
}

bool isPredefined(QStringView name)
{
    return name == u"amp" || name == u"lt" || name == u"gt" || name == u"quot" || name == u"apos";
}

QStringView nameAt(QStringView text, qsizetype at)
{
    qsizetype end = at;
    while (end < text.size() && !endsName(text.at(end)))
        ++end;
    return text.mid(at, end - at);
}

// The name of the reference "&name;" or "%name;" whose first character is at
// at; empty when there is none.
QStringView referenceAt(QStringView text, qsizetype at)
{
    const QStringView name = nameAt(text, at + 1);
    const qsizetype end = at + 1 + name.size();
    return !name.isEmpty() && end < text.size() && text.at(end) == QLatin1Char(';') ? name : QStringView();
}

// The characters that the reader takes into the digits of a character
// reference: digits and whatever it counts as a letter.
bool isCharacterReferenceUnit(QChar c)
{
    static const QStringView others(u"&#'\"<>[]()|=%/:;,-+*.?!");
    return c.unicode() >= 0x20 && !isSpace(c) && !others.contains(c) && c.unicode() != 0xfffe && c.unicode() != 0xffff;
}

// The character of a reference with these digits, as the reader resolves it;
// 0 when it refuses them.
char32_t characterOf(QStringView digits)
{
    bool ok = false;
    const uint code = digits.startsWith(QLatin1Char('x')) ? digits.mid(1).toString().toUInt(&ok, 16)
                                                          : digits.toString().toUInt(&ok, 10);
    ok = ok
         && (code == 0x9 || code == 0xa || code == 0xd || (code >= 0x20 && code <= 0xd7ff)
             || (code >= 0xe000 && code <= 0xfffd) || (code >= 0x10000 && code <= 0x10ffff));
    return ok ? code : 0;
}

// An entity's value as the reader keeps it: its character references
// replaced, so that an encoded "&" may start a reference where it is used.
QString withCharacterReferences(QStringView literal)
{
    QString value;
    qsizetype copied = 0;
    for (qsizetype at = literal.indexOf(u"&#"); at >= 0; at = literal.indexOf(u"&#", at + 2)) {
        qsizetype end = at + 2;
        while (end < literal.size() && isCharacterReferenceUnit(literal.at(end)))
            ++end;
        // The reader refuses a reference that this does not resolve.
        const char32_t character = end < literal.size() && literal.at(end) == QLatin1Char(';')
                                       ? characterOf(literal.mid(at + 2, end - at - 2))
                                       : 0;
        if (character == 0)
            continue;
        value += literal.mid(copied, at - copied).toString() + QString::fromUcs4(&character, 1);
        copied = end + 1;
    }
    return value + literal.mid(copied).toString();
}

bool isQuote(QChar c)
{
    return c == QLatin1Char('"') || c == QLatin1Char('\'');
}

// A place in the text of a document's type declarations, moved on in the
// steps that reading them takes, and the count of the work done: each
// character stepped over or searched through counts. Copies share the count.
class DeclarationCursor
{
public:
    DeclarationCursor(QStringView text, qint64& work)
        : m_text(text)
        , m_work(&work)
    {
    }

    qsizetype at() const { return m_at; }
    bool atEnd() const { return m_at >= m_text.size(); }
    QChar current() const { return m_text.at(m_at); }
    bool startsWith(QStringView what) const { return m_text.mid(m_at).startsWith(what); }
    // The name of the reference "&name;" or "%name;" that starts here; empty when there is none.
    QStringView reference() const { return referenceAt(m_text, m_at); }

    void moveTo(qsizetype at) { m_at = at; }
    // On by count characters, which were looked at already.
    void passOver(qsizetype count) { m_at += count; }
    // On by one character, looked at now.
    void step()
    {
        ++m_at;
        ++*m_work;
    }
    // Counts a look at the current character.
    QChar look()
    {
        ++*m_work;
        return current();
    }

    // Where what stands next, from from on; -1 when it stands nowhere there.
    qsizetype find(QStringView what, qsizetype from) const
    {
        const qsizetype found = m_text.indexOf(what, from);
        *m_work += (found < 0 ? m_text.size() : found) - from;
        return found;
    }

    // Just past the construct whose opening of openingSize characters starts
    // here, at the first close after it; the text's end when it never closes.
    void skipPast(QStringView close, qsizetype openingSize)
    {
        const qsizetype found = find(close, m_at + openingSize);
        m_at = found < 0 ? m_text.size() : found + close.size();
    }
    // From its opening quote, just past the literal.
    void skipLiteral()
    {
        m_at = literalEnd();
        ++*m_work;
    }
    // From the first character of a declaration's content, just past the
    // first ">" outside literals.
    void skipDeclaration()
    {
        while (!atEnd()) {
            const QChar c = current();
            if (c == QLatin1Char('>')) {
                passOver(1);
                return;
            }
            if (isQuote(c))
                skipLiteral();
            else
                step();
        }
    }
    // Up to end, over white space.
    void skipSpaces(qsizetype end)
    {
        while (m_at < end && isSpace(current()))
            step();
    }

    // The name that starts here, cut at end.
    QStringView name(qsizetype end) const { return nameAt(m_text.left(end), m_at); }
    // The text of the literal whose opening quote is here.
    QStringView literal() const { return m_text.mid(m_at + 1, std::max<qsizetype>(0, literalEnd() - m_at - 2)); }

private:
    // Just past the literal whose opening quote is here; the text's end when it never closes.
    qsizetype literalEnd() const
    {
        const qsizetype close = find(m_text.mid(m_at, 1), m_at + 1);
        return close < 0 ? m_text.size() : close + 1;
    }

    QStringView m_text;
    qint64* m_work;
    qsizetype m_at = 0;
};

// The declarations of every document type in a text, and where a reference
// to a parameter entity stands in one. Each "<!DOCTYPE" is read wherever it
// stands (Qt reads a second one, and one after the root element), and one in a
// comment only adds declarations that the reader never sees; an entity
// declared more than once counts with its largest value.
class DocumentTypes
{
public:
    struct AttributeList
    {
        qsizetype start;
        qsizetype end;
        int definitions;
    };

    explicit DocumentTypes(QStringView text)
        : m_budget(saturatingSum(saturatingProduct(16, text.size()), 1 << 20))
        , m_cursor(text, m_work)
    {
        const QStringView keyword(u"<!DOCTYPE");
        for (qsizetype at = m_cursor.find(keyword, 0); at >= 0 && !isOverBudget();
             at = m_cursor.find(keyword, at + 1)) {
            m_cursor.moveTo(at + keyword.size());
            readDocumentType();
        }
    }

    // Whether reading the declarations took more than a few passes over the
    // text, as only declarations made to overlap do.
    bool isOverBudget() const { return m_work > m_budget; }

    QHash<QStringView, QList<QStringView>> entities;
    QList<AttributeList> attributeLists;
    qsizetype parameterReference = -1;
    QStringView parameterEntity;

private:
    // From after "<!DOCTYPE": its name and external identifier, then its internal subset.
    void readDocumentType()
    {
        while (!m_cursor.atEnd()) {
            const QChar c = m_cursor.current();
            if (c == QLatin1Char('>'))
                return;
            if (c == QLatin1Char('[')) {
                m_cursor.passOver(1);
                readSubset();
                return;
            }
            if (isQuote(c))
                m_cursor.skipLiteral();
            else
                m_cursor.step();
        }
    }

    // The internal subset as the reader reads it: comments, processing
    // instructions, declarations and parameter entity references, up to its
    // "]". Whatever else stands there the reader refuses, so it is passed over.
    void readSubset()
    {
        while (!m_cursor.atEnd() && !isOverBudget()) {
            const QChar c = m_cursor.look();
            if (c == QLatin1Char(']'))
                return;
            if (m_cursor.startsWith(u"<!--")) {
                m_cursor.skipPast(u"-->", 4);
            } else if (m_cursor.startsWith(u"<?")) {
                m_cursor.skipPast(u"?>", 2);
            } else if (m_cursor.startsWith(u"<!")) {
                readDeclaration();
            } else {
                if (c == QLatin1Char('%'))
                    noteParameterReference();
                m_cursor.passOver(1);
            }
        }
    }

    // The first reference to a parameter entity counts.
    void noteParameterReference()
    {
        const QStringView name = m_cursor.reference();
        if (!name.isEmpty() && (parameterReference < 0 || m_cursor.at() < parameterReference)) {
            parameterReference = m_cursor.at();
            parameterEntity = name;
        }
    }

    // From its "<!" to just past its ">".
    void readDeclaration()
    {
        DeclarationCursor end = m_cursor;
        end.passOver(2);
        end.skipDeclaration();
        if (m_cursor.startsWith(u"<!ENTITY"))
            readEntity(m_cursor, end.at());
        else if (m_cursor.startsWith(u"<!ATTLIST"))
            readAttributeList(m_cursor, end.at());
        m_cursor = end;
    }

    // From "<!ENTITY" to the end of the declaration. Only a general entity
    // with a literal value expands to anything: an external one is never
    // read, and a parameter entity counts where it is referenced.
    void readEntity(DeclarationCursor entity, qsizetype end)
    {
        entity.passOver(8);
        entity.skipSpaces(end);
        const bool parameter = entity.at() < end && entity.current() == QLatin1Char('%');
        if (parameter) {
            entity.passOver(1);
            entity.skipSpaces(end);
        }
        const QStringView name = entity.name(end);
        entity.passOver(name.size());
        entity.skipSpaces(end);
        if (parameter || name.isEmpty() || entity.at() >= end || !isQuote(entity.current()))
            return;
        entities[name].append(entity.literal());
    }

    // From "<!ATTLIST" to the end of the declaration. The reader compares
    // each attribute a list declares with every one declared before: each
    // definition has a literal default or #REQUIRED or #IMPLIED.
    void readAttributeList(DeclarationCursor list, qsizetype end)
    {
        const qsizetype start = list.at();
        int definitions = 0;
        list.passOver(9);
        while (list.at() < end) {
            if (isQuote(list.current())) {
                ++definitions;
                list.skipLiteral();
                continue;
            }
            if (list.startsWith(u"#REQUIRED") || list.startsWith(u"#IMPLIED"))
                ++definitions;
            list.step();
        }
        attributeLists.append({start, end, definitions});
    }

    const qint64 m_budget;
    qint64 m_work = 0;
    DeclarationCursor m_cursor;
};

// What a reference to name in the document's text adds when it expands to
// characters. Never less than nothing: a reference that expands to less than
// itself (to a predefined entity, to an empty value) may stand where it is
// kept as written, in the document type's own text, which the reader hands
// on whole.
qint64 growthOf(QStringView name, qint64 characters)
{
    return std::max<qint64>(characters - name.size() - 2, 0);
}

// What a reference expands to, at most.
struct Expansion
{
    qint64 characters = 0;
    // Its "<": each may be an element that the declared defaults are added to.
    qint64 tags = 0;
    bool crowded = false;

    void takeLarger(const Expansion& other)
    {
        characters = std::max(characters, other.characters);
        tags = std::max(tags, other.tags);
        crowded = crowded || other.crowded;
    }
};

class Expansions
{
public:
    explicit Expansions(const DocumentTypes& types)
        : m_types(types)
    {
    }

    Expansion ofReference(QStringView name, int depth = 0)
    {
        if (isPredefined(name))
            return {1, 0, false};
        const auto declared = m_types.entities.constFind(name);
        // An entity that is not declared is the reader's error.
        if (declared == m_types.entities.cend())
            return {name.size() + 2, 0, false};
        const auto known = m_known.constFind(declared.key());
        if (known != m_known.cend())
            return *known;
        // A recursive entity is the reader's error; deep nesting is no honest file's.
        if (depth > MaximumNesting || m_open.contains(declared.key()))
            return {Unbounded, Unbounded, false};
        m_open.insert(declared.key());
        Expansion largest;
        for (const QStringView literal : *declared)
            largest.takeLarger(ofValue(withCharacterReferences(literal), depth + 1));
        m_open.remove(declared.key());
        m_known.insert(declared.key(), largest);
        return largest;
    }

private:
    // An entity's value where it is used: read as markup, its references expanded.
    Expansion ofValue(QStringView value, int depth)
    {
        MarkupScan scan;
        scan.scan(value);
        Expansion expansion{
            value.size(), std::count(value.cbegin(), value.cend(), QLatin1Char('<')), scan.crowdedTag() >= 0};
        for (qsizetype at = value.indexOf(QLatin1Char('&')); at >= 0; at = value.indexOf(QLatin1Char('&'), at + 1)) {
            const QStringView name = referenceAt(value, at);
            if (name.isEmpty())
                continue;
            const Expansion inner = ofReference(name, depth);
            // Within a value that is read, a reference is always replaced.
            expansion.characters = saturatingSum(expansion.characters - name.size() - 2, inner.characters);
            expansion.tags = saturatingSum(expansion.tags, inner.tags);
            expansion.crowded = expansion.crowded || inner.crowded;
        }
        return expansion;
    }

    const DocumentTypes& m_types;
    QHash<QStringView, Expansion> m_known;
    QSet<QStringView> m_open;
};

// A reference to a declared entity in the text.
struct Reference
{
    qsizetype at;
    qint64 growth;
    qint64 tags;
    bool crowded;
};

} // namespace

Reading readingOf(QStringView text, qsizetype crowdedTag)
{
    const DocumentTypes types(text);
    Expansions expansions(types);
    // Every reference wherever it stands: in a value it is only text, and counting it costs nothing there.
    std::vector<Reference> references;
    for (qsizetype at = text.indexOf(QLatin1Char('&')); at >= 0; at = text.indexOf(QLatin1Char('&'), at + 1)) {
        const QStringView name = referenceAt(text, at);
        if (name.isEmpty() || !types.entities.contains(name))
            continue;
        const Expansion expansion = expansions.ofReference(name);
        references.push_back({at, growthOf(name, expansion.characters), expansion.tags, expansion.crowded});
    }

    Reading reading;
    reading.end = text.size();
    const auto stopAt = [&reading](qsizetype at, Reading::Stop stop) {
        if (at >= 0 && at < reading.end) {
            reading.end = at;
            reading.stop = stop;
        }
    };
    stopAt(crowdedTag, Reading::Stop::CrowdedTag);
    const auto crowded = std::find_if(
        references.cbegin(), references.cend(), [](const Reference& r) { return r.crowded; });
    if (crowded != references.cend())
        stopAt(crowded->at, Reading::Stop::CrowdedTag);
    stopAt(types.parameterReference, Reading::Stop::ParameterEntityReference);
    QList<DocumentTypes::AttributeList> lists = types.attributeLists;
    std::sort(lists.begin(), lists.end(), [](const auto& a, const auto& b) { return a.start < b.start; });
    int definitions = 0;
    for (const auto& list : lists) {
        definitions += list.definitions;
        if (definitions > ReaderLimits::MaximumAttributes) {
            stopAt(list.start, Reading::Stop::AttributeDefinitions);
            break;
        }
    }
    if (reading.stop == Reading::Stop::ParameterEntityReference)
        reading.parameterEntity = types.parameterEntity.toString();

    // The text up to the end, every reference there expanded, and every
    // default declared before the end added to each element there.
    qint64 characters = reading.end;
    qint64 elements = std::count(text.cbegin(), text.cbegin() + reading.end, QLatin1Char('<'));
    for (const Reference& reference : references) {
        if (reference.at >= reading.end)
            break;
        characters = saturatingSum(characters, reference.growth);
        elements = saturatingSum(elements, reference.tags);
    }
    qint64 defaults = 0;
    // Lists made to overlap would have their references counted over and over.
    qint64 counted = 0;
    for (const auto& list : qAsConst(lists)) {
        if (list.start >= reading.end)
            break;
        qint64 listed = list.end - list.start;
        const auto first = std::lower_bound(references.cbegin(), references.cend(), list.start,
            [](const Reference& r, qsizetype at) { return r.at < at; });
        for (auto reference = first; reference != references.cend() && reference->at < list.end; ++reference) {
            listed = saturatingSum(listed, reference->growth);
            ++counted;
        }
        defaults = saturatingSum(defaults, std::max<qint64>(listed, 0));
    }
    const bool overlapping = types.isOverBudget() || counted > qint64(references.size()) + text.size();
    reading.characters = overlapping ? Unbounded : saturatingSum(characters, saturatingProduct(elements, defaults));
    return reading;
}

} // namespace Velmora::Tarn::Kv::EntityExpansion
