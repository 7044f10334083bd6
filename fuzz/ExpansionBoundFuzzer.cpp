// The document check of every reader against what Qt's reader produces. The
// fuzzer's bytes are not the document: they choose how one is built (entities
// and parameter entities, their values with references and character
// references, processing instructions and comments with quotes, attribute
// lists, references in text and attributes, crowded elements) and the
// encoding it is written in. A document that the check lets be read, whole or
// up to where it stops, must not produce more than the check counted, nor
// more than the expansion bound.
#include "FuzzSupport.h"
#include "support/ReaderOutput.h"

#include "file/RegularFile.h"
#include "xml/BoundedXmlInput.h"
#include "xml/DocumentCheck.h"
#include "xml/EntityExpansion.h"

#include <QFile>
#include <QXmlStreamReader>

#include <algorithm>

using namespace Velmora::Tarn::Kv;

namespace {

class Choices
{
public:
    Choices(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }

    bool more() const { return m_at < m_size; }
    int next(int count) { return m_at < m_size ? m_data[m_at++] % count : 0; }

    // A few of the bytes as they are, for what the choices do not build.
    QString bytes()
    {
        const int count = next(16);
        QString text;
        for (int i = 0; i < count && more(); ++i)
            text += QChar(m_data[m_at++]);
        return text;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_at = 0;
};

QString name(Choices& choices)
{
    static const char* const names[] = {"a", "b", "c", "big", "p", "q", "amp", "x:y"};
    return QString::fromLatin1(names[choices.next(8)]);
}

QString quote(Choices& choices)
{
    return choices.next(2) ? QStringLiteral("\"") : QStringLiteral("'");
}

// Text for a value or the content: runs of characters, references of every
// kind, markup and stray delimiters.
QString value(Choices& choices)
{
    static const char* const ampersands[] = {
        "&#38;", "&#0000000038;", "&#x26;", "&#x0x26;", "&#X26;", "&#x00000000026;"};
    static const char* const others[] = {"&#60;", "&#37;", "&#59;", "&#x10000;", "&amp;", "&lt;", "&#1114111;", "&#0;"};
    static const char* const markup[] = {"<e a='1'>", "</e>", "<e/>", "<e a=\"&a;\"/>", "<![CDATA[&a;]]>", "<!-- & -->",
        "<?pi & ?>", "\"", "'", ";", "&", "%", "]]>", "<!ENTITY a 'x'>"};
    QString text;
    for (int parts = choices.next(8) + 1; parts > 0; --parts) {
        switch (choices.next(8)) {
        case 0:
            text += QString((choices.next(16) + 1) * (choices.next(16) + 1) * 16, QLatin1Char('x'));
            break;
        case 1:
            text += QLatin1Char('&') + name(choices) + QLatin1Char(';');
            break;
        case 2:
            text += QString::fromLatin1(ampersands[choices.next(6)]) + name(choices) + QLatin1Char(';');
            break;
        case 3:
            text += QString::fromLatin1(others[choices.next(8)]);
            break;
        case 4:
            text += QLatin1Char('%') + name(choices) + QLatin1Char(';');
            break;
        case 5:
            text += QString::fromLatin1(markup[choices.next(14)]);
            break;
        case 6:
            text += choices.bytes();
            break;
        default:
            text += QStringLiteral("Größe·中");
            break;
        }
    }
    return text;
}

QString literal(Choices& choices)
{
    const QString mark = quote(choices);
    return mark + value(choices) + mark;
}

QString declaration(Choices& choices)
{
    switch (choices.next(12)) {
    case 0:
    case 1:
        return QStringLiteral("<!ENTITY %1 %2>").arg(name(choices), literal(choices));
    case 2:
        return QStringLiteral("<!ENTITY % %1 %2>").arg(name(choices), literal(choices));
    case 3:
        return QLatin1Char('%') + name(choices) + QLatin1Char(';');
    case 4:
        return QStringLiteral("<?pi %1 ]> ?>").arg(quote(choices));
    case 5:
        return QStringLiteral("<!-- %1 ]> <!ENTITY a 'y'> -->").arg(quote(choices));
    case 6: {
        QString list = QStringLiteral("<!ATTLIST %1").arg(choices.next(2) ? QStringLiteral("e") : QStringLiteral("r"));
        for (int definitions = choices.next(4) + 1; definitions > 0; --definitions)
            list += QStringLiteral(" d%1 CDATA %2").arg(definitions).arg(literal(choices));
        return list + QLatin1Char('>');
    }
    case 7:
        return QStringLiteral("<!ELEMENT e ANY>");
    case 8:
        return QStringLiteral("<!ENTITY %1 SYSTEM \"none\">").arg(name(choices));
    case 9:
        return QStringLiteral("<!NOTATION n SYSTEM 'u>'>");
    case 10:
        return QStringLiteral("<!DOCTYPE r [");
    default:
        return choices.bytes();
    }
}

QString content(Choices& choices)
{
    switch (choices.next(10)) {
    case 0:
        return (QLatin1Char('&') + name(choices) + QLatin1Char(';'))
            .repeated((choices.next(64) + 1) * (choices.next(64) + 1));
    case 1:
        return value(choices);
    case 2:
        return QStringLiteral("<e>%1</e>").arg(value(choices));
    case 3:
        return QStringLiteral("<e/>").repeated((choices.next(32) + 1) * (choices.next(32) + 1));
    case 4:
        return QStringLiteral("<e a=\"&%1;\"/>").arg(name(choices)).repeated(choices.next(64) + 1);
    case 5: {
        QString element = QStringLiteral("<e");
        for (int attributes = choices.next(256) * 2; attributes > 0; --attributes)
            element += QStringLiteral(" a%1=''").arg(attributes);
        return element + QStringLiteral("/>");
    }
    case 6:
        return QStringLiteral("<!DOCTYPE r [%1]>").arg(declaration(choices));
    case 7:
        return QStringLiteral("<!-- %1 -->").arg(value(choices));
    default:
        return choices.bytes();
    }
}

QByteArray utf16(const QString& text, bool bigEndian)
{
    QByteArray bytes;
    for (const QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xff);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

// UTF-7 with every character outside its direct ones in a base64 run of its
// own, markup included, or with markup left as it is.
QByteArray utf7(const QString& text, bool hideMarkup)
{
    const QByteArray direct = hideMarkup ? QByteArray("abcdefghijklmnopqrstuvwxyz0123456789 \n")
                                         : QByteArray("abcdefghijklmnopqrstuvwxyz0123456789 \n<>&;=/!?'\"[]%#");
    QByteArray bytes;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && direct.contains(char(c.unicode()))) {
            bytes += char(c.unicode());
        } else {
            const char unit[2] = {char(c.unicode() >> 8), char(c.unicode() & 0xff)};
            bytes += '+' + QByteArray(unit, 2).toBase64(QByteArray::OmitTrailingEquals) + '-';
        }
    }
    return bytes;
}

// The document, written in one of the encodings the reader knows, declared
// or told by its first bytes, or in one the declaration gets wrong.
QByteArray encoded(const QString& text, int encoding)
{
    const QString declared = QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>");
    switch (encoding) {
    case 0:
        return text.toUtf8();
    case 1:
        return "\xef\xbb\xbf" + text.toUtf8();
    case 2:
        return (declared.arg(QStringLiteral("UTF-8")) + text).toUtf8();
    case 3:
        return "\xff\xfe" + utf16(text, false);
    case 4:
        return "\xfe\xff" + utf16(declared.arg(QStringLiteral("UTF-16")) + text, true);
    case 5:
        return utf16(declared.arg(QStringLiteral("UTF-16LE")) + text, false);
    case 6:
        return utf16(text, true);
    case 7: {
        QByteArray bytes;
        for (const QChar c : text)
            bytes += QByteArray(1, char(c.unicode() & 0xff)) + QByteArray(3, '\0');
        return bytes;
    }
    case 8:
        return (declared.arg(QStringLiteral("ISO-8859-1")) + text).toLatin1();
    case 9:
        return declared.arg(QStringLiteral("UTF-7")).toLatin1() + utf7(text, true);
    case 10:
        return declared.arg(QStringLiteral("UTF-7")).toLatin1() + utf7(text, false);
    case 11:
        // Two names: Qt takes each in turn.
        return "<?xml version=\"1.0\" encoding=\"UTF-7\" encoding=\"UTF-8\"?>" + utf7(text, true);
    default:
        // A declaration that the bytes after it do not keep to.
        return (declared.arg(QStringLiteral("UTF-16")) + text).toUtf8();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Larger documents find nothing more and slow the fuzzer down.
    constexpr int LargestText = 1 << 16;
    Choices choices(data, size);
    const int encoding = choices.next(13);
    QString text = QStringLiteral("<!DOCTYPE r [");
    for (int declarations = choices.next(16); declarations > 0 && text.size() < LargestText; --declarations)
        text += declaration(choices);
    text += QStringLiteral("]>\n<r>");
    for (int items = 0; items < 32 && choices.more() && text.size() < LargestText; ++items)
        text += content(choices);
    text += QStringLiteral("</r>\n");
    const QByteArray document = encoded(text, encoding);

    const QString file = Fuzz::inputFile(
        "input.xml", reinterpret_cast<const uint8_t*>(document.constData()), static_cast<size_t>(document.size()));
    QFile device(file);
    Fuzz::require(openRegularFile(device).isEmpty(), "the input file opens");
    const DocumentCheck check = checkDocument(device);
    if (check.verdict == DocumentCheck::Verdict::Refuse)
        return 0;
    BoundedXmlInput input(file);
    qint64 produced = 0;
    input.read([&produced](QXmlStreamReader& reader) { produced = ReaderOutput::toTheEnd(reader); });
    Fuzz::require(produced <= check.characters, "the reader produces no more than the check counts");
    Fuzz::require(produced <= EntityExpansion::boundFor(document.size()),
        "a document within the expansion bound produces no more than the bound");
    return 0;
}
