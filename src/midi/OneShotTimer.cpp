#include "OneShotTimer.h"

#include <cmath>

OneShotTimer::~OneShotTimer() { stopTimer(); }

void OneShotTimer::start (int milliseconds)
{
    deadline = juce::Time::getMillisecondCounterHiRes() + juce::jmax (0, milliseconds);
    startTimer (juce::jmax (1, milliseconds));
}

void OneShotTimer::stop() { stopTimer(); }

void OneShotTimer::timerCallback()
{
    const auto remaining = deadline - juce::Time::getMillisecondCounterHiRes();
    if (remaining > 0.0)
    {
        startTimer (juce::jmax (1, (int) std::ceil (remaining)));
        return;
    }

    stopTimer();
    // The owner may start the timer again, or delete it, from here: the call runs on a copy,
    // and nothing after it touches this timer.
    if (const auto callback = onElapsed)
        callback();
}
