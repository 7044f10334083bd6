#ifndef KVTOOL_STANDARDSTREAMS_H
#define KVTOOL_STANDARDSTREAMS_H

#include <cstdio>

// What the tool asks the operating system of its standard streams, beyond
// Qt and the C++ library; with input/NativeDirectory.h, the only calls a port
// to another system changes.
namespace Velmora::Tarn::KvTool::StandardStreams {

// Points the standard output's descriptor at file, or at the null device when
// file is null. Gives what restoreOutput() needs, -1 if it failed.
int redirectOutput(std::FILE* file);
// Puts back the standard output that redirectOutput() moved; -1 does nothing.
void restoreOutput(int saved);

// Whether the standard error is a terminal, where a progress line helps.
bool errorIsTerminal();
// Whether the standard output is a terminal, where findings get colour and a caret line.
bool outputIsTerminal();

} // namespace Velmora::Tarn::KvTool::StandardStreams

#endif
