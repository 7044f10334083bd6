#ifndef TARNKV_IMPL_H
#define TARNKV_IMPL_H

namespace Velmora::Tarn::Kv {

/**
 * Base of every private implementation object.
 *
 * An owner creates its implementation in its constructor, holds one pointer
 * to it and deletes it in its destructor; the implementation reaches back to
 * its owner through q.
 */
template<typename Owner>
class Impl
{
public:
    explicit Impl(Owner* owner)
        : q(owner)
    {
    }
    virtual ~Impl() = default;

    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;

    Owner* const q;
};

} // namespace Velmora::Tarn::Kv

#endif
