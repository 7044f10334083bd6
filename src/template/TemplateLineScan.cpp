#include "TemplateLineScan.h"

#include "template/TemplateFormat.h"

#include <QByteArray>
#include <QIODevice>

#include <algorithm>
#include <cstring>

namespace Velmora::Tarn::Kv {

namespace {

bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Calls line(begin, end) for each line of file, read in blocks into a buffer
// of its own: most lines are no template lines and need only a look. A line
// ends at LF, CR LF or a CR alone, so that files from any system read alike.
// Stops early when line returns false. The line ends are found with memchr,
// each kind of end looked for again only once the lines have passed it; the
// buffer may serve file after file.
template <typename Line>
void forEachLine(QIODevice& file, QByteArray& buffer, Line&& line)
{
    constexpr int BlockSize = 1 << 16;
    // The bytes of a line not yet ended, at the buffer's front.
    int kept = 0;
    for (;;) {
        buffer.resize(kept + BlockSize);
        const qint64 read = file.read(buffer.data() + kept, BlockSize);
        const bool atEnd = read <= 0;
        const char* at = buffer.constData();
        const char* const end = at + kept + (atEnd ? 0 : read);
        const auto find = [end](const char* from, char c) {
            const void* found = std::memchr(from, c, std::size_t(end - from));
            return found ? static_cast<const char*>(found) : end;
        };
        const char* lf = find(at, '\n');
        const char* cr = find(at, '\r');
        while (at < end) {
            if (lf < at)
                lf = find(at, '\n');
            if (cr < at)
                cr = find(at, '\r');
            const char* const lineEnd = std::min(lf, cr);
            // Not ended yet; a CR at the end of a block may be the first half of a CR LF.
            if (lineEnd == end || (lineEnd + 1 == end && lineEnd == cr && !atEnd))
                break;
            if (!line(at, lineEnd))
                return;
            at = lineEnd + 1;
            if (lineEnd == cr && at < end && *at == '\n')
                ++at;
        }
        if (atEnd) {
            if (at < end)
                line(at, end);
            return;
        }
        kept = int(end - at);
        std::memmove(buffer.data(), at, std::size_t(kept));
    }
}

} // namespace

LineScan scanTemplateLines(QIODevice& file, QByteArray& buffer)
{
    static const QByteArray templateLine = QByteArray("<") + TemplateFormat::TemplateElement.latin1() + ' ';
    LineScan scan;
    forEachLine(file, buffer, [&scan](const char* begin, const char* end) {
        while (begin < end && isBlank(*begin))
            ++begin;
        // The line trimmed of white space begins with the start of a template
        // tag. Most lines fail at their first characters, before any trimming
        // of their end.
        if (end - begin < templateLine.size() || begin[1] != templateLine.at(1)
            || std::memcmp(begin, templateLine.constData(), templateLine.size()) != 0)
            return true;
        while (end > begin && isBlank(end[-1]))
            --end;
        if (end - begin < templateLine.size())
            return true;
        const char* const open = static_cast<const char*>(std::memchr(begin, '"', end - begin));
        const char* const close = open ? static_cast<const char*>(std::memchr(open + 1, '"', end - open - 1)) : nullptr;
        if (!close) {
            scan.stopReason = "template name is not defined";
            return false;
        }
        if (close == open + 1) {
            scan.stopReason = "template name is empty";
            return false;
        }
        scan.names.append(QString::fromUtf8(open + 1, static_cast<int>(close - open - 1)));
        return true;
    });
    return scan;
}

} // namespace Velmora::Tarn::Kv
