/*
 * Builds object data messages and unpacks their payloads. The builder sizes the output once for
 * head, packed data and closing byte, then writes each part at its fixed place. The unpacker
 * expects the payload alone, so a caller has to take the head off first.
 */
#include "ObjectDataMessage.h"

#include "../format/Packed7Bit.h"

void buildSysexObjectMessage (int command, int channel, int subCommand, int index, const juce::MemoryBlock& data,
                              int operation, juce::MemoryBlock& output)
{
    using namespace ObjectDataMessage;

    const auto payload = Packed7Bit::packedSize (data.getSize());
    output.setSize ((size_t) headSize + payload + 1);
    // The head positions not written below (2, 3, 5 and 6) stay 0. data must be a different block
    // from output, whose contents are lost here.
    output.fillWith (0);

    auto* bytes = static_cast<uint8_t*> (output.getData());
    bytes[start] = 0xF0;
    bytes[manufacturer] = 0x07;
    bytes[HeadByte::command] = (uint8_t) command;
    bytes[HeadByte::channel] = (uint8_t) channel;
    bytes[HeadByte::subCommand] = (uint8_t) subCommand;
    bytes[HeadByte::index] = (uint8_t) index;
    bytes[HeadByte::operation] = (uint8_t) operation;

    Packed7Bit::packInto (static_cast<const uint8_t*> (data.getData()), data.getSize(), bytes + headSize, payload);
    bytes[headSize + payload] = sysexEnd;
}

juce::MemoryBlock unpackSysex7Bit (const juce::MemoryBlock& packed)
{
    auto septets = packed.getSize();
    if (septets == 0)
        return {};

    const auto* bytes = static_cast<const uint8_t*> (packed.getData());
    // Packed bytes stay below 0x80, so a last byte of F7 can only be the end mark.
    if (bytes[septets - 1] == ObjectDataMessage::sysexEnd)
        --septets;

    juce::MemoryBlock result (Packed7Bit::unpackedSize (septets));
    Packed7Bit::unpackInto (bytes, septets, static_cast<uint8_t*> (result.getData()), result.getSize());
    return result;
}
