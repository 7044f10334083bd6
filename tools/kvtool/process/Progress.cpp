/*
 * Counts finished items and redraws one line in place on the standard error, which the destructor
 * blanks.
 */
#include "process/Progress.h"
#include "process/StandardStreams.h"

#include <cstdio>

namespace Velmora::Tarn::KvTool {

namespace {

// Shorter jobs end before a progress line would help.
constexpr int LongJob = 1000;
constexpr int StepsPerUpdate = 50;

} // namespace

Progress::Progress(const QString& verb, int total)
    : m_verb(verb)
    , m_total(total)
    , m_shown(total >= LongJob && StandardStreams::errorIsTerminal())
{
}

Progress::~Progress()
{
    if (!m_shown)
        return;
    // Two ten-digit counts, a space and a slash make 22 columns after the verb, so 24 blanks cover
    // them.
    const QByteArray blank(m_verb.size() + 24, ' ');
    std::fprintf(stderr, "\r%s\r", blank.constData());
    std::fflush(stderr);
}

void Progress::step()
{
    ++m_done;
    // The last item shows even between updates: 1230 items show at 1200, then at 1230.
    if (m_shown && (m_done % StepsPerUpdate == 0 || m_done == m_total))
        show();
}

void Progress::show() const
{
    std::fflush(stdout);
    std::fprintf(stderr, "\r%s %d/%d", m_verb.toUtf8().constData(), m_done, m_total);
    std::fflush(stderr);
}

} // namespace Velmora::Tarn::KvTool
