/*
 * Decodes an arpeggiator record through a view that borrows the caller's bytes, so the record must
 * outlive it. The constructor steps over the header, and the other reads go through unsignedByte,
 * whose range check covers them.
 */
#include "ArpRecord.h"

namespace ArpRecord
{
    View::View (const void* record, size_t recordSize) noexcept
        : size (record != nullptr && recordSize > (size_t) headerSize ? recordSize - (size_t) headerSize : 0)
    {
        bytes = size > 0 ? static_cast<const uint8_t*> (record) + headerSize : nullptr;
    }

    int View::unsignedByte (int offset) const noexcept
    {
        return offset >= 0 && (size_t) offset < size ? bytes[offset] : 0;
    }

    int View::signedByte (int offset) const noexcept { return (int) (int8_t) (uint8_t) unsignedByte (offset); }

    int View::tempoWord() const noexcept { return unsignedByte (Byte::tempo) * 256 + unsignedByte (Byte::tempo + 1); }

    int View::mode() const noexcept { return signedByte (Byte::mode) < 0 ? -1 : unsignedByte (Byte::mode); }

    // 12345 splits into 123 and 45, while 1950 gives 19 and 50.
    Tempo splitTempo (int word) noexcept { return { word >= 2000 ? word / 100 : 19, word % 100 }; }

    Steps readSteps (const View& view)
    {
        Steps steps;
        const int n = view.unsignedByte (Byte::stepCount);
        // The count also places the arrays: with 16 steps, velocities start at 74, durations at 96
        // and beats at 122.
        for (int i = 0; i < n; ++i)
        {
            steps.notes.push_back (view.signedByte (noteOffset (n, i)));
            steps.velocities.push_back (view.signedByte (velocityOffset (n, i)));
            steps.durations.push_back (view.unsignedByte (durationOffset (n, i)));
            steps.beats.push_back (view.unsignedByte (beatOffset (n, i)));
        }
        return steps;
    }
} // namespace ArpRecord
