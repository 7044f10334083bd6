#include "fixes/UnifiedDiff.h"

#include <QList>
#include <QVector>

#include <algorithm>

namespace Velmora::Tarn::KvTool {

namespace {

constexpr int Context = 3;
// Beyond this many edits the script is not sought further: the lines that
// differ are shown as removed and added whole, which keeps the time and the
// memory small for files that change throughout.
constexpr int MostEdits = 1000;

// Whether a line ends at i of text. As diff and patch read lines, only an
// LF ends one; a CR stays in its line.
bool endsLine(const QByteArray& text, int i)
{
    return text.at(i) == '\n';
}

// The lines of text, each with its end.
QList<QByteArray> linesOf(const QByteArray& text)
{
    QList<QByteArray> lines;
    int start = 0;
    for (int i = 0; i < text.size(); ++i) {
        if (endsLine(text, i)) {
            lines.append(text.mid(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

// The whole lines of both texts that hold every difference, with the
// context around them: the rest is the same in both. Only those lines are
// compared, so that a change in a long file costs little more than a scan.
struct Window
{
    // The lines before it.
    int firstLine = 0;
    QByteArray before;
    QByteArray after;
};

// Where the line that holds i of text begins.
int lineStart(const QByteArray& text, int i)
{
    while (i > 0 && !endsLine(text, i - 1))
        --i;
    return i;
}

// Just past the end of the line that holds i of text.
int pastLineEnd(const QByteArray& text, int i)
{
    while (i < text.size() && !endsLine(text, i))
        ++i;
    return std::min(int(text.size()), i + 1);
}

Window windowOf(const QByteArray& before, const QByteArray& after)
{
    const int shorter = std::min(before.size(), after.size());
    int head = 0;
    while (head < shorter && before.at(head) == after.at(head))
        ++head;
    int tail = 0;
    while (tail < shorter - head && before.at(before.size() - 1 - tail) == after.at(after.size() - 1 - tail))
        ++tail;
    int start = lineStart(before, head);
    for (int lines = 0; start > 0 && lines < Context; ++lines)
        start = lineStart(before, start - 1);
    int end = pastLineEnd(before, before.size() - tail);
    for (int lines = 0; end < before.size() && lines < Context; ++lines)
        end = pastLineEnd(before, end);
    Window window;
    for (int i = 0; i < start; ++i)
        window.firstLine += endsLine(before, i) ? 1 : 0;
    window.before = before.mid(start, end - start);
    window.after = after.mid(start, end + after.size() - before.size() - start);
    return window;
}

// One line of the edit script: kept (' '), removed ('-') or added ('+'), with
// its index in each text (for an added line in the first, and a removed one
// in the second, where it would stand).
struct Edit
{
    char kind;
    int before;
    int after;
};

// The furthest points of one step of the search, by diagonal k from -d-1 to d+1.
struct Step
{
    int d;
    QVector<int> furthest;

    int at(int k) const { return furthest.at(k + d + 1); }
};

bool goesDown(const Step& step, int k)
{
    return k == -step.d || (k != step.d && step.at(k - 1) < step.at(k + 1));
}

// The steps of the search for the shortest edit script that turns lines
// [from, from + n) of a into [from, from + m) of b (Myers' algorithm): the
// furthest points before each step; none when it takes more than MostEdits.
QVector<Step> searchSteps(const QList<QByteArray>& a, const QList<QByteArray>& b, int from, int n, int m)
{
    QVector<Step> steps;
    QVector<int> furthest{0, 0, 0};
    for (int d = 0; d <= std::min(n + m, MostEdits); ++d) {
        const Step step{d, furthest};
        steps.append(step);
        QVector<int> next(2 * d + 5, 0);
        bool done = false;
        for (int k = -d; k <= d; k += 2) {
            int x = goesDown(step, k) ? step.at(k + 1) : step.at(k - 1) + 1;
            for (int y = x - k; x < n && y < m && a.at(from + x) == b.at(from + y); ++y)
                ++x;
            next[k + d + 2] = x;
            done = done || (x >= n && x - k >= m);
        }
        if (done)
            return steps;
        furthest = next;
    }
    return {};
}

// The script, back from the end through the furthest point of each step.
QVector<Edit> shortestScript(const QList<QByteArray>& a, const QList<QByteArray>& b, int from, int n, int m)
{
    const QVector<Step> steps = searchSteps(a, b, from, n, m);
    QVector<Edit> edits;
    int x = n;
    int y = m;
    for (int s = steps.size() - 1; s >= 0; --s) {
        const Step& step = steps.at(s);
        const int k = x - y;
        const bool down = goesDown(step, k);
        const int previousK = down ? k + 1 : k - 1;
        const int previousX = step.d == 0 ? 0 : step.at(previousK);
        for (; x > previousX && y > previousX - previousK; --x, --y)
            edits.append({' ', from + x - 1, from + y - 1});
        if (step.d == 0)
            break;
        if (down)
            --y;
        else
            --x;
        edits.append({down ? '+' : '-', from + x, from + y});
    }
    std::reverse(edits.begin(), edits.end());
    return edits;
}

// The whole script: the lines alike at both ends kept, the middle between.
QVector<Edit> editScript(const QList<QByteArray>& a, const QList<QByteArray>& b)
{
    int head = 0;
    while (head < a.size() && head < b.size() && a.at(head) == b.at(head))
        ++head;
    int tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a.at(a.size() - 1 - tail) == b.at(b.size() - 1 - tail))
        ++tail;
    const int n = a.size() - head - tail;
    const int m = b.size() - head - tail;
    QVector<Edit> edits;
    for (int i = 0; i < head; ++i)
        edits.append({' ', i, i});
    QVector<Edit> middle = shortestScript(a, b, head, n, m);
    if (middle.isEmpty() && n + m > 0) {
        for (int i = 0; i < n; ++i)
            middle.append({'-', head + i, head});
        for (int i = 0; i < m; ++i)
            middle.append({'+', head + n, head + i});
    }
    edits += middle;
    for (int i = 0; i < tail; ++i)
        edits.append({' ', head + n + i, head + m + i});
    return edits;
}

void appendLine(QByteArray& diff, char kind, const QByteArray& line)
{
    diff += kind + line;
    if (!line.endsWith('\n'))
        diff += "\n\\ No newline at end of file\n";
}

} // namespace

QByteArray unifiedDiff(const QString& file, const QByteArray& before, const QByteArray& after)
{
    if (before == after)
        return QByteArray();
    const Window window = windowOf(before, after);
    const QList<QByteArray> a = linesOf(window.before);
    const QList<QByteArray> b = linesOf(window.after);
    const QVector<Edit> edits = editScript(a, b);
    QVector<int> changes;
    for (int i = 0; i < edits.size(); ++i) {
        if (edits.at(i).kind != ' ')
            changes.append(i);
    }
    const QByteArray name = file.toUtf8();
    QByteArray diff = "--- " + name + "\n+++ " + name + "\n";
    for (int c = 0; c < changes.size();) {
        // A hunk: changes with no more than twice the context between them.
        int last = changes.at(c);
        int next = c + 1;
        while (next < changes.size() && changes.at(next) - last - 1 <= 2 * Context)
            last = changes.at(next++);
        const int begin = std::max(0, changes.at(c) - Context);
        const int end = std::min(int(edits.size()), last + 1 + Context);
        int beforeCount = 0;
        int afterCount = 0;
        for (int i = begin; i < end; ++i) {
            beforeCount += edits.at(i).kind != '+' ? 1 : 0;
            afterCount += edits.at(i).kind != '-' ? 1 : 0;
        }
        const Edit& first = edits.at(begin);
        const int beforeLine = window.firstLine + first.before;
        const int afterLine = window.firstLine + first.after;
        diff += QStringLiteral("@@ -%1,%2 +%3,%4 @@\n")
                    .arg(beforeCount ? beforeLine + 1 : beforeLine)
                    .arg(beforeCount)
                    .arg(afterCount ? afterLine + 1 : afterLine)
                    .arg(afterCount)
                    .toUtf8();
        for (int i = begin; i < end; ++i) {
            const Edit& edit = edits.at(i);
            appendLine(diff, edit.kind, edit.kind == '+' ? b.at(edit.after) : a.at(edit.before));
        }
        c = next;
    }
    return diff;
}

} // namespace Velmora::Tarn::KvTool
