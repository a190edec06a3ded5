#pragma once

#include <functional>

#include <juce_events/juce_events.h>

#include "OneShotTimer.h"

class MidiCntrState;

// Transfer mode for the receive window: while it is on, the dispatcher hands every instrument
// message to the transfer mailbox instead of decoding it. CANCEL ends it 200 ms later, so that
// replies still on their way land in the mailbox and are ignored rather than decoded into the
// edit buffers; a second CANCEL within that time restarts the wait.
class TransferMode final
{
public:
    static constexpr int endDelayMs = 200;

    explicit TransferMode (MidiCntrState& engine);
    // Leaves transfer mode at once when it is still on: nothing would end it later.
    ~TransferMode();

    // A choice of object type: transfer mode on.
    void begin();

    // CANCEL, by the user or at the end of a range: the mailbox forgets the current number and
    // transfer mode ends endDelayMs from now.
    void endSoon();

    bool isOn() const noexcept { return on; }
    bool isEnding() const noexcept { return endTimer.isRunning(); }

    // Transfer mode has ended. Called from the timer, outside every dialog callback, so the
    // window may delete its progress dialog here.
    std::function<void()> onEnded;

private:
    void end();

    MidiCntrState& engine;
    bool on = false;
    OneShotTimer endTimer;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (TransferMode)
};
