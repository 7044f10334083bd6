#ifndef KVTOOL_LSP_STANDARDSTREAMLOOP_H
#define KVTOOL_LSP_STANDARDSTREAMLOOP_H

namespace Velmora::Tarn::KvTool::Lsp {

// Runs the server over the standard streams until the client says exit or
// its input ends; the status to exit with. The client's bytes are read on a
// thread of their own and handed to the server on the application's event
// loop, which judges once the debounce has passed after the last change.
// What the library prints on the standard output goes nowhere: that stream
// carries only the server's messages.
int runOnStandardStreams();

} // namespace Velmora::Tarn::KvTool::Lsp

#endif
