/*
 * Keeps a set of started threads waiting and hands each piece of work to one that is idle, or
 * refuses it, so work does not queue behind other work. An object made while none is current
 * becomes the one handToIdleThread uses. The threads are detached and the destructor does not wait
 * for them, so they touch only the shared state, not the object.
 */
#include "ThreadsAhead.h"

#include <thread>

namespace
{
    std::mutex& currentLock()
    {
        static std::mutex m;
        return m;
    }

    ThreadsAhead*& current()
    {
        static ThreadsAhead* threads = nullptr;
        return threads;
    }
} // namespace

ThreadsAhead::ThreadsAhead (int count)
{
    for (int i = 0; i < count; ++i)
        std::thread ([s = shared] { run (*s); }).detach();
    // Ready once every thread waits for work: work handed over from then on finds them idle.
    {
        std::unique_lock<std::mutex> l (shared->lock);
        shared->started.wait (l, [this, count] { return shared->idle == count; });
    }
    const std::lock_guard<std::mutex> l (currentLock());
    if (current() == nullptr)
        current() = this;
}

ThreadsAhead::~ThreadsAhead()
{
    {
        const std::lock_guard<std::mutex> l (currentLock());
        if (current() == this)
            current() = nullptr;
    }
    // Declared outside the block so that the work dropped unrun is destroyed after the lock is
    // released.
    std::deque<std::function<void()>> dropped;
    {
        const std::lock_guard<std::mutex> l (shared->lock);
        shared->stopping = true;
        dropped.swap (shared->waiting);
    }
    shared->wake.notify_all();
}

void ThreadsAhead::retire()
{
    {
        const std::lock_guard<std::mutex> l (shared->lock);
        shared->retiring = true;
    }
    shared->wake.notify_all();
}

bool ThreadsAhead::handToIdleThread (std::function<void()> work)
{
    // Held to the end: the destructor needs this lock first, so the object cannot go during the
    // hand-over.
    const std::lock_guard<std::mutex> l (currentLock());
    auto* ahead = current();
    if (ahead == nullptr)
        return false;
    auto& s = *ahead->shared;
    {
        const std::lock_guard<std::mutex> waitingLock (s.lock);
        // A thread counts as idle until it wakes, so waiting work is set against the count: with
        // two idle and two pieces waiting, a third is refused.
        if (s.stopping || s.retiring || s.idle <= (int) s.waiting.size())
            return false;
        s.waiting.push_back (std::move (work));
    }
    s.wake.notify_one();
    return true;
}

void ThreadsAhead::run (Shared& s)
{
    std::unique_lock<std::mutex> l (s.lock);
    for (;;)
    {
        ++s.idle;
        s.started.notify_all();
        s.wake.wait (l, [&s] { return s.stopping || s.retiring || !s.waiting.empty(); });
        --s.idle;
        // Retiring threads still take the work that waits and leave once there is none; stopping
        // ends them at once.
        if (s.stopping || s.waiting.empty())
            return;
        auto work = std::move (s.waiting.front());
        s.waiting.pop_front();
        l.unlock();
        work();
        // Destroys what the work captured while the lock is not held.
        work = nullptr;
        l.lock();
    }
}
