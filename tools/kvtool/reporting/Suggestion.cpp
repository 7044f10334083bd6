#include "reporting/Suggestion.h"

#include <QVector>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

int editDistance(const QString& a, const QString& b)
{
    // Three rows of the table: the one before the previous serves the swaps.
    const int width = b.size() + 1;
    QVector<int> before(width), previous(width), current(width);
    for (int j = 0; j < width; ++j)
        previous[j] = j;
    for (int i = 1; i <= a.size(); ++i) {
        current[0] = i;
        for (int j = 1; j < width; ++j) {
            const int cost = a.at(i - 1) == b.at(j - 1) ? 0 : 1;
            current[j] = std::min({previous[j] + 1, current[j - 1] + 1, previous[j - 1] + cost});
            if (i > 1 && j > 1 && a.at(i - 1) == b.at(j - 2) && a.at(i - 2) == b.at(j - 1))
                current[j] = std::min(current[j], before[j - 2] + 1);
        }
        std::swap(before, previous);
        std::swap(previous, current);
    }
    return previous[width - 1];
}

QString closestName(const QString& word, const QStringList& known)
{
    if (word.isEmpty() || known.contains(word))
        return QString();
    for (const QString& name : known) {
        if (name.compare(word, Qt::CaseInsensitive) == 0)
            return name;
    }
    // One edit in a word of up to four letters, two in a longer one: "tpye"
    // and "paramter" find theirs, while "abc" does not become "arc".
    const int allowed = word.size() <= 4 ? 1 : 2;
    QString best;
    int bestDistance = allowed + 1;
    for (const QString& name : known) {
        const int distance = editDistance(word.toLower(), name.toLower());
        if (distance < bestDistance) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

QString didYouMean(const QString& word, const QStringList& known, QChar quote)
{
    const QString name = closestName(word, known);
    return name.isEmpty() ? QString() : QStringLiteral(", did you mean %1%2%1?").arg(QString(quote), name);
}

QString suggestedName(const QString& text)
{
    const QString asked = QStringLiteral("did you mean ");
    const int at = text.lastIndexOf(asked);
    if (at < 0 || !text.endsWith(QLatin1Char('?')))
        return QString();
    const QString quotedName = text.mid(at + asked.size()).chopped(1);
    const bool quoted = quotedName.size() > 2 && quotedName.front() == quotedName.back()
                        && (quotedName.front() == QLatin1Char('\'') || quotedName.front() == QLatin1Char('"'));
    return quoted ? quotedName.mid(1, quotedName.size() - 2) : QString();
}

} // namespace Velmora::Tarn::KvTool
