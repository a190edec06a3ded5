#pragma once

#include <cstddef>
#include <cstdint>

// Instrument records arrive from files and MIDI, so every read is checked: a byte at or beyond
// the end of the data reads as 0, and a write that does not lie wholly inside is skipped.
// Multi-byte numbers are big-endian throughout the instrument's formats.

// One named field of a record layout: where it lies, how wide it is and whether it is signed.
struct RecordField
{
    const char* name;
    int offset;
    int size; // 1, 2 or 4 for numbers; longer for texts and tags
    bool isSigned;
};

constexpr RecordField u8Field (const char* name, int offset) { return { name, offset, 1, false }; }
constexpr RecordField s8Field (const char* name, int offset) { return { name, offset, 1, true }; }
constexpr RecordField u16Field (const char* name, int offset) { return { name, offset, 2, false }; }
constexpr RecordField s16Field (const char* name, int offset) { return { name, offset, 2, true }; }
constexpr RecordField s32Field (const char* name, int offset) { return { name, offset, 4, true }; }
constexpr RecordField textField (const char* name, int offset, int size) { return { name, offset, size, false }; }

// A read-only window on bytes that it does not own.
class ByteView
{
public:
    ByteView() = default;
    ByteView (const void* bytes, int64_t byteCount) noexcept
        : data (static_cast<const uint8_t*> (bytes))
        , size (bytes != nullptr && byteCount > 0 ? byteCount : 0)
    {
    }

    // A view on any block that hands out getData() and getSize() (juce::MemoryBlock among
    // them), so that the callers holding such blocks need no adapter of their own.
    template <typename Block> static ByteView of (const Block& block) noexcept
    {
        return { block.getData(), (int64_t) block.getSize() };
    }

    const uint8_t* getData() const noexcept { return data; }

    // The bytes from offset on; empty when offset lies outside.
    ByteView from (int64_t offset) const noexcept
    {
        if (offset < 0 || offset >= size)
            return {};
        return { data + offset, size - offset };
    }

    int64_t getSize() const noexcept { return size; }
    bool contains (int64_t position, int64_t length) const noexcept
    {
        return position >= 0 && length >= 0 && position <= size && length <= size - position;
    }

    int byte (int64_t position) const noexcept { return contains (position, 1) ? data[position] : 0; }
    int signedByte (int64_t position) const noexcept { return (int) (int8_t) (uint8_t) byte (position); }

    // A big-endian number of 1, 2 or 4 bytes, each byte beyond the end read as 0.
    int number (int64_t position, int byteCount, bool isSigned) const noexcept;

    // A field at base + its offset, byte by byte with the zero rule.
    int read (int64_t base, const RecordField& field) const noexcept
    {
        return number (base + field.offset, field.size, field.isSigned);
    }

    // A field at base + its offset, or 0 when it does not lie wholly inside.
    int readInside (int64_t base, const RecordField& field) const noexcept
    {
        return contains (base + field.offset, field.size) ? read (base, field) : 0;
    }

private:
    const uint8_t* data = nullptr;
    int64_t size = 0;
};

// Stores the value's low bits, high byte first, when the field lies wholly inside the size
// bytes at bytes. Returns whether it was written.
bool writeField (uint8_t* bytes, int64_t size, int64_t base, const RecordField& field, int value) noexcept;

// Searches a table of numbered fields; nullptr for a number the table does not hold.
template <typename Row, size_t count> const Row* findRow (const Row (&rows)[count], int number) noexcept
{
    for (const auto& row : rows)
        if (row.number == number)
            return &row;
    return nullptr;
}
