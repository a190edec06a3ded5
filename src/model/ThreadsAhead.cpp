#include "ThreadsAhead.h"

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
        threads.emplace_back ([this] { run(); });
    // Ready once every thread waits for work: work handed over from then on finds them idle.
    {
        std::unique_lock<std::mutex> l (lock);
        started.wait (l, [this, count] { return idle == count; });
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
    {
        const std::lock_guard<std::mutex> l (lock);
        stopping = true;
    }
    wake.notify_all();
    for (auto& thread : threads)
        thread.join();
}

bool ThreadsAhead::handToIdleThread (std::function<void()> work)
{
    const std::lock_guard<std::mutex> l (currentLock());
    auto* ahead = current();
    if (ahead == nullptr)
        return false;
    {
        const std::lock_guard<std::mutex> waitingLock (ahead->lock);
        if (ahead->stopping || ahead->idle <= (int) ahead->waiting.size())
            return false;
        ahead->waiting.push_back (std::move (work));
    }
    ahead->wake.notify_one();
    return true;
}

void ThreadsAhead::run()
{
    std::unique_lock<std::mutex> l (lock);
    for (;;)
    {
        ++idle;
        started.notify_all();
        wake.wait (l, [this] { return stopping || !waiting.empty(); });
        --idle;
        if (stopping)
            return;
        auto work = std::move (waiting.front());
        waiting.pop_front();
        l.unlock();
        work();
        work = nullptr;
        l.lock();
    }
}
