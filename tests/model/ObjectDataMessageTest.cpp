/*
 * Tests the two ends of an object data message and the program list that can be its payload.
 * buildSysexObjectMessage writes an 11-byte head, the data packed into 7-bit bytes and a closing
 * F7, and unpackSysex7Bit turns the packed part back into data. getProgramVpt cuts the
 * named-controller list out of a stored program record. The last test joins the two: it takes a
 * factory program's list, packs it and expects the same bytes back.
 */
#include <gtest/gtest.h>

#include "format/Packed7Bit.h"
#include "format/Packed7BitExamples.h"
#include "model/BlockFields.h"
#include "model/ObjectDataMessage.h"
#include "support/BankImageBuilder.h"
#include "support/FactoryModel.h"

namespace
{
    using Bytes = std::vector<uint8_t>;

    juce::MemoryBlock block (const Bytes& bytes) { return blockOf (bytes); }
} // namespace

TEST (ObjectDataMessages, UnpacksTheWorkedExamplesWithAndWithoutF7)
{
    // The packed part may arrive with or without the end byte, and F7 must not be taken for data
    // in either case.
    for (const auto& c : Packed7BitExamples::cases())
    {
        auto withEnd = c.septets;
        withEnd.push_back (0xF7);
        EXPECT_EQ (bytesOf (unpackSysex7Bit (block (withEnd))), c.data) << c.name << " with F7";
        EXPECT_EQ (bytesOf (unpackSysex7Bit (block (c.septets))), c.data) << c.name << " without F7";
    }
}

TEST (ObjectDataMessages, BuildsTheHeadAndPackedPayload)
{
    juce::MemoryBlock message;
    buildSysexObjectMessage (2, 0, 4, 0, block (Packed7BitExamples::counting (14)), 3, message);
    const Bytes expected = { 0xF0, 0x07, 0,    0,    0x02, 0x00, 0x00, 0x00, 0x04, 0x00, 0x03, 0x00, 0x02, 0x08,
                             0x18, 0x40, 0x20, 0x01, 0x03, 0x07, 0x10, 0x24, 0x50, 0x30, 0x01, 0x43, 0x06, 0xF7 };
    auto built = bytesOf (message);
    // 14 data bytes are 112 bits, which fill 16 bytes of 7 bits; with the 11 of the head and the
    // closing F7 that makes 28.
    ASSERT_EQ (built.size(), 28u);
    built[2] = built[3] = 0; // placeholders the sender overwrites
    EXPECT_EQ (built, expected);

    // Each integer is stored as its low 8 bits; an old output is replaced whole.
    buildSysexObjectMessage (0x10B, 15, 2, 0x205, {}, 1, message);
    const auto empty = bytesOf (message);
    ASSERT_EQ (empty.size(), 12u);
    EXPECT_EQ (empty[4], 0x0B);
    EXPECT_EQ (empty[7], 15);
    EXPECT_EQ (empty[9], 0x05);
    EXPECT_EQ (empty[10], 1);
    EXPECT_EQ (empty[11], 0xF7);
}

TEST (ObjectDataMessages, UnpackingIgnoresOnlyAClosingF7)
{
    EXPECT_TRUE (unpackSysex7Bit ({}).isEmpty());
    EXPECT_TRUE (unpackSysex7Bit (block ({ 0xF7 })).isEmpty());
    // Leftover bits that do not fill a byte are dropped: 9 septets hold 63 bits, which give 7
    // bytes, and 10 hold 70 bits, which give 8.
    EXPECT_EQ (unpackSysex7Bit (block (Bytes (9, 0x01))).getSize(), 7u);
    EXPECT_EQ (unpackSysex7Bit (block (Bytes (10, 0x01))).getSize(), 8u);
}

