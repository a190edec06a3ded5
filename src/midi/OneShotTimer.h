#pragma once

#include <functional>

#include <juce_events/juce_events.h>

// A one-shot timer that never fires before its time is up.
//
// juce::Timer counts a new timer down from the moment its thread last woke, not from the
// start call, so a plain startTimer (200) can fire up to a hundred milliseconds early, and
// more while the message thread is busy. Windows the instrument depends on (the input mute,
// the port scan's steps, the end of transfer mode) must last at least their full time: the
// callback checks the time actually passed and waits again for the rest.
class OneShotTimer final : private juce::Timer
{
public:
    OneShotTimer() = default;
    ~OneShotTimer() override;

    // (Re)starts the wait: onElapsed is called once, no sooner than milliseconds from now.
    void start (int milliseconds);
    void stop();
    bool isRunning() const noexcept { return isTimerRunning(); }

    // Called on the message thread; it may start the timer again or delete its owner.
    std::function<void()> onElapsed;

private:
    void timerCallback() override;

    double deadline = 0.0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (OneShotTimer)
};
