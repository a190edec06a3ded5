#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "RecordFields.h"

// The arpeggiator record of one target (a channel's program or a setup zone): a 4-byte header,
// then the settings. Offsets below count from the end of the header; multi-byte values are
// big-endian. Every read past the record's end gives 0, so a short record reads as zeros.
namespace ArpRecord
{
    constexpr int headerSize = 4;

    namespace Byte
    {
        constexpr int keyZoneLow = 4, keyZoneHigh = 5, state = 6, latch = 7, playOrder = 8;
        constexpr int velocityPattern = 11, beats = 13, duration = 15, tempo = 16;
        constexpr int velocity = 18, fixedVelocity = 19, amount = 21, shiftLimit = 22;
        constexpr int limitOption = 23, shiftMode = 26, durationMode = 37, durationPattern = 39;
        constexpr int mode = 41, shiftPattern = 45, stepCount = 51, firstNote = 52;
    } // namespace Byte

    // An arpeggiator preset object: a 20-byte name, then the settings with no header of their
    // own, at the same offsets.
    namespace PresetObject
    {
        constexpr int settings = 20;
        constexpr RecordField mode = u8Field ("mode", settings + Byte::mode);
        constexpr RecordField stepCount = s8Field ("step count", settings + Byte::stepCount);
    } // namespace PresetObject

    // The settings after the header.
    class View
    {
    public:
        View (const void* record, size_t recordSize) noexcept;

        int length() const noexcept { return (int) size; }
        int unsignedByte (int offset) const noexcept;
        int signedByte (int offset) const noexcept;
        // The 16-bit tempo in hundredths of a beat per minute.
        int tempoWord() const noexcept;
        // -1 Off (any negative byte), 0 Classic, 1 and up Step Sequencer.
        int mode() const noexcept;

    private:
        size_t size;
        const uint8_t* bytes;
    };

    // The tempo word as the editor shows it: whole beats per minute (19 stands for "System",
    // any word below 2000) and the hundredths.
    struct Tempo
    {
        int beats;
        int fraction;
    };
    Tempo splitTempo (int word) noexcept;

    // The step sequence: per step a signed note and velocity, an unsigned duration and beat.
    struct Steps
    {
        std::vector<int> notes, velocities, durations, beats;
    };
    // The steps the record holds, as many as its step count says (0 to 255); steps beyond the
    // record's end read as 0.
    Steps readSteps (const View& view);

    // Where step i of a sequence of n steps keeps each of its four values.
    constexpr int noteOffset (int n, int i) noexcept { return n >= 0 ? Byte::firstNote + i : -1; }
    constexpr int velocityOffset (int n, int i) noexcept { return 58 + n + i; }
    constexpr int durationOffset (int n, int i) noexcept { return 64 + 2 * n + i; }
    constexpr int beatOffset (int n, int i) noexcept { return 74 + 3 * n + i; }
} // namespace ArpRecord
