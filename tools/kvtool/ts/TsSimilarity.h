#ifndef KVTOOL_TSSIMILARITY_H
#define KVTOOL_TSSIMILARITY_H

#include <QString>

namespace Velmora::Tarn::KvTool {

// How alike two texts are, for handing the translation of a changed text on
// to its new version: from the pairs of adjacent characters of each text
// (each distinct pair once, letter case aside), twice the pairs they share
// plus one, over the pairs of both plus their difference in length plus one.
// 1 for equal texts, near 0 for texts without a pair in common; two texts
// too short for a pair come out alike.
double textSimilarity(const QString& a, const QString& b);

// From this score on two texts count as similar: "Draw straight lines" and
// "Draw straight line segments" (0.66) do, "Start point" and "Center" (0.14)
// do not.
inline constexpr double SimilarTexts = 1.0 / 3;

} // namespace Velmora::Tarn::KvTool

#endif
