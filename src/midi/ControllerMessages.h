#pragma once

#include <array>

#include <juce_audio_basics/juce_audio_basics.h>

#include "../events/ParamBinding.h"

// The two kinds of orders the instrument takes as runs of controller messages: a parameter
// change (five address bytes on controllers 110-114, the value on 118/119) and a remote
// command on controller 115.
namespace ControllerMessages
{
    // The value as sent: clamped to -8192..8191, then offset by 8192.
    int offsetValue (int value);

    // The 21 bytes of the seven (channel, controller, data) triples of a parameter change: the
    // address's channel, then its send mode, part, kind, block and field, then the value.
    std::array<uint8_t, 21> buildParamCcMessage (const ParamAddress& address, int value);

    // The seven controller messages of a parameter change on the address's channel 0-15 (15 and
    // above use channel 16), as one block.
    juce::MidiBuffer paramCcBlock (const ParamAddress& address, int value);

    // The nine controller messages of a remote command, on channel 1.
    juce::MidiBuffer commandCcBlock (int command, int value);

    // Remote commands of the setup editor; the value is the zone's index.
    enum RemoteCommandCode
    {
        duplicateZone = 9,
        deleteZone = 10
    };

    // Program data bytes that hold several parameters packed together, and the master tempo:
    // what sendParameter does locally before it sends, by the address's selector. Returns the
    // value to send; programData may be changed in place. masterTempo is the 16-bit tempo word
    // of master block 3.
    int applyLocalHandling (const ParamAddress& address, int value, juce::MemoryBlock& programData, int masterTempo);
} // namespace ControllerMessages
