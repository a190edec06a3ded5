/*
 * Passes messages from one thread to another through a queue that forward fills and takeMessages
 * empties under the same lock. The change message goes out after the lock is released.
 */
#include "FIFO_Class.h"

FIFO_Class::~FIFO_Class() = default;

void FIFO_Class::forward (const uint8_t* wireBytes, size_t size)
{
    // A lone byte would leave nothing once the first is dropped, so nothing is queued or
    // announced.
    if (wireBytes == nullptr || size < 2)
        return;

    {
        const juce::ScopedLock sl (queueLock);
        message.replaceAll (wireBytes + 1, size - 1);
        if (waiting.size() >= maxWaitingMessages)
            waiting.pop_front();
        waiting.push_back (message);
        fifoCode = messageWaiting;
    }
    sendChangeMessage();
}

std::vector<juce::MemoryBlock> FIFO_Class::takeMessages()
{
    const juce::ScopedLock sl (queueLock);
    std::vector<juce::MemoryBlock> taken (std::make_move_iterator (waiting.begin()),
                                          std::make_move_iterator (waiting.end()));
    // Moving leaves emptied blocks behind; without this the next call would return them again.
    waiting.clear();
    return taken;
}

juce::MemoryBlock FIFO_Class::lastMessage() const
{
    const juce::ScopedLock sl (queueLock);
    return message;
}

size_t FIFO_Class::waitingCount() const
{
    const juce::ScopedLock sl (queueLock);
    return waiting.size();
}

void FIFO_Class::announceRequestEnded()
{
    requestActive = false;
    totalSize = 0;
    currentNumber = 0;
    fifoCode = requestEnded;
    sendChangeMessage();
}
