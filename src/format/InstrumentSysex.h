#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The instrument's own System Exclusive messages, as bytes: the frame, the requests and the
// whole messages that some senders build. Pure functions, no I/O: each builder refuses (with
// an empty result) any argument that does not fit its byte, because everything inside SysEx
// must stay 7-bit.
namespace InstrumentSysex
{
    using Bytes = std::vector<uint8_t>;

    constexpr uint8_t sysexStart = 0xF0;
    constexpr uint8_t sysexEnd = 0xF7;
    constexpr uint8_t manufacturer = 0x07;
    constexpr uint8_t family = 0x46;
    constexpr uint8_t model = 0x03;

    // Wire byte positions of the frame and of the data-message head.
    namespace Wire
    {
        constexpr size_t manufacturer = 1, family = 2, model = 3, deviceId = 4, command = 5;
        constexpr size_t numberHigh = 6, numberLow = 7, channel = 8, subCommand = 9, index = 10, operation = 11;
        constexpr size_t payload = 12;
    } // namespace Wire

    // The command byte (wire byte 5).
    namespace SysexCommand
    {
        constexpr uint8_t programData = 0x02;
        constexpr uint8_t globalData = 0x04;
        constexpr uint8_t setupData = 0x0B;
        constexpr uint8_t undecodedData = 0x0D;
        constexpr uint8_t setupSelect = 0x11;
        constexpr uint8_t channelProgramSelect = 0x20;
        constexpr uint8_t currentChannel = 0x40;
        constexpr uint8_t objectTransfer = 0x5A;
        constexpr uint8_t objectTransferAlt = 0x5B;
    } // namespace SysexCommand

    namespace Operation
    {
        constexpr uint8_t request = 0x00, data = 0x01, tableData = 0x03, name = 0x11;
    }

    // Largest object number that two septets carry.
    constexpr int maxObjectNumber = 0x3FFF;

    // The placeholder layout that request templates and object data messages use: four bytes
    // the frame overwrites, the command at 4, the caller's own F7 last. Gives F0 07 46 03 dev
    // data[4..]; refused when shorter than 6 bytes, not ending in F7, or not 7-bit inside.
    std::optional<Bytes> frameFromPlaceholder (const uint8_t* data, size_t size, uint8_t deviceId);

    // F0 07 46 03 dev body F7; refused when the body is empty or not 7-bit.
    std::optional<Bytes> frameBody (const Bytes& body, uint8_t deviceId);

    // The 12-byte request templates in placeholder layout; empty for a channel or zone
    // outside 0-15.
    Bytes makeProgramRequest (int channel);
    Bytes makeSetupHeaderRequest();
    Bytes makeSetupCommonRequest();
    Bytes makeSetupZoneRequest (int zone);
    // The arpeggiator settings of a channel's program (program data, sub-command 6).
    Bytes makeArpRequest (int channel);

    // The request for the programs of the 16 channels, in placeholder layout.
    Bytes makeChannelProgramsRequest();

    // Bodies for frameBody.
    std::optional<Bytes> channelProgramSelectBody (int channel, int program);
    std::optional<Bytes> setupSelectBody (int setup);
    std::optional<Bytes> currentChannelBody (int channel);

    // The character code of one code point inside a name message: 20 to 127 as they are,
    // anything else a blank (codes 128 to 159 would set the top bit and break the message).
    uint8_t nameByte (uint32_t codePoint) noexcept;

    // The whole store request with a name (31 bytes): refused for a number outside
    // 1..maxObjectNumber, a command other than program or setup data, or a part outside 0-15.
    std::optional<Bytes> nameMessage (int command, int number, int part, const std::u32string& name, uint8_t deviceId);

    // The object request in placeholder layout: kind 2 (program) or 11 (setup), number
    // 1..maxObjectNumber; refused otherwise. typeCode receives the object type requested.
    std::optional<Bytes> objectRequest (int kind, int number, int* typeCode = nullptr);
} // namespace InstrumentSysex
