/*
 * Checks both directions of the object transfer messages: requests are compared as hex text with
 * the exact bytes expected, and replies are parsed from bytes built by hand. The parser answers
 * with an optional variant, which is empty for a message it ignores, so the info and data block
 * tests make sure there is a reply before they take out the alternative they expect. A helper
 * builds data block replies by splitting numbers into 7-bit bytes and packing the payload with
 * Packed7Bit.
 */
#include <gtest/gtest.h>

#include "FormatTestBytes.h"
#include "format/ObjectTransferMessage.h"
#include "format/Packed7Bit.h"

namespace
{
    using Bytes = std::vector<uint8_t>;

    // Hex bytes with a blank between them, as a message is usually written down.
    std::string hex (const Bytes& bytes)
    {
        std::string text;
        for (size_t i = 0; i < bytes.size(); ++i)
            text += (i == 0 ? "" : " ") + FormatTestBytes::hexOf ({ bytes[i] });
        return text;
    }

    std::optional<ObjectTransferMessage::Reply> parse (const Bytes& bytes)
    {
        return ObjectTransferMessage::parseReply (bytes.data(), bytes.size());
    }

    // A data block reply for type 138, number 5 with the given bytes at an offset.
    Bytes dataBlock (int offset, const Bytes& data)
    {
        // Type and number take two 7-bit bytes, offset and size three, low part first: offset 2048
        // becomes 00 10 00 and size 300 becomes 2C 02 00. The top byte is not masked, so offset
        // and size must stay below 2097152 (2 to the 21st) to keep it under 80 hex.
        Bytes wire{ 0xF0,
                    0x07,
                    0x46,
                    0x03,
                    0x00,
                    0x5A,
                    0x01,
                    0x00,
                    138 & 0x7F,
                    138 >> 7,
                    5,
                    0,
                    (uint8_t) (offset & 0x7F),
                    (uint8_t) ((offset >> 7) & 0x7F),
                    (uint8_t) (offset >> 14),
                    (uint8_t) (data.size() & 0x7F),
                    (uint8_t) ((data.size() >> 7) & 0x7F),
                    (uint8_t) (data.size() >> 14) };
        const auto packed = Packed7Bit::pack (data.data(), data.size());
        wire.insert (wire.end(), packed.begin(), packed.end());
        // Two zeros follow the packed data, so the parser has to stop at the size given in the
        // header instead of unpacking up to the F7.
        wire.insert (wire.end(), { 0x00, 0x00, 0xF7 });
        return wire;
    }
} // namespace

TEST (ObjectTransferMessages, RequestsCarryTypeNumberOffsetAndSizeIn7BitBytes)
{
    // Type 138 splits into 0A 01 (10 + 1 * 128) and number 4101 into 05 20 (5 + 32 * 128). In the
    // chunk read, 904 becomes 08 07 00 (8 + 7 * 128).
    EXPECT_EQ (hex (ObjectTransferMessage::objectRequest (0, 138, 4101)), "F0 07 46 03 00 5A 20 00 0A 01 05 20 F7");
    EXPECT_EQ (hex (ObjectTransferMessage::chunkRead (0, 155, 1, 4096, 904)),
               "F0 07 46 03 00 5A 00 00 1B 01 01 00 00 20 00 08 07 00 F7");
}

TEST (ObjectTransferMessages, ObjectInfoGivesSizeNameAndPrefix)
{
    // The size bytes 08 27 00 stand for 8 + 39 * 128 = 5000. The name starts at 41 and is shorter
    // than the 20 characters the result must have.
    Bytes info{ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x05, 0x00, 0x0A, 0x01, 0x03,
                0x00, 0x08, 0x27, 0x00, 0x00, 0x41, 0x42, 0x0A, 0x43, 0xF7 };
    const auto reply = parse (info);
    ASSERT_TRUE (reply.has_value());
    const auto& parsed = std::get<ObjectTransferMessage::ObjectInfo> (*reply);
    EXPECT_EQ (parsed.type, 138);
    EXPECT_EQ (parsed.number, 3);
    EXPECT_EQ (parsed.size, 5000);
    // The closing F7 lies outside 20..127 and reads as a blank, like the padding after it.
    EXPECT_EQ (parsed.name, "AB C                ");
    EXPECT_EQ (hex (parsed.prefix), "41 42 20 43 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20 20");
}

TEST (ObjectTransferMessages, DataBlocksUnpackTheirPayload)
{
    // 300 bytes make 42 full groups of 7 and a tail of 6, so whole and partial groups are both
    // unpacked. As 37 is odd, the pattern passes through all 256 byte values.
    Bytes data (300);
    for (size_t i = 0; i < data.size(); ++i)
        data[i] = (uint8_t) (i * 37);
    const auto reply = parse (dataBlock (2048, data));
    ASSERT_TRUE (reply.has_value());
    const auto& block = std::get<ObjectTransferMessage::DataBlock> (*reply);
    EXPECT_EQ (block.offset, 2048);
    EXPECT_EQ (block.blockSize, 300);
    EXPECT_EQ (block.data, data);
}

TEST (ObjectTransferMessages, StatusRefusalsAndWhatIsIgnored)
{
    const auto status = parse ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5B, 0x03, 0x04, 0xF7 });
    ASSERT_TRUE (status.has_value());
    EXPECT_EQ (std::get<ObjectTransferMessage::Status> (*status).code, 4);
    EXPECT_TRUE (std::holds_alternative<ObjectTransferMessage::ListReset> (
        *parse ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x02, 0x00, 0xF7 })));

    // The two short messages have a correct start and a known sub-type, so only their length tells
    // them from real replies.
    const Bytes ignored[] = {
        { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x05, 0x00, 0x0A, 0x01, 0x03, 0x00, 0xF7 },       // info too short
        { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x01, 0x00, 0x0A, 0x01, 0x03, 0x00, 0x00, 0xF7 }, // block too short
        { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0x01, 0x00, 0xF7 },                               // program data
        { 0xF0, 0x08, 0x46, 0x03, 0x00, 0x5A, 0x03, 0x03, 0xF7 },                               // another maker
        { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x09, 0x00, 0xF7 },                               // unknown sub-type
        { 0xF0, 0x07 },
    };
    for (const auto& bytes : ignored)
        EXPECT_FALSE (parse (bytes).has_value()) << bytes.size();

    const std::pair<int, const char*> texts[] = {
        { 2, "Nack_bad_checksum" },        { 4, "Nack_object_not_found" },    { 5, "" },
        { 6, "Nack_object_not_prepared" }, { 10, "Nack_mismatched_type_id" }, { 11, "" }
    };
    for (const auto& [code, text] : texts)
        EXPECT_EQ (ObjectTransferMessage::nackText (code), text) << code;
}
