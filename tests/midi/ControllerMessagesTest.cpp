/*
 * Checks the bytes ControllerMessages puts on the wire and the values it works out before sending.
 * The helpers build a ParamAddress from five numbers and turn the resulting messages into text, so
 * that an expectation reads as a string of bytes. The first tests fix the layout, the channel and
 * the 14-bit value; the last runs applyLocalHandling over a table, where a call returns the value
 * to send and may also change a byte of the program data.
 */
#include <gtest/gtest.h>

#include "midi/ControllerMessages.h"

namespace
{
    juce::String wire (const juce::MidiBuffer& block)
    {
        juce::StringArray messages;
        for (const auto m : block)
            messages.add (juce::String::toHexString (m.data, m.numBytes).toUpperCase());
        return messages.joinIntoString (", ");
    }

    // sendMode, part, kind, block, field
    using Wire = std::array<int, 5>;

    ParamAddress at (int channel, const Wire& w, int selector = 0)
    {
        auto a = paramAddressAt (channel, w[0], w[1], w[2], w[3], w[4]);
        a.selector = selector;
        return a;
    }

    // Seven messages of three bytes make 21, so byte 17 is the value of the sixth controller (high
    // 7 bits) and byte 20 that of the seventh (low 7 bits).
    juce::String valueBytes (int value)
    {
        const auto b = ControllerMessages::buildParamCcMessage (at (0, { 1, 0, 0, 0, 0 }), value);
        return juce::String (b[17]) + " " + juce::String (b[20]);
    }
} // namespace

TEST (ControllerMessages, AParameterChangeIsSevenControllers)
{
    // -96 + 8192 = 8096 = 63 * 128 + 32, hence 3F and 20 at the end.
    EXPECT_EQ (wire (ControllerMessages::paramCcBlock (at (2, { 1, 0, 5, 0, 20 }), -96)),
               "B2 6E 01, B2 6F 00, B2 70 05, B2 71 00, B2 72 14, B2 76 3F, B2 77 20");
    EXPECT_TRUE (wire (ControllerMessages::paramCcBlock (at (15, { 1, 0, 5, 0, 20 }), 0)).startsWith ("BF 6E 01"));
    // Channel 40 is limited to 15, not masked: 40 & 15 would be 8 and give B8.
    EXPECT_TRUE (wire (ControllerMessages::paramCcBlock (at (40, { 1, 0, 5, 0, 20 }), 0)).startsWith ("BF 6E 01"));
    EXPECT_EQ (wire (ControllerMessages::paramCcBlock (at (0, { 0x81, 0, 0, 0, 0xFF }), 0)).substring (0, 8),
               "B0 6E 01")
        << "address bytes are masked to 7 bits";
}

TEST (ControllerMessages, TheValueTravelsOffsetBy8192AndClamped)
{
    // -5 + 8192 = 8187 = 63 * 128 + 123. The sum is held within 0 to 16383, the range of two 7-bit
    // bytes.
    const std::pair<int, const char*> cases[] = {
        { 0, "64 0" },    { -1, "63 127" },    { 8191, "127 127" },   { -8192, "0 0" },
        { -5, "63 123" }, { 8192, "127 127" }, { 100000, "127 127" }, { -9000, "0 0" },
    };
    for (const auto& [value, bytes] : cases)
        EXPECT_EQ (valueBytes (value), bytes) << value;
}

TEST (ControllerMessages, RemoteCommandsAreNineControllersOnChannelOne)
{
    // 200 + 8192 = 8392 = 65 * 128 + 72, sent as 41 and 48; each closing pair 40 00 is a 0 in the
    // same form.
    EXPECT_EQ (wire (ControllerMessages::commandCcBlock (10, 200)),
               "B0 73 04, B0 6F 00, B0 70 0A, B0 71 41, B0 72 48, B0 74 40, B0 75 00, B0 76 40, B0 77 00");
    EXPECT_EQ (wire (ControllerMessages::commandCcBlock (9, 0)),
               "B0 73 04, B0 6F 00, B0 70 09, B0 71 40, B0 72 00, B0 74 40, B0 75 00, B0 76 40, B0 77 00");
}

