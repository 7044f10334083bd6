/*
 * Scores how alike two texts are by comparing the sets of adjacent character pairs in their
 * case-folded forms.
 */
#include "ts/TsSimilarity.h"

#include <QSet>

#include <cstdlib>

namespace Velmora::Tarn::KvTool {

namespace {

QSet<QString> adjacentPairs(const QString& text)
{
    const QString folded = text.toCaseFolded();
    QSet<QString> pairs;
    for (int i = 0; i + 1 < folded.size(); ++i)
        pairs.insert(folded.mid(i, 2));
    return pairs;
}

} // namespace

double textSimilarity(const QString& a, const QString& b)
{
    const QSet<QString> pairsOfA = adjacentPairs(a);
    const QSet<QString> pairsOfB = adjacentPairs(b);
    int shared = 0;
    for (const QString& pair : pairsOfA)
        shared += pairsOfB.contains(pair) ? 1 : 0;
    const int lengthDifference = std::abs(int(a.size()) - int(b.size()));
    // "abc" and "abd" share one pair of two each: (2 + 1) / (2 + 2 + 0 + 1) = 0.6. The added one
    // keeps the divisor above zero for two empty texts.
    return double(2 * shared + 1) / double(pairsOfA.size() + pairsOfB.size() + lengthDifference + 1);
}

} // namespace Velmora::Tarn::KvTool
