/*
 * Queues calls for one worker thread and pumps the message loop on the caller's side until the
 * call has finished or the time is up.
 */
#include "HostThread.h"

#include <atomic>
#include <memory>

#include "TempHome.h"

HostThread::HostThread()
    : worker ([this] { loop(); })
{
}

HostThread::~HostThread()
{
    {
        const std::lock_guard<std::mutex> lock (mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

bool HostThread::run (std::function<void()> call, int timeoutMs)
{
    // Shared with the queued call, which may still set it after run has timed out and returned.
    auto finished = std::make_shared<std::atomic<bool>> (false);
    {
        const std::lock_guard<std::mutex> lock (mutex);
        calls.push_back (
            [call = std::move (call), finished]
            {
                call();
                *finished = true;
            });
    }
    wake.notify_all();
    return pumpUntil ([&] { return finished->load(); }, timeoutMs);
}

void HostThread::loop()
{
    for (;;)
    {
        std::function<void()> call;
        {
            std::unique_lock<std::mutex> lock (mutex);
            wake.wait (lock, [this] { return stopping || !calls.empty(); });
            // Empty after the wait means stopping, so calls queued before the destructor still
            // run.
            if (calls.empty())
                return;
            call = std::move (calls.front());
            calls.pop_front();
        }
        call();
    }
}
