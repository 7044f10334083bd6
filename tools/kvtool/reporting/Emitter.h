#ifndef KVTOOL_EMITTER_H
#define KVTOOL_EMITTER_H

#include "reporting/Report.h"

#include <memory>

namespace Velmora::Tarn::KvTool {

// The forms a report is written in (--format).
enum class Format {
    Text,
    Json,
    Sarif,
    GitHub,
    JUnit
};

// How text output looks: colour, each finding's source line with a caret
// under its place, and the summary after the findings.
struct TextStyle
{
    bool colour = false;
    bool caret = false;
    bool summary = true;
};

// Writes a report in one format: its findings, and its summary where the
// format has a place for one. One emitter for each format.
class Emitter
{
public:
    virtual ~Emitter() = default;
    virtual void emit(const Report& report) const = 0;
};

// The emitter of format; style counts for text.
std::unique_ptr<Emitter> emitterFor(Format format, const TextStyle& style);

} // namespace Velmora::Tarn::KvTool

#endif
