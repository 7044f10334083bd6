#ifndef KVTOOL_PROGRESS_H
#define KVTOOL_PROGRESS_H

#include <QString>

namespace Velmora::Tarn::KvTool {

// "\rvalidating 1200/2000" on the standard error while a long job runs, only
// when the standard error is a terminal; the line is cleared at the end.
class Progress
{
public:
    Progress(const QString& verb, int total);
    ~Progress();

    Progress(const Progress&) = delete;
    Progress& operator=(const Progress&) = delete;

    // One more item is done.
    void step();
    // Whether it is shown at all: when not, no one need wait for the steps.
    bool isShown() const { return m_shown; }

private:
    void show() const;

    const QString m_verb;
    const int m_total;
    const bool m_shown;
    int m_done = 0;
};

} // namespace Velmora::Tarn::KvTool

#endif
