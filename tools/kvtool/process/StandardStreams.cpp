/*
 * Works on the descriptors beneath the C streams. Nothing here flushes stdout, so text still in
 * its buffer goes wherever the descriptor points when it is flushed.
 */
#include "process/StandardStreams.h"

#include <fcntl.h>
#include <unistd.h>

namespace Velmora::Tarn::KvTool::StandardStreams {

int redirectOutput(std::FILE* file)
{
    const int saved = dup(STDOUT_FILENO);
    const int sink = file ? dup(fileno(file)) : open("/dev/null", O_WRONLY);
    if (sink >= 0) {
        // The copy keeps the file open, so closing sink leaves the output in place.
        dup2(sink, STDOUT_FILENO);
        close(sink);
    }
    return saved;
}

void restoreOutput(int saved)
{
    if (saved < 0)
        return;
    dup2(saved, STDOUT_FILENO);
    close(saved);
}

bool errorIsTerminal()
{
    return isatty(STDERR_FILENO);
}

bool outputIsTerminal()
{
    return isatty(STDOUT_FILENO);
}

} // namespace Velmora::Tarn::KvTool::StandardStreams
