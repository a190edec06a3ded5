/*
 * Tests reading and writing number fields at a base plus the field's own offset, above all at the
 * edges of the data, where reading fills in zeros or gives 0 and writing is refused.
 */
#include <gtest/gtest.h>

#include <vector>

#include "format/RecordFields.h"

TEST (RecordFields, NumbersAreBigEndianAndBytesPastTheEndReadZero)
{
    const std::vector<uint8_t> bytes{ 0x12, 0x34, 0xFF, 0xFE, 0x80 };
    const ByteView view (bytes.data(), (int64_t) bytes.size());

    struct Case
    {
        const char* name;
        int64_t base;
        RecordField field;
        int read;       // with the zero rule
        int readInside; // 0 unless the field lies wholly inside
    };
    // The s32 at 2 finds FF FE 80 and takes a zero for the missing fourth byte, which gives
    // FFFE8000; readInside gives 0 because that byte lies outside.
    const Case cases[] = {
        { "u16", 0, u16Field ("", 0), 0x1234, 0x1234 },
        { "s8 negative", 0, s8Field ("", 2), -1, -1 },
        { "s16 negative", 2, s16Field ("", 0), -2, -2 },
        { "s32 spans the end", 0, s32Field ("", 2), (int) 0xFFFE8000u, 0 },
        { "u16 half outside", 4, u16Field ("", 0), 0x8000, 0 },
        { "wholly outside", 10, u8Field ("", 0), 0, 0 },
        { "negative position", -1, u8Field ("", 0), 0, 0 },
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ (view.read (c.base, c.field), c.read) << c.name;
        EXPECT_EQ (view.readInside (c.base, c.field), c.readInside) << c.name;
    }

    // A view from 3 counts anew, so its byte 0 is byte 3 of the data.
    EXPECT_EQ (view.from (3).byte (0), 0xFE);
    EXPECT_EQ (view.from (5).getSize(), 0);
    EXPECT_EQ (ByteView (nullptr, 12).getSize(), 0) << "no bytes, no size";
}

TEST (RecordFields, WritesOnlyFieldsThatLieWhollyInside)
{
    std::vector<uint8_t> bytes (4, 0);
    // Base 1 plus offset 1 puts the field at bytes 2 and 3.
    EXPECT_TRUE (writeField (bytes.data(), 4, 1, u16Field ("", 1), 0x1ABCD)) << "low 16 bits";
    EXPECT_EQ (bytes, (std::vector<uint8_t>{ 0, 0, 0xAB, 0xCD }));

    // A u16 at 3 would need byte 4 too, so it is refused as a whole, not written in part.
    EXPECT_FALSE (writeField (bytes.data(), 4, 3, u16Field ("", 0), 7));
    EXPECT_FALSE (writeField (bytes.data(), 4, -1, u8Field ("", 0), 7));
    EXPECT_FALSE (writeField (bytes.data(), 4, 0, textField ("", 0, 5), 7)) << "wider than the data";
    EXPECT_EQ (bytes, (std::vector<uint8_t>{ 0, 0, 0xAB, 0xCD })) << "nothing written";
}
