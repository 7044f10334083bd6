#include "TemplateLineScan.h"

#include "template/TemplateFormat.h"

#include <QByteArray>
#include <QIODevice>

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
// Stops early when line returns false.
template <typename Line>
void forEachLine(QIODevice& file, Line&& line)
{
    QByteArray buffer;
    int start = 0;
    bool atEnd = false;
    while (!atEnd) {
        buffer.remove(0, start);
        start = 0;
        const QByteArray block = file.read(1 << 16);
        atEnd = block.isEmpty();
        buffer += block;
        const char* const data = buffer.constData();
        const int size = buffer.size();
        for (int at = 0; at < size; ++at) {
            if (data[at] != '\n' && data[at] != '\r')
                continue;
            // A CR at the end of a block may be the first half of a CR LF.
            if (data[at] == '\r' && at + 1 == size && !atEnd)
                break;
            if (!line(data + start, data + at))
                return;
            if (data[at] == '\r' && at + 1 < size && data[at + 1] == '\n')
                ++at;
            start = at + 1;
        }
    }
    if (start < buffer.size())
        line(buffer.constData() + start, buffer.constData() + buffer.size());
}

} // namespace

LineScan scanTemplateLines(QIODevice& file)
{
    static const QByteArray templateLine = QByteArray("<") + TemplateFormat::TemplateElement.latin1() + ' ';
    LineScan scan;
    forEachLine(file, [&scan](const char* begin, const char* end) {
        while (begin < end && isBlank(*begin))
            ++begin;
        while (end > begin && isBlank(end[-1]))
            --end;
        // The line trimmed of white space begins with the start of a template tag.
        if (end - begin < templateLine.size() || std::memcmp(begin, templateLine.constData(), templateLine.size()) != 0)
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
