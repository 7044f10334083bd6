/*
 * Encodes lines and JSON as UTF-8 for the standard streams, and builds the phrases and quoted text
 * that messages are made of. The string functions only return text; nothing is printed until a
 * print function gets it.
 */
#include "Output.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdio>

namespace Velmora::Tarn::KvTool {

namespace {

void write(std::FILE* stream, const QString& line)
{
    // The newline joins the bytes first, so that one call writes the whole line.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

} // namespace

void printLine(const QString& line)
{
    write(stdout, line);
}

void printErrorLine(const QString& line)
{
    // The standard output may be buffered: what came before stays before.
    std::fflush(stdout);
    write(stderr, line);
}

void printJson(const QJsonObject& document)
{
    // Indented JSON already ends with a newline, so write(), which adds one, is not used.
    const QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

QString counted(int count, const QString& one, const QString& many)
{
    // Only 1 takes the singular: 0 gives "0 files".
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

QString quotedName(const QString& name)
{
    return QLatin1Char('\'') + name + QLatin1Char('\'');
}

QString listed(const QStringList& names, QChar quote)
{
    QStringList quotedNames;
    for (const QString& name : names)
        quotedNames.append(quote + name + quote);
    // None gives an empty string, one gives just that name.
    if (quotedNames.size() < 2)
        return quotedNames.join(QString());
    // For a, b and c, the last is taken off, "'a', 'b'" is joined with commas, and " and 'c'"
    // follows.
    const QString last = quotedNames.takeLast();
    return quotedNames.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString quoted(const QString& text)
{
    QString result(QLatin1Char('"'));
    for (const QChar c : text) {
        switch (c.unicode()) {
        case '"':
            result += QLatin1String("\\\"");
            break;
        case '\\':
            result += QLatin1String("\\\\");
            break;
        case '\n':
            result += QLatin1String("\\n");
            break;
        case '\t':
            result += QLatin1String("\\t");
            break;
        case '\r':
            result += QLatin1String("\\r");
            break;
        default:
            // Other control characters become two hex digits, so 0x07 is written \x07; 0x7f and
            // above pass unchanged.
            if (c.unicode() < 0x20)
                result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                result += c;
            break;
        }
    }
    return result + QLatin1Char('"');
}

} // namespace Velmora::Tarn::KvTool
