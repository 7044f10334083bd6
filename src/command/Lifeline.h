#ifndef TARNKV_LIFELINE_H
#define TARNKV_LIFELINE_H

namespace Velmora::Tarn::Kv {

// Tells code that hands control away (to an escaper, to the host's error
// scope, to a command) whether the object it works for was destroyed in the
// meantime, as a QPointer would, for two pointer writes instead of an atomic
// count: the object holds a lifeline, which marks every watch on it when it
// ends. A watch lives on the stack of the object's thread, so the watches on
// one lifeline end in the reverse order of their making.
class Lifeline
{
public:
    class Watch
    {
    public:
        explicit Watch(Lifeline& lifeline)
            : m_lifeline(&lifeline)
            , m_outer(lifeline.m_innermost)
        {
            lifeline.m_innermost = this;
        }
        ~Watch()
        {
            if (m_lifeline)
                m_lifeline->m_innermost = m_outer;
        }

        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;

        // True once the object is gone.
        bool ended() const { return !m_lifeline; }

    private:
        friend class Lifeline;

        Lifeline* m_lifeline;
        Watch* const m_outer;
    };

    Lifeline() = default;
    ~Lifeline()
    {
        for (Watch* watch = m_innermost; watch; watch = watch->m_outer)
            watch->m_lifeline = nullptr;
    }

    Lifeline(const Lifeline&) = delete;
    Lifeline& operator=(const Lifeline&) = delete;

private:
    Watch* m_innermost = nullptr;
};

} // namespace Velmora::Tarn::Kv

#endif
