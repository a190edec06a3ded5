#pragma once

#include <atomic>
#include <deque>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

// The hand-over point between the MIDI input thread, which forwards instrument messages
// during an object transfer, and the transfer dialogs on the message thread.
//
// Forwarded messages wait in a real queue, not in one field that the next message would
// overwrite: a change message coalesces, so a listener woken once takes every message that
// arrived since, in arrival order. The request state belongs to the message thread alone.
class FIFO_Class final : public juce::Component,
                         public juce::ChangeBroadcaster
{
public:
    // What the latest change message means.
    static constexpr int messageWaiting = 2012;
    static constexpr int requestEnded = 13;

    // Request modes.
    static constexpr int rangeRequest = 786;
    static constexpr int singleRequest = 787;

    // A flood with nobody listening keeps only the newest messages.
    static constexpr size_t maxWaitingMessages = 4096;

    FIFO_Class() = default;
    ~FIFO_Class() override;

    // MIDI input thread: queues a copy of an instrument message without its leading F0 (so
    // block byte k is wire byte k + 1), marks it waiting, then announces it.
    void forward (const uint8_t* wireBytes, size_t size);

    // Message thread: every waiting message, oldest first; the queue is left empty.
    std::vector<juce::MemoryBlock> takeMessages();

    // The message forwarded last (empty before the first); it stays after takeMessages.
    juce::MemoryBlock lastMessage() const;
    size_t waitingCount() const;

    // Message thread: announces the end of the request under way.
    void announceRequestEnded();

    std::atomic<int> fifoCode{ 0 };

    // Request state, message thread only.
    int lastNumber = 0;
    int firstNumber = 0;
    int requestMode = 0;
    bool requestActive = false;
    int currentNumber = 0;
    int currentType = 0;
    int blockSize = 0;
    int chunkOffset = 0;
    int totalSize = 0;
    juce::MemoryBlock receivedData;

private:
    mutable juce::CriticalSection queueLock;
    std::deque<juce::MemoryBlock> waiting;
    juce::MemoryBlock message;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FIFO_Class)
};
