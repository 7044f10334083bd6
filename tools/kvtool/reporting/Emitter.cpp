/*
 * Picks the emitter class for a format and gives the caller a new one to own. Only the text and
 * GitHub emitters are given the style.
 */
#include "reporting/Emitter.h"

#include "reporting/GitHubEmitter.h"
#include "reporting/JUnitEmitter.h"
#include "reporting/JsonEmitter.h"
#include "reporting/SarifEmitter.h"
#include "reporting/TextEmitter.h"

namespace Velmora::Tarn::KvTool {

std::unique_ptr<Emitter> emitterFor(Format format, const TextStyle& style)
{
    switch (format) {
    case Format::Json:
        return std::make_unique<JsonEmitter>();
    case Format::Sarif:
        return std::make_unique<SarifEmitter>();
    case Format::GitHub:
        return std::make_unique<GitHubEmitter>(style);
    case Format::JUnit:
        return std::make_unique<JUnitEmitter>();
    // Leaves the switch, so that the return below also serves a value outside the enumeration.
    case Format::Text:
        break;
    }
    return std::make_unique<TextEmitter>(style);
}

} // namespace Velmora::Tarn::KvTool
