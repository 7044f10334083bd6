#ifndef KVTOOL_FIXEDFILES_H
#define KVTOOL_FIXEDFILES_H

#include "reporting/Finding.h"

#include <QByteArray>
#include <QList>
#include <QString>

namespace Velmora::Tarn::KvTool {

// A file with the fixes of its findings made: its text as judged, as fixed,
// and how many fixes went in.
struct FixedFile
{
    QString file;
    QByteArray before;
    QByteArray after;
    int fixes = 0;
    // Whether one of them may let the reading find more (Fix::revealsMore).
    bool revealsMore = false;
};

// The files of the findings' fixes, in the findings' order, each fixed in
// its bytes as SourceText gives them: every byte outside the fixes' ranges
// stays. A fix whose changes overlap those of one made before is left out,
// so the first of two wins; a fix given twice (the map's rebuild, carried by
// each of its entries) counts once.
QList<FixedFile> fixedFiles(const Findings& findings);

// Writes each file's fixed bytes through the library's writer, as they are;
// the files that cannot be written, each with why.
QStringList writeFixedFiles(const QList<FixedFile>& files);

} // namespace Velmora::Tarn::KvTool

#endif
