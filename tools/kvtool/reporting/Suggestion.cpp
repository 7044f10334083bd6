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

namespace {

// The known names that word most likely means, best first: those that differ
// only in letter case, else those at the fewest edits within a few (fewer
// for short words); none when none is close or word is itself known.
QStringList closestNames(const QString& word, const QStringList& known)
{
    if (word.isEmpty() || known.contains(word))
        return {};
    QStringList inCase;
    for (const QString& name : known) {
        if (name.compare(word, Qt::CaseInsensitive) == 0)
            inCase.append(name);
    }
    if (!inCase.isEmpty())
        return inCase;
    // One edit in a word of up to four letters, two in a longer one: "tpye"
    // and "paramter" find theirs, while "abc" does not become "arc".
    const int allowed = word.size() <= 4 ? 1 : 2;
    QStringList best;
    int bestDistance = allowed + 1;
    for (const QString& name : known) {
        const int distance = editDistance(word.toLower(), name.toLower());
        if (distance < bestDistance) {
            best.clear();
            bestDistance = distance;
        }
        if (distance == bestDistance && distance <= allowed)
            best.append(name);
    }
    return best;
}

} // namespace

QString closestName(const QString& word, const QStringList& known)
{
    return closestNames(word, known).value(0);
}

QString onlyClosestName(const QString& word, const QStringList& known)
{
    const QStringList names = closestNames(word, known);
    return names.size() == 1 ? names.first() : QString();
}

QString didYouMean(const QString& word, const QStringList& known, QChar quote)
{
    const QString name = closestName(word, known);
    return name.isEmpty() ? QString() : QStringLiteral(", did you mean %1%2%1?").arg(QString(quote), name);
}

} // namespace Velmora::Tarn::KvTool
