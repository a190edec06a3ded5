/*
 * Builds system exclusive messages for the instrument in three forms. The request makers return
 * messages headed by four placeholder zeros, which frameFromPlaceholder replaces with the real
 * head and the device id. The select makers return bare bodies, in the form frameBody wraps with
 * head, device id and end byte, while nameMessage returns a complete message. Object numbers are
 * split into seven-bit halves, as data bytes must keep their top bit clear. A channel or number
 * out of range gives nullopt, or an empty Bytes from the data requests.
 */
#include "InstrumentSysex.h"

namespace InstrumentSysex
{
    namespace
    {
        constexpr size_t placeholderBytes = 4;
        constexpr int programObjectType = 138;
        constexpr int setupObjectType = 155;

        // A byte of 0x80 or more inside a message would be read as a MIDI status byte, not as
        // data.
        bool isSevenBit (const uint8_t* bytes, size_t count)
        {
            for (size_t i = 0; i < count; ++i)
                if (bytes[i] >= 0x80)
                    return false;
            return true;
        }

        bool fitsChannel (int channel) { return channel >= 0 && channel < 16; }
        bool fitsObjectNumber (int number) { return number >= 1 && number <= maxObjectNumber; }

        Bytes headOnly() { return { sysexStart, manufacturer, family, model }; }

        // The placeholder head of a data request: command, number 0, channel, sub-command,
        // index, operation 0, F7.
        Bytes dataRequest (uint8_t command, int channel, int subCommand, int index)
        {
            return { 0,
                     0,
                     0,
                     0,
                     command,
                     0,
                     0,
                     (uint8_t) channel,
                     (uint8_t) subCommand,
                     (uint8_t) index,
                     Operation::request,
                     sysexEnd };
        }
    } // namespace

    std::optional<Bytes> frameFromPlaceholder (const uint8_t* data, size_t size, uint8_t deviceId)
    {
        // The least accepted size is 6: four placeholder bytes, one of content and the end byte.
        // The size is tested before data[size - 1] is read.
        if (data == nullptr || size < placeholderBytes + 2 || data[size - 1] != sysexEnd)
            return std::nullopt;
        // The end byte is left out of this test, as it has its top bit set.
        if (deviceId >= 0x80 || !isSevenBit (data + placeholderBytes, size - placeholderBytes - 1))
            return std::nullopt;

        auto message = headOnly();
        message.push_back (deviceId);
        // Four placeholder bytes give way to a four-byte head and the device id, so a 12-byte
        // request becomes 13 bytes; the end byte comes along with the copy.
        message.insert (message.end(), data + placeholderBytes, data + size);
        return message;
    }

    std::optional<Bytes> frameBody (const Bytes& body, uint8_t deviceId)
    {
        // The body must come without its end byte: F7 would fail the seven-bit test.
        if (body.empty() || deviceId >= 0x80 || !isSevenBit (body.data(), body.size()))
            return std::nullopt;

        auto message = headOnly();
        message.push_back (deviceId);
        message.insert (message.end(), body.begin(), body.end());
        message.push_back (sysexEnd);
        return message;
    }

    Bytes makeProgramRequest (int channel)
    {
        // The empty result for a channel outside 0 to 15 is turned down by frameFromPlaceholder's
        // size test.
        return fitsChannel (channel) ? dataRequest (SysexCommand::programData, channel, 0, 0) : Bytes();
    }

    Bytes makeSetupHeaderRequest() { return dataRequest (SysexCommand::setupData, 0, 0, 0); }
    Bytes makeSetupCommonRequest() { return dataRequest (SysexCommand::setupData, 0, 1, 0); }

    Bytes makeSetupZoneRequest (int zone)
    {
        // The zone goes in the index byte and the channel byte stays 0; zones share the channels'
        // range of 0 to 15.
        return fitsChannel (zone) ? dataRequest (SysexCommand::setupData, 0, 2, zone) : Bytes();
    }

    Bytes makeArpRequest (int channel)
    {
        constexpr int arpSubCommand = 6;
        return fitsChannel (channel) ? dataRequest (SysexCommand::programData, channel, arpSubCommand, 0) : Bytes();
    }

    Bytes makeChannelProgramsRequest() { return dataRequest (SysexCommand::globalData, 0, 3, 0); }

    std::optional<Bytes> channelProgramSelectBody (int channel, int program)
    {
        if (!fitsChannel (channel) || program < 0 || program > maxObjectNumber)
            return std::nullopt;
        // High seven bits first: program 300 goes out as 2, 44. Program 0 is accepted here, though
        // fitsObjectNumber would refuse it.
        return Bytes{ SysexCommand::channelProgramSelect, (uint8_t) channel, (uint8_t) (program >> 7),
                      (uint8_t) (program & 0x7F) };
    }

    std::optional<Bytes> setupSelectBody (int setup)
    {
        if (setup < 0 || setup > maxObjectNumber)
            return std::nullopt;
        return Bytes{ SysexCommand::setupSelect, (uint8_t) (setup >> 7), (uint8_t) (setup & 0x7F) };
    }

    std::optional<Bytes> currentChannelBody (int channel)
    {
        if (!fitsChannel (channel))
            return std::nullopt;
        return Bytes{ SysexCommand::currentChannel, (uint8_t) channel };
    }

    uint8_t nameByte (uint32_t codePoint) noexcept
    {
        return codePoint >= 20 && codePoint <= 127 ? (uint8_t) codePoint : (uint8_t) ' ';
    }

    std::optional<Bytes> nameMessage (int command, int number, int part, const std::u32string& name, uint8_t deviceId)
    {
        constexpr size_t nameLength = 16;
        const bool knownCommand = command == SysexCommand::programData || command == SysexCommand::setupData;
        if (!knownCommand || !fitsObjectNumber (number) || !fitsChannel (part) || deviceId >= 0x80)
            return std::nullopt;

        Bytes message{ sysexStart,
                       manufacturer,
                       family,
                       model,
                       deviceId,
                       (uint8_t) command,
                       (uint8_t) (number >> 7),
                       (uint8_t) (number & 0x7F),
                       (uint8_t) part,
                       0,
                       0,
                       Operation::name };
        // The name field is 16 bytes whatever the name's length: longer names are cut, shorter
        // ones filled with blanks, and each code point gives one byte.
        for (size_t k = 0; k < nameLength; ++k)
            message.push_back (k < name.size() ? nameByte (name[k]) : (uint8_t) ' ');
        message.push_back (0);
        message.push_back (0);
        message.push_back (sysexEnd);
        return message;
    }

    std::optional<Bytes> objectRequest (int kind, int number, int* typeCode)
    {
        if ((kind != SysexCommand::programData && kind != SysexCommand::setupData) || !fitsObjectNumber (number))
            return std::nullopt;

        const int type = kind == SysexCommand::programData ? programObjectType : setupObjectType;
        // typeCode is optional, and it is left untouched when the request is refused.
        if (typeCode != nullptr)
            *typeCode = type;
        // Type and number go low seven bits first, the reverse of nameMessage: type 138 becomes
        // 10, 1 and number 300 becomes 44, 2.
        return Bytes{ 0,
                      0,
                      0,
                      0,
                      SysexCommand::objectTransfer,
                      0x20,
                      0,
                      (uint8_t) (type & 0x7F),
                      (uint8_t) (type >> 7),
                      (uint8_t) (number & 0x7F),
                      (uint8_t) (number >> 7),
                      sysexEnd };
    }
} // namespace InstrumentSysex
