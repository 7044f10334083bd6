#ifndef KVTOOL_OUTPUT_H
#define KVTOOL_OUTPUT_H

#include <QString>
#include <QStringList>

class QJsonObject;

namespace Velmora::Tarn::KvTool {

// The tool writes UTF-8: findings and results go to the standard output,
// summaries, progress and usage errors to the standard error, so that a
// program reading the standard output gets nothing else.
void printLine(const QString& line);
// bytes on the standard output as they are, such as a diff of a file's bytes.
void printBytes(const QByteArray& bytes);
void printErrorLine(const QString& line);
void printJson(const QJsonObject& document);

// "1 file", "2 files".
QString counted(int count, const QString& one, const QString& many);

// A name in single quotes, as findings name templates, actions and elements.
QString quotedName(const QString& name);

// text in double quotes, with quotes, backslashes and control characters escaped.
QString quoted(const QString& text);

// text with its control characters escaped as quoted() escapes them, so that
// a name read from a file or a directory can neither split a line of text
// output nor reach the terminal as a control sequence.
QString visible(const QString& text);

// text with U+FFFD for each lone surrogate (text from a UTF-16 file may
// hold one), which strict readers of JSON and XML reject.
QString withoutLoneSurrogates(const QString& text);

// The names in quote, joined as prose: "'a'", "'a' and 'b'", "'a', 'b' and 'c'";
// empty for none.
QString listed(const QStringList& names, QChar quote = QLatin1Char('\''));

} // namespace Velmora::Tarn::KvTool

#endif
