#include "TemplateLineScan.h"

#include "template/TemplateFormat.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <array>
#include <cstring>

namespace Velmora::Tarn::Kv {

namespace {

constexpr int BlockSize = 1 << 16;

// What a template line begins with, once trimmed: "<template ".
constexpr int StartSize = TemplateFormat::TemplateElement.size() + 2;

constexpr std::array<char, StartSize> templateLineStart()
{
    std::array<char, StartSize> start = {};
    start[0] = '<';
    for (int i = 0; i < TemplateFormat::TemplateElement.size(); ++i)
        start[std::size_t(i) + 1] = TemplateFormat::TemplateElement.data()[i];
    start[StartSize - 1] = ' ';
    return start;
}

constexpr std::array<char, StartSize> TemplateLineStart = templateLineStart();

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool startsAt(const char* at, const char* end)
{
    return end - at >= StartSize && std::memcmp(at, TemplateLineStart.data(), StartSize) == 0;
}

// The first "<template " in [at, end), or end. A "<" followed by "t" is
// rare in a template file, so those pairs are looked for, sixteen places at
// a time, and only they are compared whole.
const char* findStart(const char* at, const char* end)
{
#if defined(__GNUC__)
    using Bytes = unsigned char __attribute__((vector_size(16)));
    constexpr int Width = sizeof(Bytes);
    for (; end - at > Width; at += Width) {
        Bytes here;
        Bytes next;
        std::memcpy(&here, at, Width);
        std::memcpy(&next, at + 1, Width);
        const auto pairs = (here == static_cast<unsigned char>('<')) & (next == static_cast<unsigned char>('t'));
        quint64 halves[2];
        std::memcpy(halves, &pairs, sizeof(halves));
        if (!(halves[0] | halves[1]))
            continue;
        for (int i = 0; i < Width; ++i) {
            if (pairs[i] && startsAt(at + i, end))
                return at + i;
        }
    }
#endif
    for (; at < end; ++at) {
        if (startsAt(at, end))
            return at;
    }
    return end;
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// The template lines of a file, found block by block. Most lines are no
// template lines, so they are not looked at one by one: "<template " is
// searched for in the whole block, and only where it stands is the line
// looked at, backwards to its start for blanks alone, forwards for its name.
// A line ends at LF, CR LF or a CR alone, so that files from any system read
// alike. The bytes of the start that the end of a block may cut are kept for
// the next; nothing else is kept from one block to the next but the name
// taken so far.
class TemplateLineSearch
{
public:
    TemplateLineSearch(LineScan& scan, int longestName)
        : m_scan(scan)
        , m_longestName(longestName)
    {
    }

    // Takes the block [at, end) and returns how many of its last bytes are
    // to come again at the start of the next one; stoppedAt is set to a byte
    // of the line that ends the scan, when one does.
    int take(const char* at, const char* end, const char*& stoppedAt);
    // The file has ended; a template line that it cuts ends the scan.
    void finish();

private:
    enum class Part {
        Search,     // for the next template line
        BeforeName, // after the start of a template line, before its first double quote
        Name,       // between its double quotes
        RestOfLine  // of a template line whose name is too long to keep
    };

    // The next of c from at within the block, or its end; each kind is looked
    // for again only once the reading has passed the one found last.
    struct Next
    {
        const char* found = nullptr;

        const char* from(const char* at, const char* end, char c)
        {
            if (!found || found < at) {
                found = static_cast<const char*>(std::memchr(at, c, std::size_t(end - at)));
                if (!found)
                    found = end;
            }
            return found;
        }
    };

    // Whether only blanks stand between the start of its line and start,
    // looking back no further than from: before it, m_blankBefore tells.
    bool onlyBlanksBefore(const char* start, const char* from) const;
    const char* lineEnd(const char* at, const char* end);
    // Ends the scan at at with why; null, as the block is done with.
    const char* stop(const char* at, const char* reason);

    // One step through the block in the part the reading is in: where the
    // reading goes on, or null when the block is done with.
    const char* step(const char* at, const char* end);
    const char* search(const char* at, const char* end);
    const char* beforeName(const char* at, const char* end);
    const char* name(const char* at, const char* end);
    const char* restOfLine(const char* at, const char* end);

    LineScan& m_scan;
    const int m_longestName;
    Part m_part = Part::Search;
    // While searching: whether the bytes of the line before the block's
    // unsearched rest are all blanks.
    bool m_blankBefore = true;
    // Whether anything but white space follows the start: only then is it a
    // template line, since trimming would take the start's own blank.
    bool m_textAfterStart = false;
    // The bytes of the name that earlier blocks brought.
    QByteArray m_name;
    // What take() answers: how many bytes come again, and where a line ended the scan.
    int m_kept = 0;
    const char* m_stoppedAt = nullptr;
    Next m_lf;
    Next m_cr;
    Next m_quote;
};

bool TemplateLineSearch::onlyBlanksBefore(const char* start, const char* from) const
{
    for (const char* at = start; at > from;) {
        const char c = *--at;
        if (isLineEnd(c))
            return true;
        if (!isBlank(c))
            return false;
    }
    return m_blankBefore;
}

const char* TemplateLineSearch::lineEnd(const char* at, const char* end)
{
    return std::min(m_lf.from(at, end, '\n'), m_cr.from(at, end, '\r'));
}

const char* TemplateLineSearch::stop(const char* at, const char* reason)
{
    m_scan.stopReason = reason;
    m_stoppedAt = at;
    return nullptr;
}

int TemplateLineSearch::take(const char* at, const char* const end, const char*& stoppedAt)
{
    m_lf = m_cr = m_quote = Next();
    m_kept = 0;
    m_stoppedAt = nullptr;
    while (at && at < end)
        at = step(at, end);
    stoppedAt = m_stoppedAt;
    return m_kept;
}

const char* TemplateLineSearch::step(const char* at, const char* end)
{
    switch (m_part) {
    case Part::Search:
        return search(at, end);
    case Part::BeforeName:
        return beforeName(at, end);
    case Part::Name:
        return name(at, end);
    case Part::RestOfLine:
        return restOfLine(at, end);
    }
    return nullptr;
}

const char* TemplateLineSearch::search(const char* at, const char* end)
{
    const char* const start = findStart(at, end);
    if (start == end) {
        // A start may begin in the last bytes: they come again.
        const char* const kept = std::max(at, end - (StartSize - 1));
        m_blankBefore = onlyBlanksBefore(kept, at);
        m_kept = int(end - kept);
        return nullptr;
    }
    const bool lineStart = onlyBlanksBefore(start, at);
    m_blankBefore = false;
    if (!lineStart)
        return start + 1;
    m_textAfterStart = false;
    m_part = Part::BeforeName;
    return start + StartSize;
}

const char* TemplateLineSearch::beforeName(const char* at, const char* end)
{
    const char* const ends = lineEnd(at, end);
    const char* const quote = m_quote.from(at, end, '"');
    if (quote < ends) {
        m_textAfterStart = true;
        m_part = Part::Name;
        return quote + 1;
    }
    m_textAfterStart = m_textAfterStart || !std::all_of(at, ends, isBlank);
    if (ends == end)
        return nullptr;
    if (m_textAfterStart)
        return stop(at, "template name is not defined");
    m_part = Part::Search;
    return ends;
}

const char* TemplateLineSearch::name(const char* at, const char* end)
{
    const char* const ends = lineEnd(at, end);
    const char* const quote = m_quote.from(at, end, '"');
    const char* const nameEnd = std::min(quote, ends);
    if (nameEnd - at > m_longestName - m_name.size()) {
        m_name = QByteArray();
        m_part = Part::RestOfLine;
        return nameEnd;
    }
    if (quote >= ends) {
        if (ends < end)
            return stop(at, "template name is not defined");
        m_name.append(at, int(end - at));
        return nullptr;
    }
    if (m_name.isEmpty() && quote == at)
        return stop(at, "template name is empty");
    if (m_name.isEmpty()) {
        m_scan.names.append(QString::fromUtf8(at, int(quote - at)));
    } else {
        m_name.append(at, int(quote - at));
        m_scan.names.append(QString::fromUtf8(m_name));
        m_name.clear();
    }
    m_part = Part::Search;
    return quote + 1;
}

const char* TemplateLineSearch::restOfLine(const char* at, const char* end)
{
    const char* const ends = lineEnd(at, end);
    if (ends == end)
        return nullptr;
    m_part = Part::Search;
    return ends;
}

void TemplateLineSearch::finish()
{
    if ((m_part == Part::BeforeName && m_textAfterStart) || m_part == Part::Name)
        m_scan.stopReason = "template name is not defined";
}

// The line ends of bytes that come range after range: a CR, and an LF that
// no CR precedes, each end a line.
class LineEnds
{
public:
    void take(const char* at, const char* end)
    {
        if (at == end)
            return;
        for (const char* cr = at; (cr = find(cr, end, '\r')); ++cr)
            ++m_count;
        for (const char* lf = at; (lf = find(lf, end, '\n')); ++lf) {
            if (lf == at ? !m_afterCr : lf[-1] != '\r')
                ++m_count;
        }
        m_afterCr = end[-1] == '\r';
    }

    qint64 count() const { return m_count; }

private:
    static const char* find(const char* at, const char* end, char c)
    {
        return static_cast<const char*>(std::memchr(at, c, std::size_t(end - at)));
    }

    qint64 m_count = 0;
    bool m_afterCr = false;
};

// The line of the byte where the scan stopped, from 1. The search does not
// count lines, which most files would pay for and few need: a file is read
// again up to the stop once it comes. A stream cannot be, so its line ends
// are counted as its bytes pass.
class StopLine
{
public:
    explicit StopLine(QIODevice& file)
        : m_file(file)
        , m_start(file.pos())
        , m_stream(file.isSequential())
    {
    }

    // The first size bytes of the buffer are done with.
    void pass(const char* bytes, int size)
    {
        m_passed += size;
        if (m_stream)
            m_passedEnds.take(bytes, bytes + size);
    }

    // The line of the byte at in the buffer, which serves to read again.
    qint64 lineOf(QByteArray& buffer, int at)
    {
        LineEnds ends = m_passedEnds;
        if (m_stream) {
            ends.take(buffer.constData(), buffer.constData() + at);
            return 1 + ends.count();
        }
        if (!m_file.seek(m_start))
            return 0;
        for (qint64 left = m_passed + at; left > 0;) {
            const qint64 read = m_file.read(buffer.data(), std::min(left, qint64(buffer.size())));
            if (read <= 0)
                break;
            ends.take(buffer.constData(), buffer.constData() + read);
            left -= read;
        }
        return 1 + ends.count();
    }

private:
    QIODevice& m_file;
    const qint64 m_start;
    const bool m_stream;
    // The bytes done with, and of a stream their line ends.
    qint64 m_passed = 0;
    LineEnds m_passedEnds;
};

} // namespace

LineScan scanTemplateLines(QIODevice& file, QByteArray& buffer, int longestName)
{
    LineScan scan;
    TemplateLineSearch search(scan, longestName);
    StopLine stopLine(file);
    buffer.resize(StartSize - 1 + BlockSize);
    int kept = 0;
    // The bytes in the buffer.
    int held = 0;
    for (;;) {
        const qint64 read = file.read(buffer.data() + kept, BlockSize);
        if (read <= 0)
            break;
        held = kept + int(read);
        const char* const block = buffer.constData();
        const char* stoppedAt = nullptr;
        const int keep = search.take(block, block + held, stoppedAt);
        if (stoppedAt) {
            scan.stopLine = stopLine.lineOf(buffer, int(stoppedAt - block));
            return scan;
        }
        // A file that is no stream has come to its end when a read brings
        // less than asked: the device reads on until its end before it
        // answers with less.
        if (read < BlockSize && !file.isSequential())
            break;
        stopLine.pass(block, held - keep);
        std::memmove(buffer.data(), block + held - keep, std::size_t(keep));
        kept = keep;
        held = keep;
    }
    search.finish();
    // The line that ended the scan ends the file.
    if (scan.stopReason)
        scan.stopLine = stopLine.lineOf(buffer, held);
    return scan;
}

LineScan scanTemplateFile(const SourceFile& file)
{
    SourceDevice source(file);
    if (!source.openError().isEmpty())
        return LineScan();
    QByteArray buffer;
    return scanTemplateLines(source.device(), buffer);
}

} // namespace Velmora::Tarn::Kv
