// Where a program control's value lives: the same description reads it and writes an edit back.
#include <gtest/gtest.h>

#include "program_editor/ProgramControlTable.h"

namespace
{
    // One source and the bytes it works on: reading must give read, and writing written must turn
    // bytes into after.
    struct Case
    {
        const char* name;
        ByteSource source;
        std::vector<uint8_t> bytes;
        int read;
        int written;
        std::vector<uint8_t> after; // empty: the write is refused
    };

    // Worked values: 0xE8 is 232 - 256 = -24. Clearing bit 3 of 0x1F gives 0x17. Writing 100
    // (0x64) over 0x85 keeps bit 7 and gives 0xE4. 300 is 0x012C, high byte first. When only the
    // high byte 0x12 is present, the missing low byte counts as 0 and the number reads 0x1200.
    const Case cases[] = {
        { "signed byte", { ByteSource::signedByte, u8Field ("", 1) }, { 0, 0xE8 }, -24, -96, { 0, 0xA0 } },
        { "byte shown negated", { ByteSource::negatedByte, u8Field ("", 0) }, { 24 }, -24, -25, { 25 } },
        { "one bit keeps the others", { ByteSource::bit, u8Field ("", 0), 3 }, { 0x1F }, 1, 0, { 0x17 } },
        { "bit 7 of a shared byte", { ByteSource::bit, u8Field ("", 0), 7 }, { 0x05 }, 0, 1, { 0x85 } },
        { "low seven bits keep bit 7", { ByteSource::lowSevenBits, u8Field ("", 0) }, { 0x85 }, 5, 100, { 0xE4 } },
        { "big-endian -1", { ByteSource::bigEndian16, s16Field ("", 0) }, { 0xFF, 0xFF }, -1, 5, { 0x00, 0x05 } },
        { "big-endian chain",
          { ByteSource::bigEndian16, s16Field ("", 1) },
          { 9, 0x01, 0x2C },
          300,
          8192,
          { 9, 0x20, 0x00 } },
        { "a byte beyond the end reads 0", { ByteSource::signedByte, u8Field ("", 4) }, { 1, 2 }, 0, 7, {} },
        { "half a number beyond the end", { ByteSource::bigEndian16, s16Field ("", 1) }, { 0, 0x12 }, 0x1200, 1, {} },
        { "a mirrored bit is never written", { ByteSource::mirrorBit, u8Field ("", 0), 3 }, { 0x08 }, 1, 0, {} },
    };
} // namespace

TEST (ProgramControlTable, ReadsAndWritesBackEachKindOfSource)
{
    for (const auto& c : cases)
    {
        // Each case works on its own copy, so c.bytes still holds the state before the write.
        juce::MemoryBlock block (c.bytes.data(), c.bytes.size());
        EXPECT_EQ (c.source.read (block), c.read) << c.name;
        const bool refused = c.after.empty();
        EXPECT_EQ (c.source.write (block, c.written), !refused) << c.name;
        // A refused write has to leave the block exactly as it was, including its size.
        const auto& expected = refused ? c.bytes : c.after;
        EXPECT_EQ (
            std::vector<uint8_t> ((const uint8_t*) block.getData(), (const uint8_t*) block.getData() + block.getSize()),
            expected)
            << c.name;
    }
}
