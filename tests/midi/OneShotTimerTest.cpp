/*
 * Checks that a one-shot timer calls back once, never early, and can be restarted, stopped or
 * destroyed, even from its own callback. The tests pump the message loop while they wait, and some
 * first make the timer thread's clock stale, since a delay counted from an old time would end too
 * soon.
 */
#include <gtest/gtest.h>

#include "midi/OneShotTimer.h"
#include "support/TempHome.h"
#include "support/TimerClock.h"

namespace
{
    // Generous: a loaded machine or a sanitizer build runs timers late, never early.
    constexpr double lateMarginMs = 1000.0;
} // namespace

TEST (OneShotTimers, NeverFireBeforeTheirTimeEvenWhenTheTimerThreadsClockIsStale)
{
    for (const int period : { 1, 60, 200 })
    {
        OneShotTimer timer;
        int calls = 0;
        timer.onElapsed = [&] { ++calls; };

        makeTimerThreadClockStale();
        timer.start (period);
        const auto elapsed = millisecondsUntil ([&] { return calls > 0; });
        EXPECT_GE (elapsed, period) << period;
        EXPECT_LT (elapsed, period + lateMarginMs) << period;
        EXPECT_FALSE (timer.isRunning()) << "one shot";
        // Waits for more than two further periods, enough for a repeating timer to give itself
        // away.
        pumpFor (2 * period + 20);
        EXPECT_EQ (calls, 1) << period;
    }
}

TEST (OneShotTimers, ARestartCountsFromItselfAndStopMeansNoCall)
{
    OneShotTimer timer;
    int calls = 0;
    timer.onElapsed = [&] { ++calls; };

    timer.start (400);
    pumpFor (60);
    makeTimerThreadClockStale();
    timer.start (200);
    // The 200 ms count from the restart, not from the first start 60 ms earlier.
    EXPECT_GE (millisecondsUntil ([&] { return calls > 0; }), 200.0);
    EXPECT_EQ (calls, 1);

    timer.start (50);
    timer.stop();
    pumpFor (150);
    EXPECT_EQ (calls, 1);
}

TEST (OneShotTimers, TheCallbackMayStartItAgain)
{
    OneShotTimer timer;
    int calls = 0;
    timer.onElapsed = [&]
    {
        if (++calls < 3)
            timer.start (20);
    };
    timer.start (20);
    // Three chained waits of 20 ms each.
    EXPECT_GE (millisecondsUntil ([&] { return calls == 3; }), 60.0);
    pumpFor (60);
    EXPECT_EQ (calls, 3);
}

TEST (OneShotTimers, TheCallbackMayDeleteTheTimer)
{
    auto timer = std::make_unique<OneShotTimer>();
    bool called = false;
    timer->onElapsed = [&]
    {
        // Set first, because clearing the timer can destroy this lambda and its captures.
        called = true;
        timer = nullptr;
    };
    timer->start (10);
    EXPECT_TRUE (pumpUntil ([&] { return timer == nullptr; }));
    EXPECT_TRUE (called);
}
