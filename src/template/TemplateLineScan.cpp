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

// Calls piece(begin, end, ended) for the bytes of each line as the blocks of
// file bring them: a line within a block comes whole, a longer one in pieces,
// ended true with the last. Nothing is kept from one block to the next, and
// the line ends are looked for once. A line ends at LF, CR LF or a CR alone,
// so that files from any system read alike. Stops early when piece returns
// false. True when the file ends in a line without its line end, which the
// caller then ends. The buffer may serve file after file.
template<typename Piece>
bool forEachLinePiece(QIODevice& file, QByteArray& buffer, Piece&& piece)
{
    buffer.resize(BlockSize);
    // The last block ended in a CR: an LF at the start of this one is the rest of that line end.
    bool afterCr = false;
    // Bytes of a line not yet ended were passed on.
    bool inLine = false;
    for (;;) {
        const qint64 read = file.read(buffer.data(), BlockSize);
        if (read <= 0)
            return inLine;
        const char* at = buffer.constData();
        const char* const end = at + read;
        if (afterCr && *at == '\n')
            ++at;
        afterCr = false;
        const auto find = [end](const char* from, char c) {
            const void* found = std::memchr(from, c, std::size_t(end - from));
            return found ? static_cast<const char*>(found) : end;
        };
        // Each kind of end is looked for again only once the lines have passed it.
        const char* lf = find(at, '\n');
        const char* cr = find(at, '\r');
        while (at < end) {
            if (lf < at)
                lf = find(at, '\n');
            if (cr < at)
                cr = find(at, '\r');
            const char* const lineEnd = std::min(lf, cr);
            inLine = lineEnd == end;
            if (!piece(at, lineEnd, !inLine))
                return false;
            if (inLine)
                break;
            at = lineEnd + 1;
            if (lineEnd == cr) {
                if (at == end)
                    afterCr = true;
                else if (*at == '\n')
                    ++at;
            }
        }
    }
}

// One line, judged from its pieces as they come: whether, trimmed of white
// space, it begins with "<template ", and the bytes between its first two
// double quotes. Only those bytes are kept.
class TemplateLine
{
public:
    enum class Verdict {
        Other,     // no template line
        Named,     // a template line with a name
        Unnamed,   // a template line without two double quotes
        EmptyName, // a template line with nothing between them
    };

    explicit TemplateLine(int longestName)
        : m_longestName(longestName)
    {
    }

    void take(const char* at, const char* end);
    // Before the bytes of the last piece are gone: the line goes on.
    void keepPiece();
    // On the line taken so far.
    Verdict verdict() const;
    // Of a line judged Named.
    QString name() const;
    // The next line begins.
    void reset();

private:
    enum class Part {
        Indent,
        Start,
        BeforeName,
        Name,
        AfterName,
        Other
    };

    const int m_longestName;
    Part m_part = Part::Indent;
    // Bytes of the start matched so far.
    int m_matched = 0;
    // Whether anything but white space follows the start: only then is it a
    // template line, since trimming would take the start's own blank.
    bool m_textAfterStart = false;
    // The name where it stands in the piece taken last, when it lies there
    // whole; else its bytes collected from the pieces.
    const char* m_nameInPiece = nullptr;
    int m_nameInPieceSize = 0;
    QByteArray m_name;
};

// The parts of a line come in order, so a piece goes through them in order:
// most lines are done once their start is compared.
void TemplateLine::take(const char* at, const char* end)
{
    if (m_part == Part::Indent) {
        while (at < end && isBlank(*at))
            ++at;
        if (at == end)
            return;
        m_part = Part::Start;
    }
    if (m_part == Part::Start) {
        // Whole, as most lines come: compared at once.
        if (m_matched == 0 && end - at >= StartSize) {
            if (std::memcmp(at, TemplateLineStart.data(), StartSize) != 0) {
                m_part = Part::Other;
                return;
            }
            at += StartSize;
            m_matched = StartSize;
        }
        for (; m_matched < StartSize; ++at, ++m_matched) {
            if (at == end)
                return;
            if (*at != TemplateLineStart[std::size_t(m_matched)]) {
                m_part = Part::Other;
                return;
            }
        }
        m_part = Part::BeforeName;
    }
    if (m_part == Part::BeforeName) {
        const auto* const quote = static_cast<const char*>(std::memchr(at, '"', std::size_t(end - at)));
        if (!quote) {
            m_textAfterStart = m_textAfterStart || !std::all_of(at, end, isBlank);
            return;
        }
        m_textAfterStart = true;
        m_part = Part::Name;
        at = quote + 1;
    }
    if (m_part == Part::Name) {
        const auto* const quote = static_cast<const char*>(std::memchr(at, '"', std::size_t(end - at)));
        const char* const nameEnd = quote ? quote : end;
        if (nameEnd - at > m_longestName - m_name.size()) {
            m_name = QByteArray();
            m_part = Part::Other;
            return;
        }
        if (quote && m_name.isEmpty()) {
            m_nameInPiece = at;
            m_nameInPieceSize = int(quote - at);
        } else {
            m_name.append(at, int(nameEnd - at));
        }
        if (quote)
            m_part = Part::AfterName;
    }
}

void TemplateLine::keepPiece()
{
    if (m_nameInPiece) {
        m_name = QByteArray(m_nameInPiece, m_nameInPieceSize);
        m_nameInPiece = nullptr;
        m_nameInPieceSize = 0;
    }
}

TemplateLine::Verdict TemplateLine::verdict() const
{
    switch (m_part) {
    case Part::BeforeName:
        return m_textAfterStart ? Verdict::Unnamed : Verdict::Other;
    case Part::Name:
        return Verdict::Unnamed;
    case Part::AfterName:
        return (m_nameInPiece ? m_nameInPieceSize == 0 : m_name.isEmpty()) ? Verdict::EmptyName : Verdict::Named;
    case Part::Indent:
    case Part::Start:
    case Part::Other:
        break;
    }
    return Verdict::Other;
}

void TemplateLine::reset()
{
    m_part = Part::Indent;
    m_matched = 0;
    m_textAfterStart = false;
    m_nameInPiece = nullptr;
    m_nameInPieceSize = 0;
    if (!m_name.isEmpty())
        m_name.clear();
}

QString TemplateLine::name() const
{
    return m_nameInPiece ? QString::fromUtf8(m_nameInPiece, m_nameInPieceSize) : QString::fromUtf8(m_name);
}

} // namespace

LineScan scanTemplateLines(QIODevice& file, QByteArray& buffer, int longestName)
{
    LineScan scan;
    TemplateLine line(longestName);
    // False when the scan ends here.
    const auto endLine = [&] {
        switch (line.verdict()) {
        case TemplateLine::Verdict::Other:
            break;
        case TemplateLine::Verdict::Named:
            scan.names.append(line.name());
            break;
        case TemplateLine::Verdict::Unnamed:
            scan.stopReason = "template name is not defined";
            return false;
        case TemplateLine::Verdict::EmptyName:
            scan.stopReason = "template name is empty";
            return false;
        }
        line.reset();
        return true;
    };
    const bool unended = forEachLinePiece(file, buffer, [&](const char* begin, const char* end, bool ended) {
        line.take(begin, end);
        if (ended)
            return endLine();
        line.keepPiece();
        return true;
    });
    if (unended)
        endLine();
    return scan;
}

} // namespace Velmora::Tarn::Kv
