/*
 * Drives sendParameter() with addresses that carry a selector, where one byte of the program packs
 * several switches. A case puts a known byte into the channel's edit buffer, sends one value and
 * then compares two results that can differ: the value on the wire and the byte left in the
 * buffer. The output must be open before anything is sent, which SetUp() sees to.
 */
#include "MidiEngineFixture.h"

// The engine's parameter sender with a selector: the packed program bytes it keeps in step with
// what it sends, checked on the wire at the simulated instrument and in the channel's program
// edit buffer.
class SendParameterSelector : public MidiEngineFixture
{
protected:
    static constexpr int channel = 2;

    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
    }

    // The value the seven controllers carried, read back from controllers 118 and 119.
    static int valueOnTheWire (const juce::String& sent)
    {
        // Each token is one message in hex, such as B27640, so the data byte starts at the fourth
        // character. The value is sent as two 7-bit halves with 8192 added: 6 becomes 8198 = 64 *
        // 128 + 6, which arrives as 40 and 06.
        const auto messages = juce::StringArray::fromTokens (sent, " ", "");
        // Lies outside -8192 to 8191, the range two halves can carry, so it matches no expected
        // value.
        if (messages.size() != 7)
            return -99999;
        const int high = messages[5].substring (4).getHexValue32();
        const int low = messages[6].substring (4).getHexValue32();
        return high * 128 + low - 8192;
    }

    static ParamAddress addressOf (int selector, const std::array<int, 5>& a)
    {
        auto address = paramAddressAt (channel, a[0], a[1], a[2], a[3], a[4]);
        address.selector = selector;
        return address;
    }

    // Gives -1 for an index past the program's end, which no byte can equal. The cast to uint8_t
    // keeps bytes from 0x80 up positive: 0x85 is 133 even where char is signed.
    int programByte (int index) const
    {
        const auto data = engine->qor.editBuffers[channel]->getProgramData();
        return juce::isPositiveAndBelow (index, (int) data.getSize()) ? (int) (uint8_t) data[(size_t) index] : -1;
    }
};

TEST_F (SendParameterSelector, PackedBytesTakeOnlyTheCasesTheirAddressesName)
{
    struct Case
    {
        const char* what;
        int selector;
        std::array<int, 5> address; // sendMode, part, kind, block, field
        int value;
        int byteIndex, byteBefore;
        int sent, byteAfter;
        int programSize = 0; // 0 keeps the channel's program as it is
    };
    // Selector n stands for bit n - 1 of a packed byte. With selector 3 the bit is 0x04, so 0x02
    // becomes 0x06 and the whole byte, 6, is sent instead of the 1. The AUX 1 switch is bit 7
    // instead: 0x05 becomes 0x85, sent as 133.
    const Case cases[] = {
        { "flags byte: a 1 sets the selector's bit and sends the byte", 3, { 1, 0, 1, 0, 2 }, 1, 61, 0x02, 6, 0x06 },
        { "flags byte: a 0 is sent as 0, the byte keeps its 2", 3, { 1, 0, 1, 0, 2 }, 0, 61, 0x02, 0, 0x02 },
        { "flags byte: a 0 for a bit that is set leaves it set", 2, { 1, 0, 1, 0, 2 }, 0, 61, 0x1F, 0, 0x1F },
        { "flags byte: a 0 with a selector beyond the flags", 6, { 1, 0, 1, 0, 2 }, 0, 61, 0x15, 0, 0x15 },
        { "flags byte: a 1 with a selector beyond the flags sends the byte",
          6,
          { 1, 0, 1, 0, 2 },
          1,
          61,
          0x15,
          0x15,
          0x15 },
        { "output switches: a 1 sets the switch and sends the byte", 2, { 1, 0, 5, 0, 0 }, 1, 108, 0x01, 3, 0x03 },
        { "output switches: a 0 is sent as 0, the byte keeps its switches",
          1,
          { 1, 0, 5, 0, 0 },
          0,
          108,
          0x07,
          0,
          0x07 },
        { "output switches: a 0 for a switch that is off", 3, { 1, 0, 5, 0, 0 }, 0, 108, 0x03, 0, 0x03 },
        { "output switches: another part is no packed byte", 2, { 1, 1, 5, 0, 0 }, 1, 108, 0x05, 1, 0x05 },
        { "selector 0 sends as given", 0, { 1, 0, 5, 0, 0 }, 1, 108, 0x05, 1, 0x05 },
        { "AUX 1 switch: a 0 clears bit 7", 2, { 1, 0, 5, 0, 2 }, 0, 111, 0x85, 0x05, 0x05 },
        { "AUX 1 switch: a 1 sets bit 7", 2, { 1, 3, 5, 0, 2 }, 1, 111, 0x05, 133, 0x85 },
        { "a program too short for the byte sends 0", 2, { 1, 0, 5, 0, 0 }, 1, 108, 0x00, 0, -1, 100 },
    };

    auto& buffer = *engine->qor.editBuffers[channel];
    const auto program = buffer.getProgramData();
    // The cases write to bytes 61, 108 and 111, which must lie inside the program.
    ASSERT_GT (program.getSize(), 112u);

    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // Starts from the program as it was before the loop, so neither a shortened program nor a
        // changed byte reaches the next case.
        auto data = program;
        if (c.programSize > 0)
            data.setSize ((size_t) c.programSize);
        else
            data[(size_t) c.byteIndex] = (char) c.byteBefore;
        buffer.setProgramData (data);

        const auto& a = c.address;
        const auto sent = sentAfter ([&] { engine->sendParameter (addressOf (c.selector, a), c.value); });
        // B2 is a control change on the channel with index 2, counted from 0 here. Controller 0x6E
        // comes first, and 0x70 carries the address's kind, so kind 5 shows as B27005.
        EXPECT_TRUE (sent.startsWith ("B26E") &&
                     sent.contains ("B270" + juce::String::toHexString (a[2]).paddedLeft ('0', 2)))
            << sent;
        EXPECT_EQ (valueOnTheWire (sent), c.sent) << sent;
        EXPECT_EQ (programByte (c.byteIndex), c.byteAfter);
    }
}
