/*
 * Turns a glob into one anchored regular expression when a PathPattern is built, so that matches()
 * only has to run it on a path. The glob is first normalised, then translated from left to right,
 * longer wildcards tried before shorter ones and ordinary characters escaped.
 */
#include "config/PathPattern.h"

namespace Velmora::Tarn::KvTool {

namespace {

// The expression of one glob, from the start of a path.
QString expressionOf(QString glob)
{
    if (glob.startsWith(QLatin1String("./")))
        glob.remove(0, 2);
    while (glob.endsWith(QLatin1Char('/')))
        glob.chop(1);
    // Trailing slashes are gone by now but a leading one is not: "build/" matches at any depth,
    // while "/build" still contains a slash and stays tied to the top.
    if (!glob.contains(QLatin1Char('/')))
        glob.prepend(QLatin1String("**/"));
    if (glob.startsWith(QLatin1Char('/')))
        glob.remove(0, 1);

    QString expression;
    for (int i = 0; i < glob.size(); ++i) {
        const QChar c = glob.at(i);
        if (glob.mid(i, 3) == QLatin1String("**/")) {
            expression += QLatin1String("(?:.*/)?");
            i += 2;
        } else if (glob.mid(i, 2) == QLatin1String("**")) {
            expression += QLatin1String(".*");
            ++i;
        } else if (c == QLatin1Char('*')) {
            expression += QLatin1String("[^/]*");
        } else if (c == QLatin1Char('?')) {
            expression += QLatin1String("[^/]");
        } else if (c == QLatin1Char('[') && glob.indexOf(QLatin1Char(']'), i + 2) > i) {
            // The search starts two past the "[", so a "]" directly after it belongs to the set.
            const int end = glob.indexOf(QLatin1Char(']'), i + 2);
            QString set = glob.mid(i + 1, end - i - 1);
            if (set.startsWith(QLatin1Char('!')))
                set[0] = QLatin1Char('^');
            expression += QLatin1Char('[') + set.replace(QLatin1Char('\\'), QLatin1String("\\\\")) + QLatin1Char(']');
            i = end;
        } else {
            expression += QRegularExpression::escape(QString(c));
        }
    }
    // Below what it matches, too.
    return QStringLiteral("\\A%1(?:/.*)?\\z").arg(expression);
}

} // namespace

PathPattern::PathPattern(const QString& pattern)
    : m_expression(expressionOf(pattern))
{
}

bool PathPattern::matches(const QString& path) const
{
    return m_expression.match(path).hasMatch();
}

} // namespace Velmora::Tarn::KvTool
