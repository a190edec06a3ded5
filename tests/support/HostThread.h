#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// A host's own thread (its audio thread, or the thread it queries parameters on): runs each
// call handed to it there, in order, while the test's thread keeps the message loop going, as
// a host's message thread would.
class HostThread final
{
public:
    HostThread();
    ~HostThread();

    // Runs call on the host thread and returns once it has finished; the message loop runs
    // meanwhile. Returns false when the call did not finish within the time.
    bool run (std::function<void()> call, int timeoutMs = 10000);

    template <typename Result> Result get (std::function<Result()> call)
    {
        Result result{};
        run ([&] { result = call(); });
        return result;
    }

    bool isHostThread() const { return std::this_thread::get_id() == worker.get_id(); }

private:
    void loop();

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> calls;
    bool stopping = false;
    std::thread worker;
};
