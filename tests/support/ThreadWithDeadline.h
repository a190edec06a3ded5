#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <thread>
#include <utility>

// Work on a thread of its own that a test waits for with a deadline: a thread that hangs fails
// its test at once, where it is waited for, instead of holding the suite until its time limit.
// Standard C++ only, so that the byte-format tests can use it too.
class ThreadWithDeadline final
{
public:
    static constexpr std::chrono::seconds defaultLimit{ 30 };

    template <typename Work>
    explicit ThreadWithDeadline (Work&& work)
        : thread (
              [this, w = std::forward<Work> (work)]() mutable
              {
                  w();
                  ended.set_value();
              })
    {
    }

    // Whether the work ended within the time; the thread is joined when it did.
    bool endsWithin (std::chrono::milliseconds limit = defaultLimit)
    {
        if (end.wait_for (limit) != std::future_status::ready)
            return false;
        if (thread.joinable())
            thread.join();
        return true;
    }

    // A thread still running when its test ends would go on using what the test takes down: the
    // test's process ends here, the failure that let it run on already told.
    ~ThreadWithDeadline()
    {
        if (endsWithin())
            return;
        std::fputs ("A test's thread did not end within its deadline: the test process ends here.\n", stderr);
        std::fflush (nullptr);
        std::_Exit (1);
    }

    ThreadWithDeadline (const ThreadWithDeadline&) = delete;
    ThreadWithDeadline& operator= (const ThreadWithDeadline&) = delete;

private:
    std::promise<void> ended;
    std::future<void> end = ended.get_future();
    std::thread thread;
};
