#include "ActionAllocator.h"

#include <tarnkv/Action.h>

#include <boost/pool/singleton_pool.hpp>

#include <new>

namespace Velmora::Tarn::Kv {

namespace {

struct ActionChunkTag
{};

// Chunks of exactly one Action; the first block holds 32 of them, each later
// block twice as many as the one before. Actions live on the GUI thread only,
// so the pool takes no lock.
//
// The pool is built in static storage and never destroyed: its blocks stay
// allocated until the process ends, also after the library is unloaded. This
// is the one intended leak: an action deleted late, while static objects are
// being destroyed, can never meet a destroyed pool.
using ActionChunks = boost::singleton_pool<ActionChunkTag, sizeof(Action), boost::default_user_allocator_new_delete,
    boost::details::pool::null_mutex, 32, 0>;

} // namespace

bool isPooledAction(void* p)
{
    return ActionChunks::is_from(p);
}

// Classes derived from Action that add data of their own do not fit a chunk:
// every size but Action's own goes to the global heap.
void* Action::operator new(std::size_t size)
{
    if (size != sizeof(Action))
        return ::operator new(size);
    if (void* chunk = ActionChunks::malloc())
        return chunk;
    throw std::bad_alloc();
}

void Action::operator delete(void* p, std::size_t size)
{
    if (!p)
        return;
    if (size != sizeof(Action))
        ::operator delete(p);
    else
        ActionChunks::free(p);
}

} // namespace Velmora::Tarn::Kv
