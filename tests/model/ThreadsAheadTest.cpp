#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <future>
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

TEST (ThreadsAhead, RetiredThreadsFinishWhatTheyWereHandedThenEnd)
{
    const auto before = threadsInProcess();
    ThreadsAhead ahead (2);
    std::set<int> made;
    for (const int id : threadsInProcess())
        if (before.count (id) == 0)
            made.insert (id);
    ASSERT_EQ (made.size(), 2u);
    // Waits until only `expected` of the threads made ahead are left.
    const auto threadsLeft = [&] (size_t expected)
    {
        const auto left = [&]
        {
            const auto now = threadsInProcess();
            return (size_t) std::count_if (made.begin(), made.end(), [&] (int id) { return now.count (id) == 1; });
        };
        const auto deadline = std::chrono::steady_clock::now() + 10s;
        while (left() != expected && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for (1ms);
        return left() == expected;
    };

    // One thread busy with work that waits for a go, the other idle, as the start leaves them.
    std::promise<void> go;
    auto busy = ThreadsAhead::start (
        [waitForGo = go.get_future().share()]
        {
            waitForGo.wait();
            return thisThread();
        });
    ahead.retire();
    EXPECT_TRUE (threadsLeft (1)) << "the idle thread did not end";

    // Work handed over now runs all the same, on a thread of its own.
    auto later = ThreadsAhead::start ([] { return thisThread(); });
    EXPECT_EQ (made.count (later.get()), 0u);

    go.set_value();
    EXPECT_EQ (made.count (busy.get()), 1u) << "the work handed over before ran elsewhere";
    EXPECT_TRUE (threadsLeft (0)) << "the busy thread did not end once its work was done";
}
