#include "TimerClock.h"

#include <juce_events/juce_events.h>

#include "TempHome.h"

double millisecondsUntil (const std::function<bool()>& condition, int timeoutMs, const char* file, int line)
{
    const auto start = juce::Time::getMillisecondCounterHiRes();
    if (!pumpUntil (condition, timeoutMs, file, line))
        return -1.0;
    return juce::Time::getMillisecondCounterHiRes() - start;
}

void makeTimerThreadClockStale (int ms)
{
    struct DueTimer final : public juce::Timer
    {
        void timerCallback() override
        {
            stopTimer();
            fired = true;
        }
        bool fired = false;
    };

    // The timer thread starts from the message loop: make sure it runs.
    DueTimer due;
    due.startTimer (1);
    pumpUntil ([&] { return due.fired; }, 2000);

    due.startTimer (1);
    // Busy, as after a long paint: the timer thread posts the due callback and waits for it
    // with the clock it read when it woke.
    juce::Thread::sleep (ms);
}
