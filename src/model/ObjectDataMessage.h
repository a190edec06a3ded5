#pragma once

#include <juce_core/juce_core.h>

// Object data messages: an 11-byte head, the part's bytes packed 7-bit, and F7. The sender
// puts the instrument's identity over the first bytes and the device id after them.
namespace ObjectDataMessage
{
    constexpr int headSize = 11;
    constexpr uint8_t sysexEnd = 0xF7;

    // The head as built here, before the sender frames it.
    enum HeadByte
    {
        start = 0,
        manufacturer = 1,
        command = 4,
        channel = 7,
        subCommand = 8,
        index = 9,
        operation = 10
    };
} // namespace ObjectDataMessage

// Replaces output with the object data message for data (12 bytes for empty data). Each of
// the integers is stored as its low 8 bits.
void buildSysexObjectMessage (int command, int channel, int subCommand, int index, const juce::MemoryBlock& data,
                              int operation, juce::MemoryBlock& output);

// Unpacks a packed payload, with or without its closing F7.
juce::MemoryBlock unpackSysex7Bit (const juce::MemoryBlock& packed);
