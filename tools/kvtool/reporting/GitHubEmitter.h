#ifndef KVTOOL_GITHUBEMITTER_H
#define KVTOOL_GITHUBEMITTER_H

#include "reporting/Emitter.h"

namespace Velmora::Tarn::KvTool {

// Each finding as a GitHub Actions workflow command on the standard output,
// which the runner shows on the pull request's line:
//   ::error file=FILE,line=LINE,col=COLUMN,title=RULE::MESSAGE
// (::warning for a warning; no line or column where the finding has none),
// escaped as the runner reads them; then the summary on the standard error,
// unless the style leaves it out.
class GitHubEmitter : public Emitter
{
public:
    explicit GitHubEmitter(const TextStyle& style);

    void emit(const Report& report) const override;

private:
    const TextStyle m_style;
};

} // namespace Velmora::Tarn::KvTool

#endif
