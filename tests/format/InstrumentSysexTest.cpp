/*
 * Pins the instrument's messages byte by byte in both directions. Outgoing requests are built as a
 * placeholder block or a bare body, framed, and compared as hex text; name messages come out
 * complete. Incoming messages are recognised, named from an identity reply, or routed by their
 * header bytes to a target with an unpacked payload. The gather buffer is tested on messages that
 * arrive in pieces, where the calls build on each other: start opens a message, append adds to it
 * and flush takes what is left.
 */
#include <gtest/gtest.h>

#include "FormatTestBytes.h"
#include "format/InstrumentSysex.h"
#include "format/SysexDispatch.h"

using namespace InstrumentSysex;
using FormatTestBytes::hexOf;
using FormatTestBytes::instrumentDataMessage;

namespace
{
    // Turns both outcomes into text, so that a refusal can stand in the same table as the wire
    // bytes; no hex text can equal "refused".
    std::string hexOr (const std::optional<Bytes>& bytes) { return bytes ? hexOf (*bytes) : "refused"; }
    std::string framed (const Bytes& placeholder)
    {
        // The four leading placeholder bytes become the five bytes F0 07 46 03 00, so a block of
        // 12 bytes goes out as 13.
        return hexOr (frameFromPlaceholder (placeholder.data(), placeholder.size(), 0));
    }
} // namespace

