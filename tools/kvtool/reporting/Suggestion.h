#ifndef KVTOOL_SUGGESTION_H
#define KVTOOL_SUGGESTION_H

#include <QString>
#include <QStringList>

namespace Velmora::Tarn::KvTool {

// The edits that turn a into b: insertions, deletions, substitutions and
// swaps of two neighbours ("tpye" is one edit from "type").
int editDistance(const QString& a, const QString& b);

// The known name that word most likely means: one that differs only in
// letter case, else the closest within a few edits (fewer for short words);
// empty when none is close or word is itself known.
QString closestName(const QString& word, const QStringList& known);

// closestName() when no other known name is as close, so that taking it is
// certain; empty otherwise.
QString onlyClosestName(const QString& word, const QStringList& known);

// ", did you mean 'name'?" for closestName(), shown with quote; empty when there is none.
QString didYouMean(const QString& word, const QStringList& known, QChar quote = QLatin1Char('\''));

} // namespace Velmora::Tarn::KvTool

#endif
