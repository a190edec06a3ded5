#pragma once

#include <juce_events/juce_events.h>

// The mailbox through which instrument messages reach the object-transfer engine while a
// transfer runs.
class FIFO_Class final : public juce::ChangeBroadcaster
{
public:
    FIFO_Class() = default;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FIFO_Class)
};

// Holds the bytes of a transfer while they are gathered.
class SpoolClass final
{
public:
    SpoolClass() = default;
};
