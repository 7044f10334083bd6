#ifndef TARNKV_TESTS_QTREADERTEXT_H
#define TARNKV_TESTS_QTREADERTEXT_H

#include <QByteArray>
#include <QString>
#include <QXmlStreamReader>

// The error texts of Qt's own XML reader, asked of the reader itself: they are
// Qt's, not the library's, and another Qt may word them otherwise.
namespace QtReaderText {

// What the reader says of the whole document.
inline QString of(const QByteArray& document)
{
    QXmlStreamReader reader(document);
    while (!reader.atEnd())
        reader.readNext();
    return reader.errorString();
}

inline QString prematureEnd()
{
    return of(QByteArray());
}

inline QString extraContent()
{
    return of("<a/><a/>");
}

inline QString tagMismatch()
{
    return of("<a></b>");
}

inline QString badlyEncoded()
{
    return of("<a>\xff\xfe</a>");
}

inline QString unsupportedEncoding(const char* name)
{
    return of(QByteArray("<?xml version=\"1.0\" encoding=\"") + name + "\"?><a/>");
}

// An entity of a million characters.
inline QString entityExpansionLimit()
{
    QByteArray doctype("<!DOCTYPE a [<!ENTITY e0 \"xxxxxxxxxx\">");
    for (int level = 1; level < 6; ++level)
        doctype += "<!ENTITY e" + QByteArray::number(level) + " \""
                   + QByteArray("&e" + QByteArray::number(level - 1) + ";").repeated(10) + "\">";
    return of(doctype + "]><a>&e5;</a>");
}

} // namespace QtReaderText

#endif
