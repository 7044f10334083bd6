#ifndef TARNKV_TESTS_AWKWARDTEXTS_H
#define TARNKV_TESTS_AWKWARDTEXTS_H

#include <QString>
#include <QStringList>

// Texts that an XML file holds only when its writer takes care: a reader
// turns a raw carriage return into a line feed, trims nothing but may be
// fooled by markup, and must get characters outside the BMP whole. Every
// writer's output reads back equal for each of them.
inline QStringList awkwardTexts()
{
    return {
        QStringLiteral("a\rb"),
        QStringLiteral("line\r\nnext\n\rlast\r"),
        QStringLiteral("\r"),
        QStringLiteral("a\tb\nc"),
        QStringLiteral("  leading and trailing blanks  "),
        QStringLiteral(" "),
        QStringLiteral("]]>"),
        QStringLiteral("<![CDATA[x]]> <!-- y --> &amp; &#13; \"q\" 'a'"),
        QString::fromUtf8("\xf0\x9f\x98\x80 outside the BMP \xf0\x90\x8d\x88"),
    };
}

#endif
