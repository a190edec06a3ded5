#pragma once

#include <deque>
#include <mutex>
#include <vector>

#include <juce_core/juce_core.h>

// Announces that the engine queued an event. Called on the thread that queued it, so an
// implementation does no more than trigger its own asynchronous update.
class stateListener
{
public:
    virtual ~stateListener() = default;
    virtual void stateChanged() = 0;
};

// A queue that any thread appends to and the message thread drains. Each drain sees every
// word once, in arrival order. With nobody draining (no editor open) it keeps only the newest
// words, so a long session of playing without a window does not grow memory without end.
template <typename Word> class EventQueue
{
public:
    static constexpr size_t capacity = 8192;

    void append (Word word)
    {
        const std::lock_guard<std::mutex> lock (mutex);
        if (words.size() >= capacity)
            words.pop_front();
        words.push_back (word);
    }

    // Copies the queued words and empties the queue in one step.
    std::vector<Word> drain()
    {
        const std::lock_guard<std::mutex> lock (mutex);
        std::vector<Word> copy (words.begin(), words.end());
        words.clear();
        return copy;
    }

    size_t size() const
    {
        const std::lock_guard<std::mutex> lock (mutex);
        return words.size();
    }

private:
    mutable std::mutex mutex;
    std::deque<Word> words;
};

// The 32-bit words of the MIDI event queue: status, channel, data 1, data 2 from the top byte
// down (pitch bend keeps its 14-bit value in the low 16 bits).
namespace MidiEventWord
{
    constexpr uint32_t identityReplyReceived = 0x03000000u;
    constexpr uint32_t identityRequestSent = 0x04000000u;
    constexpr uint32_t arrangementApplied = 0x0B000000u;

    constexpr uint32_t make (int status, int channel, int data1, int data2)
    {
        return ((uint32_t) (status & 0xFF) << 24) | ((uint32_t) (channel & 0xFF) << 16) |
               ((uint32_t) (data1 & 0xFF) << 8) | (uint32_t) (data2 & 0xFF);
    }

    constexpr int status (uint32_t word) { return (int) (word >> 24); }
    constexpr int channel (uint32_t word) { return (int) ((word >> 16) & 0xFF); }
    constexpr int data1 (uint32_t word) { return (int) ((word >> 8) & 0xFF); }
    constexpr int data2 (uint32_t word) { return (int) (word & 0xFF); }
} // namespace MidiEventWord
