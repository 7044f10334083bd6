#ifndef TARNKV_TESTS_HOSTILEDOCUMENTS_H
#define TARNKV_TESTS_HOSTILEDOCUMENTS_H

#include <QByteArray>
#include <QString>
#include <QStringList>

// Documents whose type declaration makes a file of 79 KB expand to 10^8
// characters, written in the ways that walk around a scan of the bytes, and
// elements with more attributes than any reader takes.
namespace HostileDocuments {

// Combined as flags; none is the plain bomb.
enum Disguise {
    Plain = 0,
    // A processing instruction holding a lone quote in the internal subset:
    // it ends at "?>", whatever quotes it holds.
    QuoteInInstruction = 1,
    // An entity whose value reads "&a;" only once "&" is taken from a
    // character reference longer than a short look ahead.
    LongCharacterReference = 2,
    // The document in UTF-7, where the markup is no ASCII.
    Utf7 = 4,
    EveryDisguise = 7,
};

inline QString disguiseName(int disguise)
{
    QStringList names;
    if (disguise & QuoteInInstruction)
        names.append(QStringLiteral("a quote in a processing instruction"));
    if (disguise & LongCharacterReference)
        names.append(QStringLiteral("a long character reference"));
    if (disguise & Utf7)
        names.append(QStringLiteral("UTF-7"));
    return names.isEmpty() ? QStringLiteral("plain") : names.join(QStringLiteral(" and "));
}

// text with every character that UTF-7 does not write directly as a base64
// run of its own, so that no markup is left in the bytes.
inline QByteArray utf7WithHiddenMarkup(const QString& text)
{
    static const QByteArray direct("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789'(),-./:? \t\r\n");
    QByteArray bytes;
    for (const QChar c : text) {
        if (c.unicode() < 0x80 && direct.contains(char(c.unicode()))) {
            bytes += char(c.unicode());
            continue;
        }
        const char unit[2] = {char(c.unicode() >> 8), char(c.unicode() & 0xff)};
        bytes += '+' + QByteArray(unit, 2).toBase64(QByteArray::OmitTrailingEquals) + '-';
    }
    return bytes;
}

// An XML declaration, a type declaration for root with an entity of 4000
// characters, and body (a document without its XML declaration), where
// REFERENCES stands for 25,000 references to that entity.
inline QByteArray entityBomb(int disguise, const QString& root, const QString& body)
{
    QString declarations = QStringLiteral("<!ENTITY a \"%1\">").arg(QString(4000, QLatin1Char('x')));
    if (disguise & QuoteInInstruction)
        declarations += QStringLiteral("<?pi ' ?>");
    QString reference = QStringLiteral("&a;");
    if (disguise & LongCharacterReference) {
        declarations += QStringLiteral("<!ENTITY b \"&#0000000038;a;\">");
        reference = QStringLiteral("&b;");
    }
    QString text = QStringLiteral("<!DOCTYPE %1 [%2]>\n").arg(root, declarations) + body;
    text.replace(QLatin1String("REFERENCES"), reference.repeated(25000));
    if (disguise & Utf7)
        return "<?xml version=\"1.0\" encoding=\"UTF-7\"?>\n" + utf7WithHiddenMarkup(text);
    return "<?xml version=\"1.0\"?>\n" + text.toUtf8();
}

// An element named name with attributes a0, a1, ... of empty values.
inline QString elementWithAttributes(const QString& name, int attributes)
{
    QString element = QLatin1Char('<') + name;
    for (int i = 0; i < attributes; ++i)
        element += QStringLiteral(" a%1=\"\"").arg(i);
    return element + QStringLiteral("/>");
}

} // namespace HostileDocuments

#endif
