/*
 * Makes the fixes that findings carry, first in memory and then, on request, on disk. fixedFiles
 * groups them by file, lets Pending take or refuse each one whole, and applies the accepted
 * changes to a copy of the bytes. FixOptions calls it round after round and holds each result in
 * SourceText, so a later round starts from the bytes of the one before; writeFixedFiles runs once,
 * after the last round.
 */
#include "fixes/FixedFiles.h"

#include "input/SourceText.h"

#include "file/AtomicFile.h"

#include <QHash>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

// The ranges are half-open: 3 to 5 and 5 to 8 only touch. An insertion (length 0) at 4 overlaps
// the range 3 to 5, but one at 3 does not.
bool overlaps(const Replacement& a, const Replacement& b)
{
    return a.byteOffset < b.byteOffset + b.byteLength && b.byteOffset < a.byteOffset + a.byteLength;
}

bool isSameFix(const Fix& a, const Fix& b)
{
    if (a.replacements.size() != b.replacements.size())
        return false;
    for (int i = 0; i < a.replacements.size(); ++i) {
        const Replacement& x = a.replacements.at(i);
        const Replacement& y = b.replacements.at(i);
        if (x.byteOffset != y.byteOffset || x.byteLength != y.byteLength || x.text != y.text)
            return false;
    }
    return true;
}

// The fixes to make in one file, and the changes they take.
struct Pending
{
    // Points into the caller's findings, which must stay unchanged while this is in use.
    QList<const Fix*> fixes;
    QList<Replacement> changes;

    // Takes fix unless it is one taken already or its changes overlap theirs.
    void take(const Fix& fix, qint64 size);
};

void Pending::take(const Fix& fix, qint64 size)
{
    for (const Fix* taken : qAsConst(fixes)) {
        if (isSameFix(*taken, fix))
            return;
    }
    // Nothing is stored until each replacement has passed, so a fix goes in whole or not at all.
    for (const Replacement& replacement : fix.replacements) {
        if (replacement.byteOffset < 0 || replacement.byteOffset + replacement.byteLength > size)
            return;
        // The test for equal offsets catches what overlaps lets through: two insertions at one
        // place, or an insertion at the start of a replaced range, whose order would be undecided.
        for (const Replacement& change : qAsConst(changes)) {
            if (overlaps(replacement, change) || (replacement.byteOffset == change.byteOffset))
                return;
        }
    }
    fixes.append(&fix);
    changes += fix.replacements;
}

} // namespace

QList<FixedFile> fixedFiles(const Findings& findings)
{
    QList<FixedFile> files;
    QHash<QString, int> index;
    QList<Pending> pending;
    for (const Finding& finding : findings) {
        if (!finding.fix)
            continue;
        auto at = index.constFind(finding.file);
        if (at == index.cend()) {
            const std::optional<QByteArray> bytes = SourceText::bytesOf(finding.file);
            if (!bytes)
                continue;
            // The index serves both files and pending, so the two must grow together.
            at = index.insert(finding.file, files.size());
            files.append({finding.file, *bytes, *bytes, 0});
            pending.append(Pending());
        }
        pending[*at].take(*finding.fix, files.at(*at).before.size());
    }
    // A file whose fixes were all refused stays in the list, with no fixes counted and after equal
    // to before.
    for (int i = 0; i < files.size(); ++i) {
        QList<Replacement>& changes = pending[i].changes;
        // From the end, so that each offset still holds.
        std::sort(changes.begin(), changes.end(),
            [](const Replacement& a, const Replacement& b) { return a.byteOffset > b.byteOffset; });
        for (const Replacement& change : qAsConst(changes))
            files[i].after.replace(int(change.byteOffset), int(change.byteLength), change.text.toUtf8());
        files[i].fixes = pending.at(i).fixes.size();
        for (const Fix* fix : pending.at(i).fixes)
            files[i].revealsMore = files[i].revealsMore || fix->revealsMore;
    }
    return files;
}

QStringList writeFixedFiles(const QList<FixedFile>& files)
{
    QStringList failed;
    for (const FixedFile& file : files) {
        Kv::AtomicFile target(file.file);
        bool written = target.open();
        if (written) {
            // Byte for byte: no line ends made for the platform.
            target.device()->setTextModeEnabled(false);
            // A short write counts as a failure too, and commit is told of it; the loop still goes
            // on to the remaining files.
            written = target.device()->write(file.after) == file.after.size();
            written = target.commit(written);
        }
        if (!written)
            failed.append(file.file + QStringLiteral(": ") + target.errorString());
    }
    return failed;
}

} // namespace Velmora::Tarn::KvTool
