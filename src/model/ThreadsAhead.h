#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>

#include <juce_core/juce_core.h>

// Threads made before there is work for them. Making a thread takes the process's memory map for
// a moment, and while other threads fill fresh memory that moment stretches to milliseconds: the
// message thread spent 17-43 ms making the threads of the start-up work (the banks read, the
// font list, then the skin's pictures) once the window's first paint had let that work begin. Made as the
// application starts, before anything else runs, the same threads cost a fraction of that and
// wait idle until the work comes.
//
// One lives at a time (the application's session owns one). Work handed to start () while none
// lives, or while every one of its threads is busy, runs on a thread made there and then.
class ThreadsAhead final
{
public:
    // Returns once every one of the threads waits for work.
    explicit ThreadsAhead (int count);
    // Drops what none of the threads has begun and lets them end on their own, without waiting
    // for them (joined one by one at the exit, twelve of them took it over a millisecond):
    // whoever handed work over has waited for it before this goes.
    ~ThreadsAhead();

    // Lets each thread end once no work waits for it (what was handed over still runs), when the
    // work they were made for is over: a thread still alive at the exit made the process's end
    // later (the system ends each one before it hands the memory back). Work handed over from
    // then on runs on a thread made for it.
    void retire();

    // Runs work on an idle thread made ahead, or else on a new thread, and gives its result.
    // Whoever keeps the future waits for it before anything the work uses goes.
    template <typename Work> static auto start (Work work) -> std::future<decltype (work())>
    {
        using Result = decltype (work());
        auto task = std::make_shared<std::packaged_task<Result()>> (std::move (work));
        auto result = task->get_future();
        if (handToIdleThread ([task] { (*task)(); }))
            return result;
        // A thread of its own, which the future given waits for when it goes, as std::async's do.
        return std::async (std::launch::async,
                           [task, done = std::move (result)]() mutable
                           {
                               (*task)();
                               return done.get();
                           });
    }

private:
    // What the threads share with this; theirs as well, since they may outlive it a moment.
    struct Shared
    {
        std::mutex lock;
        std::condition_variable wake, started;
        std::deque<std::function<void()>> waiting;
        int idle = 0;
        bool stopping = false;
        bool retiring = false;
    };

    static bool handToIdleThread (std::function<void()> work);
    static void run (Shared&);

    const std::shared_ptr<Shared> shared = std::make_shared<Shared>();

    JUCE_DECLARE_NON_COPYABLE (ThreadsAhead)
};
