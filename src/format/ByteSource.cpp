/*
 * Turns a control's value into record bytes and back: read and write switch on the same reading,
 * so what write stores in a field is what read decodes from it.
 */
#include "ByteSource.h"

int ByteSource::read (const ByteView& bytes) const noexcept
{
    const int offset = field.offset;
    switch (reading)
    {
        case signedByte: return bytes.signedByte (offset);
        case unsignedByte: return bytes.byte (offset);
        case negatedByte: return -bytes.signedByte (offset);
        case bit:
        case mirrorBit: return (bytes.byte (offset) >> bitIndex) & 1;
        case lowSevenBits: return bytes.byte (offset) & 0x7F;
        case bigEndian16: return bytes.number (offset, 2, true);
        case none: break;
    }
    return 0;
}

bool ByteSource::write (uint8_t* bytes, int64_t size, int value) const noexcept
{
    // The whole width is checked before anything is stored, so a two-byte number at the end is
    // never half written.
    const int count = reading == bigEndian16 ? 2 : 1;
    if (reading == none || reading == mirrorBit || !ByteView (bytes, size).contains (field.offset, count))
        return false;

    auto* data = bytes + field.offset;
    switch (reading)
    {
        case signedByte:
        case unsignedByte: data[0] = (uint8_t) value; break;
        // 5 is stored as 0xFB, which read takes as -5 and negates back to 5.
        case negatedByte: data[0] = (uint8_t) -value; break;
        // With bitIndex 3 and value 1, 0x41 becomes 0x49; only the lowest bit of value counts.
        case bit: data[0] = (uint8_t) ((data[0] & ~(1 << bitIndex)) | ((value & 1) << bitIndex)); break;
        case lowSevenBits: data[0] = (uint8_t) ((data[0] & 0x80) | (value & 0x7F)); break;
        case bigEndian16:
            data[0] = (uint8_t) ((value >> 8) & 0xFF);
            data[1] = (uint8_t) (value & 0xFF);
            break;
        case none:
        case mirrorBit: break;
    }
    return true;
}