TEST (ControllerMessages, PackedProgramBytesAndTheTempoAreHandledLocally)
{
    struct Case
    {
        const char* what;
        int selector;
        Wire address;
        int value;
        int byteIndex, byteBefore; // -1: no program byte involved
        int masterTempo;
        int sent, byteAfter;
    };
    // Selectors count bits from 1: selector 3 on byte 61 is 0x04, so 0x02 becomes 0x06. Byte 111
    // keeps a level in its low 7 bits and a switch in bit 7: level 100 (0x64) over 0x85 gives
    // 0xE4, or 228.
    const Case cases[] = {
        { "tempo 0 asks for the master tempo", 1, { 5, 0, 5, 0, 24 }, 0, -1, 0, 12000, 120, 0 },
        { "tempo below 100 gives 120", 1, { 5, 0, 5, 0, 24 }, 0, -1, 0, 50, 120, 0 },
        { "tempo 9000", 1, { 5, 0, 5, 0, 24 }, 0, -1, 0, 9000, 90, 0 },
        { "any other tempo value becomes 0", 1, { 5, 0, 5, 0, 24 }, 77, -1, 0, 12000, 0, 0 },
        { "selector 0 sends as given", 0, { 5, 0, 5, 0, 24 }, 0, -1, 0, 12000, 0, 0 },
        { "field 19 with selector 6 is negated", 6, { 1, 0, 1, 0, 19 }, 5, -1, 0, 0, -5, 0 },
        { "byte 61 takes its bit", 3, { 1, 0, 1, 0, 2 }, 1, 61, 0x02, 0, 6, 0x06 },
        { "byte 61 with value 0 stays", 3, { 1, 0, 1, 0, 2 }, 0, 61, 0x02, 0, 0, 0x02 },
        { "byte 61 value 0 sends 0, its bit set", 3, { 1, 0, 1, 0, 2 }, 0, 61, 0x1F, 0, 0, 0x1F },
        { "byte 61 value 0, lowest bit", 1, { 1, 0, 1, 0, 2 }, 0, 61, 0x15, 0, 0, 0x15 },
        { "byte 61 value 0, selector out of range", 6, { 1, 0, 1, 0, 2 }, 0, 61, 0x15, 0, 0, 0x15 },
        { "byte 61 selector out of range sends the byte", 6, { 1, 0, 1, 0, 2 }, 1, 61, 0x15, 0, 0x15, 0x15 },
        { "byte 108 switch", 2, { 1, 0, 5, 0, 0 }, 1, 108, 0x01, 0, 3, 0x03 },
        { "byte 108 value 0 sends 0, the byte stays", 2, { 1, 0, 5, 0, 0 }, 0, 108, 0x07, 0, 0, 0x07 },
        { "byte 108 value 0, top switch", 3, { 1, 0, 5, 0, 0 }, 0, 108, 0x05, 0, 0, 0x05 },
        { "byte 108 selector out of range sends the byte", 4, { 1, 0, 5, 0, 0 }, 1, 108, 0x03, 0, 3, 0x03 },
        { "AUX 1 switch in bit 7 of byte 111", 2, { 1, 3, 5, 0, 2 }, 1, 111, 0x05, 0, 133, 0x85 },
        { "AUX 1 level keeps the switch", 1, { 1, 0, 5, 0, 2 }, 100, 111, 0x85, 0, 228, 0xE4 },
        { "AUX 2 level", 1, { 1, 0, 5, 0, 3 }, 20, 112, 0x00, 0, 20, 20 },
        { "an unrelated address passes", 1, { 1, 0, 5, 1, 2 }, 42, -1, 0, 0, 42, 0 },
    };

    for (const auto& c : cases)
    {
        // A fresh block for each case, since the call writes into it.
        juce::MemoryBlock data (200, true);
        if (c.byteIndex >= 0)
            data[(size_t) c.byteIndex] = (char) c.byteBefore;
        EXPECT_EQ (ControllerMessages::applyLocalHandling (at (0, c.address, c.selector), c.value, data, c.masterTempo),
                   c.sent)
            << c.what;
        if (c.byteIndex >= 0)
        {
            EXPECT_EQ ((uint8_t) data[(size_t) c.byteIndex], c.byteAfter) << c.what;
        }
    }

    // The AUX 1 level belongs in byte 111, past these 50; the block must not grow to reach it.
    juce::MemoryBlock tooShort (50, true);
    EXPECT_EQ (ControllerMessages::applyLocalHandling (at (0, { 1, 0, 5, 0, 2 }, 1), 100, tooShort, 0), 0)
        << "a byte the program data does not hold sends 0";
    EXPECT_EQ (tooShort.getSize(), 50u);
}
