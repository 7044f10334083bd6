#ifndef TARNKV_TESTS_QTPRINTERS_H
#define TARNKV_TESTS_QTPRINTERS_H

#include <QByteArray>
#include <QString>

#include <ostream>

// Readable texts in the messages of failed comparisons.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

inline void PrintTo(const QByteArray& bytes, std::ostream* os)
{
    *os << '"' << bytes.toStdString() << '"';
}

#endif
