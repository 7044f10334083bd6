/*
 * Writes lines, bytes and JSON to the standard streams and prepares the text that goes into them.
 * Lines leave as UTF-8 with a line feed added. Two kinds of mending serve different needs:
 * visible() and quoted() turn control characters into escapes, while withoutLoneSurrogates()
 * replaces halves of UTF-16 pairs that stand alone, which printJson() needs for its document.
 */
#include "reporting/Output.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cstdio>

namespace Velmora::Tarn::KvTool {

namespace {

void write(std::FILE* stream, const QString& line)
{
    // Written by its length, so a null character in the text does not cut the line short.
    const QByteArray bytes = line.toUtf8() + '\n';
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stream);
}

bool isControl(QChar c)
{
    return c.unicode() < 0x20;
}

// text with each control character written as \n, \t, \r or \xNN; when
// quoting, also with its double quotes and backslashes escaped.
QString escaped(const QString& text, bool quoting)
{
    // Without quoting only control characters change, so a text that has none can go back as it
    // is.
    if (!quoting && std::none_of(text.cbegin(), text.cend(), isControl))
        return text;
    QString result;
    for (const QChar c : text) {
        // Other control characters get two hexadecimal digits, filled with a zero: U+001B becomes
        // \x1b and U+0001 becomes \x01.
        switch (c.unicode()) {
        case '"':
            result += quoting ? QLatin1String("\\\"") : QLatin1String("\"");
            break;
        // Without quoting a backslash stays single, so that form is for reading and cannot be
        // turned back for certain.
        case '\\':
            result += quoting ? QLatin1String("\\\\") : QLatin1String("\\");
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
            if (isControl(c))
                result += QStringLiteral("\\x%1").arg(c.unicode(), 2, 16, QLatin1Char('0'));
            else
                result += c;
            break;
        }
    }
    return result;
}

// Rebuilds arrays and objects from the inside, mending texts and keys; numbers, booleans and null
// come back as given.
QJsonValue soundJson(const QJsonValue& value)
{
    if (value.isString())
        return withoutLoneSurrogates(value.toString());
    if (value.isArray()) {
        QJsonArray array;
        for (const auto& each : value.toArray())
            array.append(soundJson(each));
        return array;
    }
    if (value.isObject()) {
        // Named, so that begin() and end() belong to one object that lives as long as the loop.
        const QJsonObject given = value.toObject();
        QJsonObject object;
        for (auto each = given.begin(); each != given.end(); ++each)
            object.insert(withoutLoneSurrogates(each.key()), soundJson(each.value()));
        return object;
    }
    return value;
}

} // namespace

QString withoutLoneSurrogates(const QString& text)
{
    if (text.isValidUtf16())
        return text;
    QString sound = text;
    // Steps over a whole pair at once, so any half still met stands alone: high, high, low becomes
    // U+FFFD and then the pair.
    for (int i = 0; i < sound.size(); ++i) {
        if (sound.at(i).isHighSurrogate() && i + 1 < sound.size() && sound.at(i + 1).isLowSurrogate())
            ++i;
        else if (sound.at(i).isSurrogate())
            sound[i] = QChar::ReplacementCharacter;
    }
    return sound;
}

void printLine(const QString& line)
{
    write(stdout, line);
}

void printBytes(const QByteArray& bytes)
{
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

void printErrorLine(const QString& line)
{
    // The standard output may be buffered: what came before stays before.
    std::fflush(stdout);
    write(stderr, line);
}

void printJson(const QJsonObject& document)
{
    QByteArray bytes = QJsonDocument(document).toJson(QJsonDocument::Indented);
    // Qt writes a lone surrogate (as text from a UTF-16 file may hold) as an
    // escape such as \ud800, which strict readers reject: U+FFFD stands for it.
    if (bytes.contains("\\ud")) {
        // A text that holds a backslash before "ud" matches too; that costs a second pass but
        // changes nothing.
        const QJsonObject sound = soundJson(document).toObject();
        bytes = QJsonDocument(sound).toJson(QJsonDocument::Indented);
    }
    std::fwrite(bytes.constData(), 1, static_cast<size_t>(bytes.size()), stdout);
}

// Only 1 takes the singular, so 0 reads as many.
QString counted(int count, const QString& one, const QString& many)
{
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
    // No names give an empty text, and one name stands without "and".
    if (quotedNames.size() < 2)
        return quotedNames.join(QString());
    // Taken off before the join, so that commas part only the others: a, b and c give 'a', 'b' and
    // 'c' when the quote is an apostrophe.
    const QString last = quotedNames.takeLast();
    return quotedNames.join(QStringLiteral(", ")) + QStringLiteral(" and ") + last;
}

QString visible(const QString& text)
{
    return escaped(text, false);
}

// The escapes keep a quote inside the text from ending it: a"b becomes "a\"b".
QString quoted(const QString& text)
{
    return QLatin1Char('"') + escaped(text, true) + QLatin1Char('"');
}

} // namespace Velmora::Tarn::KvTool
