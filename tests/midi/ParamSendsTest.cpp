/*
 * Checks which addresses a binding's value change is sent to, first as a computed list and then as
 * messages reaching the simulated instrument. The first test expands bindings with paramSends and
 * turns each address into its wire bytes, so order and repeats count. The second goes through the
 * engine as a ParameterPort and counts messages, which needs only an open output. The expected
 * numbers follow from the fan-out: one address, two, or one for each of 16 parts, with seven
 * controllers per address.
 */
#include "MidiEngineFixture.h"

#include <algorithm>

#include "events/ParamBinding.h"
#include "midi/ControllerMessages.h"

namespace
{
    // The arguments follow the order of the address on the wire, so a binding reads like the Wire
    // it is compared with.
    ParamBinding bindingAt (int sendMode, int part, int kind, int block, int field, ParamFanOut fanOut)
    {
        ParamBinding b;
        b.address.sendMode = sendMode;
        b.address.part = part;
        b.address.kind = kind;
        b.address.block = block;
        b.address.field = field;
        b.fanOut = fanOut;
        return b;
    }

    // sendMode, part, kind, block, field
    using Wire = std::array<int, 5>;

    // The address bytes a send carries: the data bytes of controllers 110-114.
    Wire wireAddress (const ParamAddress& a, int value)
    {
        // Each controller takes three bytes, with its data byte last. The five address parts
        // therefore sit at indices 2, 5, 8, 11 and 14; what follows them is not compared.
        const auto bytes = ControllerMessages::buildParamCcMessage (a, value);
        Wire carried{};
        for (size_t i = 0; i < carried.size(); ++i)
            carried[i] = bytes[3 * i + 2];
        return carried;
    }
} // namespace

// What one value change of a binding puts on the wire: which addresses, in which order.
TEST (ParamSends, FanOutNamesEveryAddressInSendingOrder)
{
    struct Case
    {
        const char* what;
        ParamBinding binding;
        std::vector<Wire> expected; // sendMode, part, kind, block, field
    };
    const Case cases[] = {
        { "one send at the address", bindingAt (5, 3, 2, 7, 9, ParamFanOut::single), { { 5, 3, 2, 7, 9 } } },
        { "send mode 0 sends nothing", bindingAt (0, 3, 2, 7, 9, ParamFanOut::everyPart), {} },
        { "a two-field block takes field 1 after field 0",
          bindingAt (5, 0, 3, 4, 0, ParamFanOut::secondField),
          { { 5, 0, 3, 4, 0 }, { 5, 0, 3, 4, 1 } } },
        { "a one-field block sends its field twice",
          bindingAt (5, 0, 3, 9, 0, ParamFanOut::secondField),
          { { 5, 0, 3, 9, 0 }, { 5, 0, 3, 9, 0 } } },
        { "a field other than 0 has no partner",
          bindingAt (5, 0, 3, 4, 2, ParamFanOut::secondField),
          { { 5, 0, 3, 4, 2 }, { 5, 0, 3, 4, 2 } } },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        std::vector<Wire> sent;
        // The value does not matter here, as only the address bytes are kept.
        for (const auto& a : paramSends (c.binding))
            sent.push_back (wireAddress (a, 0));
        EXPECT_EQ (sent, c.expected);
    }

    // Every block of kind 3: the two-field ones send field 0, then field 1; the others field 0
    // twice.
    const int twoFieldBlocks[] = { 3, 4, 5, 6, 7, 8, 12, 13, 14, 15, 16 };
    // Goes through all 128 values a 7-bit data byte can hold, so a block wrongly added to or left
    // out of the two-field set is caught.
    for (int block = 0; block < 128; ++block)
    {
        SCOPED_TRACE (block);
        const bool twoFields =
            std::find (std::begin (twoFieldBlocks), std::end (twoFieldBlocks), block) != std::end (twoFieldBlocks);
        std::vector<Wire> sent;
        for (const auto& a : paramSends (bindingAt (5, 0, 3, block, 0, ParamFanOut::secondField)))
            sent.push_back (wireAddress (a, 0));
        EXPECT_EQ (sent, (std::vector<Wire>{ { 5, 0, 3, block, 0 }, { 5, 0, 3, block, twoFields ? 1 : 0 } }));
    }

    // The binding names part 9, but the fan-out replaces it with parts 0 to 15 in rising order.
    // The count is asserted first because the loop reads that many addresses.
    const auto everyPart = paramSends (bindingAt (5, 9, 2, 2, 5, ParamFanOut::everyPart));
    ASSERT_EQ (everyPart.count, 16);
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ (wireAddress (everyPart.addresses[(size_t) p], 0), (Wire{ 5, p, 2, 2, 5 }));
}

// The engine as the controls' port: a binding's whole fan-out reaches the instrument.
class ParameterPortSends : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
    }
};

TEST_F (ParameterPortSends, EveryAddressOfTheFanOutGoesOutAsSevenControllers)
{
    // Sending through the interface takes the same call that the controls use.
    ParameterPort& port = *engine;
    struct Case
    {
        ParamFanOut fanOut;
        int sendMode;
        int messages;
    };
    // Block 4 of kind 3 has two fields, so secondField gives 2 * 7 = 14 messages, and everyPart
    // gives 16 * 7 = 112. Send mode 0 suppresses even the widest fan-out.
    for (const auto& c : { Case{ ParamFanOut::single, 5, 7 }, Case{ ParamFanOut::everyPart, 5, 7 * 16 },
                           Case{ ParamFanOut::secondField, 5, 14 }, Case{ ParamFanOut::everyPart, 0, 0 } })
    {
        const auto sent = sentAfter ([&] { port.sendParamValue (bindingAt (c.sendMode, 0, 3, 4, 0, c.fanOut), 12); });
        // The recorded messages are joined by single blanks, so the number of tokens is the number
        // of messages, and an empty text gives 0.
        EXPECT_EQ (juce::StringArray::fromTokens (sent, " ", "").size(), c.messages) << sent;
    }
}
