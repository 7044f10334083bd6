#ifndef KVTOOL_SARIFEMITTER_H
#define KVTOOL_SARIFEMITTER_H

#include "reporting/Emitter.h"

namespace Velmora::Tarn::KvTool {

// The report's findings as a SARIF 2.1.0 log of one run of the tool: the
// metadata of every rule (id, one-line and full description, its page as
// help in text and Markdown, default level, whether it is on by default)
// and one result per finding, placed by line and column (UTF-16 code units,
// from 1, as the findings count) from the start to the end of its token, a
// finding about a whole file at the file's start; with its related places
// and its fix where it has them, and its fingerprint as "kvtool/v1" of its
// partial fingerprints. The tool's information URI is the rules' page where
// it is installed beside the program, and the one invocation tells the exit
// status (successful unless an input could not be read). File names become
// relative URIs, absolute paths file URIs. The log has no place for the
// summary.
class SarifEmitter : public Emitter
{
public:
    void emit(const Report& report) const override;
};

} // namespace Velmora::Tarn::KvTool

#endif
