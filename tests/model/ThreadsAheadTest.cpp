#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <set>
#include <sys/syscall.h>
#include <thread>
#include <unistd.h>

#include "model/ThreadsAhead.h"

// Threads made ahead take the work handed to them; work beyond what they can take still runs at
// once, each piece on a thread, never waiting behind another.
namespace
{
    using namespace std::chrono_literals;

    // The system's numbers of the process's threads, and of the calling one.
    std::set<int> threadsInProcess()
    {
        std::set<int> ids;
        for (const auto& entry :
             juce::RangedDirectoryIterator (juce::File ("/proc/self/task"), false, "*", juce::File::findDirectories))
            ids.insert (entry.getFile().getFileName().getIntValue());
        return ids;
    }

    int thisThread() { return (int) ::syscall (SYS_gettid); }

    // Lets the pieces of work go once `expected` of them are running at the same time, noting the
    // thread each ran on; a piece that is never joined by the others gives up after a while.
    class Gathering
    {
    public:
        explicit Gathering (int expectedCount)
            : expected (expectedCount)
        {
        }

        bool join()
        {
            std::unique_lock<std::mutex> l (lock);
            threads.insert (std::this_thread::get_id());
            ++arrived;
            allThere.notify_all();
            return allThere.wait_for (l, 10s, [this] { return arrived >= expected; });
        }

        std::set<std::thread::id> threadsSeen()
        {
            const std::lock_guard<std::mutex> l (lock);
            return threads;
        }

    private:
        std::mutex lock;
        std::condition_variable allThere;
        const int expected;
        int arrived = 0;
        std::set<std::thread::id> threads;
    };
} // namespace

TEST (ThreadsAhead, WorkBeyondTheThreadsMadeAheadRunsAtOnceBesideTheirs)
{
    ThreadsAhead ahead (2);
    // Three pieces that can only end once all three run together: a third one queued behind the
    // two threads would leave all of them waiting.
    Gathering gathering (3);
    std::vector<std::future<bool>> pieces;
    for (int i = 0; i < 3; ++i)
        pieces.push_back (ThreadsAhead::start ([&] { return gathering.join(); }));
    for (auto& piece : pieces)
        EXPECT_TRUE (piece.get());
    EXPECT_EQ (gathering.threadsSeen().size(), 3u);
}

TEST (ThreadsAhead, WorkHandedToIdleThreadsRunsOnThemAndMakesNoThread)
{
    ThreadsAhead ahead (2);
    const auto threadsBefore = threadsInProcess();
    // Both pieces run at once, each telling whether it runs on a thread that was there before.
    Gathering bothBusy (2);
    const auto piece = [&] { return bothBusy.join() && threadsBefore.count (thisThread()) == 1; };
    auto first = ThreadsAhead::start (piece);
    auto second = ThreadsAhead::start (piece);
    EXPECT_TRUE (first.get());
    EXPECT_TRUE (second.get());
}

TEST (ThreadsAhead, WithoutThreadsMadeAheadWorkRunsOnAThreadOfItsOwnAndGivesItsResult)
{
    const auto caller = std::this_thread::get_id();
    auto result = ThreadsAhead::start ([] { return std::this_thread::get_id(); });
    EXPECT_NE (result.get(), caller);

    // The future of such work waits for it when it goes, as the work's owner expects.
    std::atomic<bool> finished{ false };
    {
        auto unwaited = ThreadsAhead::start (
            [&]
            {
                std::this_thread::sleep_for (20ms);
                finished = true;
            });
    }
    EXPECT_TRUE (finished);
}