//==============================================================================
namespace
{
    // A program record of the given layers whose named-controller list holds entries of the
    // given text lengths, followed by other bytes.
    juce::MemoryBlock programRecord (int layers, const std::vector<int>& textLengths)
    {
        // With 32 layers the list starts one byte earlier than the formula gives, at 10425 instead
        // of 10426.
        const size_t start = layers == 32 ? 10425 : (size_t) (250 + 318 * layers);
        Bytes bytes (start, 0x20);
        std::memcpy (bytes.data(), "Test Program        Qor", 23);
        bytes[60] = (uint8_t) layers;
        // The list opens with four bytes, the last of which is the number of entries.
        bytes.insert (bytes.end(), { 0x01, 0x02, 0x00, (uint8_t) textLengths.size() });
        for (const int length : textLengths)
        {
            // An entry is 8 bytes followed by its text, and the last of the 8 holds the text
            // length.
            bytes.insert (bytes.end(), { 0, 0, 0, 64, 0, 0, 0, (uint8_t) length });
            bytes.insert (bytes.end(), (size_t) length, 'x');
        }
        // These bytes follow the list and must not be copied with it, so they would reveal a
        // length that is too long.
        bytes.insert (bytes.end(), 20, 0x99);
        return block (bytes);
    }
} // namespace

TEST (ProgramVptCopy, CopiesTheNamedListFromWhereTheLayersEnd)
{
    struct Case
    {
        int layers;
        std::vector<int> textLengths;
        size_t start;
        size_t length;
    };
    // The lengths add the 4 opening bytes to 8 plus the text for each entry: texts of 7 and 12
    // give 4 + 15 + 20 = 39. A list without entries still yields its 4 bytes.
    const Case cases[] = {
        { 1, { 7, 12 }, 568, 4 + 15 + 20 },
        { 31, { 3 }, 10108, 4 + 11 },
        { 32, {}, 10425, 4 },
    };

    BankImageBuilder builder (138);
    for (int i = 0; i < (int) std::size (cases); ++i)
        builder.object (i + 1, programRecord (cases[i].layers, cases[i].textLengths));
    builder.emptySlots (4, 4);

    QorClass qor;
    qor.createModelObjects();
    qor.programBank->store.parseImage (138, builder.build(), 20);

    for (int i = 0; i < (int) std::size (cases); ++i)
    {
        const auto record = programRecord (cases[i].layers, cases[i].textLengths);
        juce::MemoryBlock list;
        qor.getProgramVpt (i + 1, list);
        EXPECT_EQ (list,
                   juce::MemoryBlock (static_cast<const char*> (record.getData()) + cases[i].start, cases[i].length))
            << cases[i].layers;
    }

    // Id 4 is an empty slot and the others have no record. The output block starts with old
    // content to prove that it is cleared and not just left alone.
    for (const int absent : { 0, 4, 9, -3 })
    {
        juce::MemoryBlock list ("stale", 5);
        qor.getProgramVpt (absent, list);
        EXPECT_TRUE (list.isEmpty()) << absent;
    }
}

TEST (ProgramVptCopy, FactoryProgramOne)
{
    auto& qor = FactoryModel::get();
    const auto record = qor.programBank->store.extractObject (1);
    juce::MemoryBlock list;
    qor.getProgramVpt (1, list);
    // The named-controller list: 19 entries in 592 bytes, from byte 6610 to byte 7201; the
    // parameter table of 41 rows follows it.
    ASSERT_EQ (list.getSize(), 592u);
    EXPECT_EQ (list, juce::MemoryBlock (static_cast<const char*> (record.getData()) + 6610, 592));
    EXPECT_EQ ((int) list[3], 19);
    ObjProgramEditClass buffer;
    buffer.setProgramData (record);
    // 41 rows of 4 bytes and a 4-byte head make 168.
    EXPECT_EQ (buffer.vptBlockSize(), 168);

    // Sent as the table write of the viewer: it survives the trip through 7 bits.
    juce::MemoryBlock message;
    buildSysexObjectMessage (2, 0, 4, 0, list, 3, message);
    // Unpacking starts after the 11-byte head, since the head is not packed; the closing F7 can
    // stay in the block because the unpacker ignores it.
    EXPECT_EQ (
        unpackSysex7Bit (juce::MemoryBlock (static_cast<const char*> (message.getData()) + 11, message.getSize() - 11)),
        list);
}
