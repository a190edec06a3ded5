#include "ControllerMessages.h"

#include <tuple>

#include "../format/ProgramLayout.h"

namespace
{
    constexpr int paramControllers[] = { 110, 111, 112, 113, 114, 118, 119 };

    int byteAt (const juce::MemoryBlock& data, int index)
    {
        return juce::isPositiveAndBelow (index, (int) data.getSize()) ? (int) (uint8_t) data[(size_t) index] : 0;
    }

    // Writes a packed byte when the program data holds it; the value to send is the byte as it
    // then stands, or 0 when the data is too short to hold it.
    int storePacked (juce::MemoryBlock& data, int index, int byte)
    {
        if (!juce::isPositiveAndBelow (index, (int) data.getSize()))
            return 0;
        data[(size_t) index] = (char) (byte & 0xFF);
        return byte & 0xFF;
    }

    // Address bytes go out as bytes: the local handling compares what the instrument will read.
    int wire (int addressByte) { return addressByte & 0xFF; }

    bool matches (const ParamAddress& a, int sendMode, int kind, int block, int field)
    {
        return wire (a.sendMode) == sendMode && wire (a.kind) == kind && wire (a.block) == block &&
               wire (a.field) == field;
    }
} // namespace

namespace ControllerMessages
{
    int offsetValue (int value) { return juce::jlimit (-8192, 8191, value) + 8192; }

    std::array<uint8_t, 21> buildParamCcMessage (const ParamAddress& address, int value)
    {
        const int sent = offsetValue (value);
        const int channel = address.channel;
        const int data[] = { wire (address.sendMode), wire (address.part), wire (address.kind), wire (address.block),
                             wire (address.field),    sent / 128,          sent % 128 };

        std::array<uint8_t, 21> bytes{};
        for (size_t i = 0; i < 7; ++i)
        {
            bytes[i * 3] = (uint8_t) channel;
            bytes[i * 3 + 1] = (uint8_t) paramControllers[i];
            bytes[i * 3 + 2] = (uint8_t) data[i];
        }
        return bytes;
    }

    juce::MidiBuffer paramCcBlock (const ParamAddress& address, int value)
    {
        const auto bytes = buildParamCcMessage (address, value);
        const int status = 0xB0 + juce::jlimit (0, 15, address.channel);
        juce::MidiBuffer block;
        for (size_t i = 0; i < 7; ++i)
            block.addEvent (juce::MidiMessage (status, bytes[i * 3 + 1] & 0x7F, bytes[i * 3 + 2] & 0x7F), 0);
        return block;
    }

    juce::MidiBuffer commandCcBlock (int command, int value)
    {
        const int low = value & 0xFF;
        const std::pair<int, int> messages[] = {
            { 115, 4 },
            { 111, 0 },
            { 112, command & 0x7F },
            { 113, 64 + (low >> 7) },
            { 114, low & 0x7F },
            { 116, 64 },
            { 117, 0 },
            { 118, 64 },
            { 119, 0 },
        };
        juce::MidiBuffer block;
        for (const auto& [controller, data] : messages)
            block.addEvent (juce::MidiMessage (0xB0, controller, data), 0);
        return block;
    }

    int applyLocalHandling (const ParamAddress& a, int value, juce::MemoryBlock& data, int masterTempo)
    {
        const int selector = a.selector;
        if (selector == 0)
            return value;

        const int part = wire (a.part);

        if (matches (a, 5, 5, 0, 24) && part == 0) // tempo: 0 asks for the instrument's own
            return value == 0 ? (masterTempo >= 100 ? masterTempo / 100 : 120) : 0;

        if (matches (a, 1, 1, 0, 19) && part == 0 && selector == 6)
            return -value;

        // The output switches (three bits) and the play flags (five bits): a 1 sets its
        // flag and the whole byte goes out. Any other value, 0 included, is no flag change: it is
        // sent as it stands and the byte keeps what it holds.
        namespace PL = ProgramLayout;
        for (const auto& [kind, field, index, selectors] :
             { std::tuple{ 5, 0, PL::insertOut.offset, 3 }, std::tuple{ 1, 2, PL::playFlags.offset, 5 } })
        {
            if (!matches (a, 1, kind, 0, field) || part != 0 || value != 1)
                continue;
            const int byte = byteAt (data, index);
            if (selector < 1 || selector > selectors)
                return storePacked (data, index, byte);
            return storePacked (data, index, byte | (1 << (selector - 1)));
        }

        // A send's level and its out switch share a byte.
        for (const auto& [field, index] : { std::pair{ 2, PL::aux1.offset }, std::pair{ 3, PL::aux2.offset } })
        {
            if (!matches (a, 1, 5, 0, field))
                continue;
            const int byte = byteAt (data, index);
            if (selector == 2)
                return storePacked (data, index, (byte & 0x7F) | ((value & 1) << PL::auxOutBit));
            if (selector == 1)
                return storePacked (data, index, (value + (byte & 0x80)) % 256);
            return storePacked (data, index, byte);
        }

        return value;
    }
} // namespace ControllerMessages
