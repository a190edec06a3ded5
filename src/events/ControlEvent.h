#pragma once

#include <cstdint>

// The 64-bit word by which controls, grids, panels, screens and the MIDI engine report:
// kind in bits 48-63, item (control, parameter or row) in bits 32-47, group or object type in
// bits 20-31, MIDI channel in bits 16-19 and the value as a signed 16-bit number in bits 0-15.
namespace ControlEvent
{
    using Word = uint64_t;

    constexpr Word make (int kind, int item, int group, int channel, int value)
    {
        return ((Word) (uint16_t) kind << 48) | ((Word) (uint16_t) item << 32) |
               ((Word) ((uint32_t) group & 0xFFF) << 20) | ((Word) ((uint32_t) channel & 0xF) << 16) |
               (Word) (uint16_t) value;
    }

    // The same word from a group-and-channel half-word (group x 16 + channel) formed by the
    // sender itself; only its low 16 bits are used.
    constexpr Word fromHalfWord (int kind, int item, int groupAndChannel, int value)
    {
        return ((Word) (uint16_t) kind << 48) | ((Word) (uint16_t) item << 32) |
               ((Word) (uint16_t) groupAndChannel << 16) | (Word) (uint16_t) value;
    }

    constexpr int kind (Word w) { return (int) (w >> 48); }
    constexpr int item (Word w) { return (int) ((w >> 32) & 0xFFFF); }
    constexpr int group (Word w) { return (int) ((w >> 20) & 0xFFF); }
    constexpr int channel (Word w) { return (int) ((w >> 16) & 0xF); }
    constexpr int value (Word w) { return (int) (int16_t) (uint16_t) (w & 0xFFFF); }

    // Kind of the engine's row events: a control-map row has a new value.
    constexpr int rowChanged = 1;
} // namespace ControlEvent

// What a value control (StsCont) reports. There is no kind 5.
namespace StsContEventKind
{
    constexpr int dragged = 1;
    constexpr int pointerEntered = 2;
    constexpr int pointerLeft = 3;
    constexpr int boxReleased = 4;
    constexpr int switched = 6;
    constexpr int stepped = 7;
} // namespace StsContEventKind

// Ids shared by the keypads and dialogs of many screens; single screens choose their own too.
namespace StsButId
{
    constexpr int signKey = -1;
    constexpr int clear = 99;
    constexpr int enter = 100;
    constexpr int previous = 200;
    constexpr int next = 201;
    constexpr int info = 78;
    constexpr int dialogAction = 999;
    constexpr int edit = 968;
    constexpr int write = 969;
    constexpr int duplicate = 970;
    constexpr int arp = 971;
    constexpr int close = 1111;
    constexpr int cancel = 1113;
} // namespace StsButId