TEST (InstrumentSysexFrame, TemplatesAndBuildersGiveTheWireBytes)
{
    struct Case
    {
        const char* what;
        // Filled while the table is built, so the builders and the framing have already run when
        // the loop compares.
        std::string bytes;
        // May hold blanks, which are taken out before the comparison.
        const char* expected;
    };
    // Numbers above 127 are split into two 7-bit halves, and the order depends on the message.
    // Program select sends 300 = 2 * 128 + 44 high half first, as 02 2C, while the object request
    // sends it low half first, as 2C 02. Two halves reach 16383, so 16384 is refused. Channels go
    // out as given: 5 becomes 05, and 16 is refused.
    const Case cases[] = {
        { "program request channel 3", framed (makeProgramRequest (3)), "F007460300020000030000 00F7" },
        { "setup header request", framed (makeSetupHeaderRequest()), "F0074603000B000000000000F7" },
        { "setup common request", framed (makeSetupCommonRequest()), "F0074603000B000000010000F7" },
        { "zone request 4", framed (makeSetupZoneRequest (4)), "F0074603000B000000020400F7" },
        { "arp request channel 6", framed (makeArpRequest (5)), "F007460300020000050600 00F7" },
        { "arp request channel 16 does not fit", framed (makeArpRequest (16)), "refused" },
        { "channel programs request", framed (makeChannelProgramsRequest()), "F0074603000400000003 0000F7" },
        { "program request channel 16 does not fit", framed (makeProgramRequest (16)), "refused" },
        { "zone -1 does not fit", framed (makeSetupZoneRequest (-1)), "refused" },
        { "program select 300 on channel 6", hexOr (frameBody (*channelProgramSelectBody (5, 300), 0)),
          "F0074603002005022CF7" },
        { "program select channel 16 refused", hexOr (channelProgramSelectBody (16, 1)), "refused" },
        { "setup select 130", hexOr (frameBody (*setupSelectBody (130), 0)), "F00746030011 0102F7" },
        { "current channel", hexOr (frameBody (*currentChannelBody (2), 0)), "F0074603004002F7" },
        { "a body byte with the top bit is refused", hexOr (frameBody ({ 0x20, 0x80 }, 0)), "refused" },
        { "object request program 1", framed (*objectRequest (2, 1)), "F00746030 05A20000A010100F7" },
        { "object request setup 300", framed (*objectRequest (11, 300)), "F0074603005A20001B012C02F7" },
        { "object request kind 5", hexOr (objectRequest (5, 1)), "refused" },
        { "object request number 0", hexOr (objectRequest (2, 0)), "refused" },
        { "object request number 16384", hexOr (objectRequest (2, 16384)), "refused" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (c.bytes, FormatTestBytes::withoutBlanks (c.expected)) << c.what;
}

TEST (InstrumentSysexFrame, PlaceholderBlocksThatBreakTheFrameAreRefused)
{
    // Each block breaks one rule: this one lacks the closing F7, the next has a byte with the top
    // bit set before the F7, and the third has nothing between the placeholder and the F7.
    const Bytes noEnd{ 0, 0, 0, 0, 0x02, 0x00 };
    const Bytes eightBit{ 0, 0, 0, 0, 0x02, 0x90, 0xF7 };
    const Bytes tooShort{ 0, 0, 0, 0, 0xF7 };
    EXPECT_FALSE (frameFromPlaceholder (noEnd.data(), noEnd.size(), 0));
    EXPECT_FALSE (frameFromPlaceholder (eightBit.data(), eightBit.size(), 0));
    EXPECT_FALSE (frameFromPlaceholder (tooShort.data(), tooShort.size(), 0));
    // A null pointer must be refused even though the length claims 12 bytes.
    EXPECT_FALSE (frameFromPlaceholder (nullptr, 12, 0));
}

TEST (InstrumentSysexNames, NameMessagesCarrySixteenSevenBitCharacters)
{
    struct Case
    {
        const char* what;
        // Holds one element per character, so a code such as 0x80 is a single character and not a
        // multi-byte sequence.
        std::u32string name;
        int number;
        const char* expected; // the 16 name bytes, or "refused"
    };
    // Code 19 turns into a blank, 20, while code 20 goes through as 14: the lowest code sent
    // unchanged here is 20.
    const Case cases[] = {
        { "short name padded with blanks", U"Abc", 1, "41626320202020202020202020202020" },
        { "only the first 16 characters", U"ABCDEFGHIJKLMNOPQRST", 1, "4142434445464748494A4B4C4D4E4F50" },
        { "code 19 and code 20", U"\x13\x14", 1, "20142020202020202020202020202020" },
        { "codes 128-159 would break the message: blanks", U"\x80\x9F\xE9", 1, "20202020202020202020202020202020" },
        { "number 0 sends nothing", U"A", 0, "refused" },
    };
    for (const auto& c : cases)
    {
        const auto message = nameMessage (0x02, c.number, 3, c.name, 0);
        // Wrapped in a string to compare the text; two plain pointers would compare addresses.
        if (std::string (c.expected) == "refused")
        {
            EXPECT_FALSE (message) << c.what;
            continue;
        }
        ASSERT_TRUE (message) << c.what;
        // 12 header bytes, 16 name bytes, two zeros and the F7 make 31. In the header, byte 5 is
        // the command, bytes 6 and 7 the number with the high half first, and byte 8 the part.
        ASSERT_EQ (message->size(), 31u);
        EXPECT_EQ (hexOf (Bytes (message->begin() + 12, message->begin() + 28)), c.expected) << c.what;
        EXPECT_EQ (hexOf (Bytes (message->begin(), message->begin() + 12)), "F00746030002000103000011") << c.what;
        EXPECT_EQ (hexOf (Bytes (message->begin() + 28, message->end())), "0000F7") << c.what;
    }

    // 300 is 2 * 128 + 44, hence 02 2C after the command 0B. The empty name is accepted.
    const auto setupName = nameMessage (0x0B, 300, 0, U"", 0);
    EXPECT_EQ (hexOf (Bytes (setupName->begin() + 5, setupName->begin() + 8)), "0B022C");
    EXPECT_FALSE (nameMessage (0x0B, 1, 16, U"", 0)) << "part 16 does not fit";
    EXPECT_FALSE (nameMessage (0x04, 1, 0, U"", 0)) << "only programs and setups are stored by name";
}

//==============================================================================
TEST (SysexDispatchIdentity, TheModelTableNamesTheDevice)
{
    struct Case
    {
        const char* what;
        Bytes message;
        const char* name; // nullptr: unchanged
        bool identified;
    };
    // Family and member are each sent low byte first, as two bytes; the four bytes before the F7
    // are the version field of the MIDI identity reply.
    const auto reply = [] (uint8_t famL, uint8_t famM, uint8_t memL, uint8_t memM)
    { return Bytes{ 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, famL, famM, memL, memM, 1, 0, 0, 0, 0xF7 }; };
    // A null name means that the name shown so far stays. Having a name does not mean being
    // identified: several rows get a name but leave the flag false.
    const Case cases[] = {
        { "the target instrument", reply (0x46, 0x00, 0x03, 0x00), "MARVOLEN Zerva", true },
        { "family 0x41 member 3", reply (0x41, 0x00, 0x03, 0x00), "Zerva", true },
        { "family 0x41 member 1", reply (0x41, 0x00, 0x01, 0x00), "MARVOLEN Belisk", false },
        { "family 0x46 member 9", reply (0x46, 0x00, 0x09, 0x00), "Connected - Device Unknown", false },
        { "family 0x43 keeps the name", reply (0x43, 0x00, 0x01, 0x00), nullptr, false },
        { "first table", reply (0x10, 0x40, 0x00, 64), "MARVOLEN Qor", false },
        { "first table unknown member", reply (0x10, 0x40, 0x00, 63), "Connected - Device Unknown", false },
        { "the second table wins", reply (0x46, 0x40, 0x02, 64), "MARVOLEN Ulmaro", false },
        { "an unrelated device", reply (0x10, 0x00, 0x03, 0x00), nullptr, false },
        { "the request echoed back", { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }, nullptr, false },
        { "short: member LSB missing reads 0",
          { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x46, 0x00 },
          "Connected - Device Unknown",
          false },
        { "short: member MSB missing reads 0",
          { 0xF0, 0x7E, 0x00, 0x06, 0x02, 0x07, 0x00, 0x40 },
          "Connected - Device Unknown",
          false },
    };
    for (const auto& c : cases)
    {
        // This must hold even for the echoed request, whose fifth byte is 01 instead of 02, and
        // for the eight-byte messages without an F7. Naming therefore has to cope with absent
        // bytes itself.
        ASSERT_TRUE (SysexDispatch::isIdentityReply (c.message)) << c.what;
        const auto naming = SysexDispatch::nameFromIdentity (c.message);
        // Null is replaced by a text first, because building a string from a null pointer is
        // undefined.
        EXPECT_EQ (std::string (naming.name == nullptr ? "(unchanged)" : naming.name),
                   std::string (c.name == nullptr ? "(unchanged)" : c.name))
            << c.what;
        EXPECT_EQ (naming.identified, c.identified) << c.what;
    }
}

TEST (SysexDispatchReplies, OnlyTheInstrumentsOwnMessagesCount)
{
    struct Case
    {
        const char* what;
        Bytes message;
        bool ours;
    };
    // Bytes 1 to 3 must be 07 46 03, and each of the middle rows changes one of them. The last row
    // ends before byte 3, so the length has to be checked before that byte is read.
    const Case cases[] = {
        { "the instrument", { 0xF0, 0x07, 0x46, 0x03, 0x00, 0x02, 0xF7 }, true },
        { "another maker", { 0xF0, 0x08, 0x46, 0x03, 0x00, 0x02, 0xF7 }, false },
        { "the maker's other family", { 0xF0, 0x07, 0x45, 0x03, 0x00, 0x02, 0xF7 }, false },
        { "the maker's other model of the family", { 0xF0, 0x07, 0x46, 0x02, 0x00, 0x02, 0xF7 }, false },
        { "too short for the model byte", { 0xF0, 0x07, 0x46 }, false },
    };
    for (const auto& c : cases)
        EXPECT_EQ (SysexDispatch::isInstrumentMessage (c.message), c.ours) << c.what;
}

TEST (SysexDispatchReplies, DataRepliesAreRoutedByCommandSubCommandAndLength)
{
    using SysexDispatch::ReplyTarget;
    // Builds a program layer message. Packing turns 317 bytes into 363, since 45 groups of 7
    // become 8 bytes each and the 2 left over become 3. With 12 header bytes and the F7 that is
    // 376, and the zero inserted after the header makes 377. Extra zeros go in before the F7, so
    // the message stays well ended and only its length is wrong.
    const auto layer = [] (int channel, int index, size_t extra = 0)
    {
        auto m = instrumentDataMessage (0x02, channel, 1, index, Bytes (317, 0x55));
        m.insert (m.begin() + 12, 0x00);
        m.insert (m.end() - 1, extra, 0x00);
        return m;
    };

    struct Case
    {
        const char* what;
        Bytes message;
        // Empty when the message must not be routed; the code and payload size of such a row are
        // not looked at.
        std::optional<ReplyTarget> target;
        int code;
        size_t payloadSize;
    };
    // The payload size counts unpacked bytes: 14 data bytes travel as 16 and must come back as 14.
    // A notice carries no payload although its message had data. For a zone the code is the zone's
    // index, with 15 the highest accepted. The 13-byte row is a complete header and F7 with no
    // data between them.
    const Case cases[] = {
        { "a layer of 377 bytes", layer (3, 2), ReplyTarget::programLayer, 0, 317 },
        { "a layer of another length", layer (3, 2, 1), std::nullopt, 0, 0 },
        { "a layer for channel 16", layer (16, 2), std::nullopt, 0, 0 },
        { "program sub 4", instrumentDataMessage (0x02, 0, 4, 0, Bytes (20, 1)), ReplyTarget::programNotice, 33, 0 },
        { "program sub 6", instrumentDataMessage (0x02, 1, 6, 0, Bytes (14, 9)), ReplyTarget::programReplyData, 36,
          14 },
        { "program sub 0 is ignored", instrumentDataMessage (0x02, 0, 0, 0, Bytes (151, 0)), std::nullopt, 0, 0 },
        { "global sub 3", instrumentDataMessage (0x04, 0, 3, 0, Bytes (200, 0)), ReplyTarget::masterBlock, 4, 200 },
        { "global sub 0", instrumentDataMessage (0x04, 0, 0, 0, Bytes (200, 0)), ReplyTarget::masterBlock, 3, 200 },
        { "global sub 4 is ignored", instrumentDataMessage (0x04, 0, 4, 0, Bytes (200, 0)), std::nullopt, 0, 0 },
        { "setup common", instrumentDataMessage (0x0B, 0, 1, 0, Bytes (394, 2)), ReplyTarget::setupCommon, 17, 394 },
        { "zone 15", instrumentDataMessage (0x0B, 0, 2, 15, Bytes (40, 2)), ReplyTarget::setupZone, 15, 40 },
        { "zone 16", instrumentDataMessage (0x0B, 0, 2, 16, Bytes (40, 2)), std::nullopt, 0, 0 },
        { "command 0x0D", instrumentDataMessage (0x0D, 0, 0, 0, Bytes (40, 2)), std::nullopt, 0, 0 },
        { "13 bytes is no reply", { 0xF0, 0x07, 0x46, 0x03, 0, 0x04, 0, 0, 0, 3, 0, 1, 0xF7 }, std::nullopt, 0, 0 },
    };
    for (const auto& c : cases)
    {
        const auto reply = SysexDispatch::routeDataReply (c.message);
        // Stops the test on a mismatch, so that past the check below both the reply and the
        // expected target hold a value.
        ASSERT_EQ (reply.has_value(), c.target.has_value()) << c.what;
        if (!reply)
            continue;
        EXPECT_EQ (reply->target, *c.target) << c.what;
        EXPECT_EQ (reply->code, c.code) << c.what;
        EXPECT_EQ (reply->payload.size(), c.payloadSize) << c.what;
    }

    // Both changes start from a layer that routes, so the one altered byte is what causes the
    // refusal. Byte 8 is the channel, and 0x20 is 32, beyond channel 15.
    auto notData = layer (3, 2);
    notData[8] = 0x20;
    EXPECT_FALSE (SysexDispatch::routeDataReply (notData)) << "byte 8 = 0x20";
    notData = layer (3, 2);
    notData[11] = 0;
    EXPECT_FALSE (SysexDispatch::routeDataReply (notData)) << "byte 11 = 0";
}

TEST (SysexDispatchReplies, ChannelProgramsAreReadOnlyWhereTheBlockHoldsThem)
{
    // Channel n has its program at bytes 2 + 8n and 3 + 8n, high byte first. These are full 8-bit
    // bytes, so 01 05 is 256 + 5 = 261. With 20 bytes the block ends exactly after channel 2,
    // which reads as 0; channel 3 has no value, which is different from program 0.
    Bytes block (20, 0);
    block[2] = 0x01;
    block[3] = 0x05; // channel 0: 261
    block[11] = 12;  // channel 1: 12
    const auto programs = SysexDispatch::channelPrograms (block);
    EXPECT_EQ (programs[0], 261);
    EXPECT_EQ (programs[1], 12);
    EXPECT_EQ (programs[2], 0) << "bytes 18 and 19 are the last ones";
    EXPECT_FALSE (programs[3].has_value()) << "bytes 26 and 27 lie beyond the block";
}

//==============================================================================
TEST (SysexGatherBuffer, CollectsPiecesKeepsRealTimeOutAndStaysBounded)
{
    SysexDispatch::GatherBuffer buffer;
    const Bytes first{ 0xF0, 0x07, 0x46, 0x03 };
    const Bytes clock{ 0xF8 };
    // Has a clock byte in its middle as well: real-time bytes may arrive inside another message
    // and must be left out without ending it.
    const Bytes rest{ 0x00, 0x40, 0xF8, 0x02, 0xF7 };

    EXPECT_FALSE (buffer.start (first.data(), first.size()));
    EXPECT_FALSE (buffer.append (clock.data(), clock.size()));
    // The F7 completes the message, which is handed out as the 4 first bytes plus 4 of these 5,
    // and the buffer is left empty for the next start.
    const auto whole = buffer.append (rest.data(), rest.size());
    ASSERT_TRUE (whole);
    EXPECT_EQ (hexOf (*whole), "F0074603004002F7");
    EXPECT_TRUE (buffer.isEmpty());

    // Nothing gathered: other messages are ignored.
    EXPECT_FALSE (buffer.append (rest.data(), rest.size()));

    // A status byte ends the unfinished message.
    buffer.start (first.data(), first.size());
    // Neither the unfinished message nor the note may be returned or kept.
    const Bytes noteOn{ 0x90, 0x3C, 0x40 };
    EXPECT_FALSE (buffer.append (noteOn.data(), noteOn.size()));
    EXPECT_TRUE (buffer.isEmpty());

    // A message that never ends is dropped at the bound.
    buffer.start (first.data(), first.size());
    const Bytes chunk (1000, 0x11);
    // The chunks add up to 40000 bytes with no F7 among them, so the message never completes and
    // only the bound can limit the buffer.
    for (int i = 0; i < 40; ++i)
        buffer.append (chunk.data(), chunk.size());
    EXPECT_LE (buffer.size(), SysexDispatch::GatherBuffer::maxSize);

    // The unfinished rest can be flushed, complete or not.
    buffer.start (first.data(), first.size());
    // Flushing hands out the bytes without an F7 and empties the buffer, so a second flush has
    // nothing to return.
    EXPECT_EQ (hexOf (*buffer.flush()), "F0074603");
    EXPECT_FALSE (buffer.flush());
}

TEST (InstrumentSysexFrame, TheArpRequestIsTheTemplateTheArpPanelSends)
{
    // The placeholder bytes the arp panel has always sent for a channel's program.
    for (int channel = 0; channel < 16; ++channel)
    {
        // The first four zeros are the placeholder that framing replaces. Comparing the unframed
        // block shows that both sources give framing the same input for channels 0 to 15.
        const Bytes panel{ 0, 0, 0, 0, 0x02, 0x00, 0x00, (uint8_t) channel, 0x06, 0x00, 0x00, 0xF7 };
        EXPECT_EQ (makeArpRequest (channel), panel) << channel;
    }
}
