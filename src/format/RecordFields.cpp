/*
 * Converts record fields between big-endian bytes and int, reading past the end as zeros and
 * refusing partial writes.
 */
#include "RecordFields.h"

int ByteView::number (int64_t position, int byteCount, bool isSigned) const noexcept
{
    uint32_t value = 0;
    for (int i = 0; i < byteCount; ++i)
        value = (value << 8) | (uint32_t) byte (position + i);

    // Four bytes already fill the int, and the shift by 32 below would be undefined.
    if (!isSigned || byteCount >= 4)
        return (int) value;

    const int bits = 8 * byteCount;
    const uint32_t signBit = 1u << (bits - 1);
    // A single byte 0xFF gives 255 - 256 = -1.
    return (value & signBit) != 0 ? (int) value - (int) (1u << bits) : (int) value;
}

bool writeField (uint8_t* bytes, int64_t size, int64_t base, const RecordField& field, int value) noexcept
{
    const auto position = base + field.offset;
    if (!ByteView (bytes, size).contains (position, field.size) || field.size > 4)
        return false;

    auto* target = bytes + position;
    auto bits = (uint32_t) value;
    // Goes backwards because the low byte belongs last.
    for (int i = field.size; --i >= 0;)
    {
        target[i] = (uint8_t) (bits & 0xFF);
        bits >>= 8;
    }
    return true;
}
