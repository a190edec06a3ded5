#pragma once

#include "RecordFields.h"

// How a control's value sits in a named record field. The same description reads the value at
// a refresh and writes an edit back, so that what was sent and what a reload shows agree.
struct ByteSource
{
    enum Reading
    {
        none,         // not held in the bytes
        signedByte,   // a signed byte
        unsignedByte, // a byte 0-255
        negatedByte,  // a signed byte shown negated
        bit,          // one bit of a byte: 0 or 1
        lowSevenBits, // bits 0-6 of a byte (bit 7 belongs to another control)
        bigEndian16,  // a signed 16-bit big-endian number
        mirrorBit     // one bit read for display only: another control owns it
    };

    Reading reading = none;
    RecordField field{};
    int bitIndex = 0;

    // The value in bytes; a byte the bytes do not hold reads as 0.
    int read (const ByteView& bytes) const noexcept;
    // Stores value where read finds it, keeping the byte's other bits. Returns false, changing
    // nothing, when the bytes do not hold the field or the value lives nowhere.
    bool write (uint8_t* bytes, int64_t size, int value) const noexcept;

    // The same on any block that hands out getData() and getSize().
    template <typename Block> int read (const Block& block) const noexcept { return read (ByteView::of (block)); }
    template <typename Block> bool write (Block& block, int value) const noexcept
    {
        return write (static_cast<uint8_t*> (block.getData()), (int64_t) block.getSize(), value);
    }
};
