/*
 * Moves the standard output by duplicating descriptors, which lets it be put back later, and tells
 * which output streams are terminals.
 */
#include "Portability.h"

#include <fcntl.h>
#include <unistd.h>

namespace Velmora::Tarn::KvTool::Portability {

int redirectStandardOutput(std::FILE* file)
{
    const int saved = dup(STDOUT_FILENO);
    // A duplicate, so that closing sink below leaves file itself open.
    const int sink = file ? dup(fileno(file)) : open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    return saved;
}

void restoreStandardOutput(int saved)
{
    if (saved < 0)
        return;
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

bool standardErrorIsTerminal()
{
    return isatty(STDERR_FILENO);
}

bool standardOutputIsTerminal()
{
    return isatty(STDOUT_FILENO);
}

} // namespace Velmora::Tarn::KvTool::Portability
