/*
 * Sorts arriving System Exclusive messages by fixed byte positions and table lookups. Pieces pass
 * through GatherBuffer, which hands out a message once its first and last bytes are the right
 * ones. A whole message can then be tested as an identity reply, which yields a device name, or as
 * a data reply, which the route table turns into a target, a code and an unpacked payload. Outside
 * GatherBuffer no state is kept, so storing a routed reply is left to the caller.
 */
#include "SysexDispatch.h"

#include "Packed7Bit.h"

namespace SysexDispatch
{
    namespace
    {
        constexpr const char* unknownDevice = "Connected - Device Unknown";

        // Read one byte, or a fallback when the message is too short to hold it.
        uint8_t byteAt (const Bytes& message, size_t position, uint8_t fallback = 0) noexcept
        {
            return position < message.size() ? message[position] : fallback;
        }

        //==============================================================================
        // InstrumentModelTable. The first part is keyed by member MSB when family MSB is 0x40.
        constexpr uint8_t firstTableFamilyMsb = 0x40;

        struct MemberName
        {
            uint8_t memberMsb;
            const char* name;
        };

        constexpr MemberName firstTable[] = {
            { 10, "MARVOLEN Selvo" },  { 11, "MARVOLEN Davro" },  { 15, "MARVOLEN Tavik" },
            { 16, "MARVOLEN Fennik" }, { 19, "MARVOLEN Quenda" }, { 64, "MARVOLEN Qor" },
        };

        // The second part is keyed by family LSB and member LSB 1 to 3; nullptr keeps the name.
        struct FamilyRow
        {
            uint8_t familyLsb;
            const char* members[3];
            const char* otherMember;
            int identifyingMember; // 0: none
        };

        // The rows for 0x43 and 0x45 hold only nullptr, so a name found in the first table
        // survives them; an unknownDevice entry replaces it.
        constexpr FamilyRow secondTable[] = {
            { 0x41, { "MARVOLEN Belisk", unknownDevice, "Zerva" }, unknownDevice, 3 },
            { 0x42, { "MARVOLEN Corvane", unknownDevice, unknownDevice }, unknownDevice, 0 },
            { 0x43, { nullptr, nullptr, nullptr }, nullptr, 0 },
            { 0x44, { unknownDevice, unknownDevice, "MARVOLEN Gorsa" }, unknownDevice, 0 },
            { 0x45, { nullptr, nullptr, nullptr }, nullptr, 0 },
            { 0x46, { "MARVOLEN Oskel", "MARVOLEN Ulmaro", "MARVOLEN Zerva" }, unknownDevice, 3 },
        };

        namespace IdentityByte
        {
            constexpr size_t universal = 1, subId = 3, familyLsb = 6, familyMsb = 7, memberLsb = 8, memberMsb = 9;
        }

        //==============================================================================
        // Destinations of the data replies. A length of 0 accepts any length (at least 14).
        constexpr int anyLength = 0;
        constexpr int noPayload = -1;

        struct ReplyRoute
        {
            uint8_t command;
            uint8_t subCommand;
            int length;
            int payloadFirst;
            ReplyTarget target;
            int code;
            int exactUnpackedSize; // 0: any
        };

        namespace Cmd = InstrumentSysex::SysexCommand;

        // Each command and sub-command pair appears once, because routeDataReply settles on the
        // first match. Fixed lengths and exact sizes belong together: a setup header of 85 bytes,
        // less its end byte, leaves 85 - 32 - 1 = 52 packed bytes, which must unpack to 45.
        constexpr ReplyRoute replyRoutes[] = {
            { Cmd::programData, 1, 377, 13, ReplyTarget::programLayer, 0, 0 },
            { Cmd::programData, 2, 119, noPayload, ReplyTarget::programNotice, 35, 0 },
            { Cmd::programData, 4, anyLength, noPayload, ReplyTarget::programNotice, 33, 0 },
            { Cmd::programData, 6, anyLength, 12, ReplyTarget::programReplyData, 36, 0 },
            { Cmd::globalData, 0, anyLength, 12, ReplyTarget::masterBlock, 3, 0 },
            { Cmd::globalData, 1, anyLength, 12, ReplyTarget::masterBlock, 2, 0 },
            { Cmd::globalData, 2, anyLength, 12, ReplyTarget::masterBlock, 1, 0 },
            { Cmd::globalData, 3, anyLength, 12, ReplyTarget::masterBlock, 4, 0 },
            { Cmd::setupData, 0, 85, 32, ReplyTarget::setupHeader, 16, headerSize },
            { Cmd::setupData, 1, 464, 12, ReplyTarget::setupCommon, 17, commonBlockSize },
            { Cmd::setupData, 2, anyLength, 12, ReplyTarget::setupZone, 0, 0 },
        };

        constexpr size_t headerNameFirst = 12;
        constexpr int channelCount = 16;
        constexpr int zoneObjects = SetupLayout::maxZones;

        // Leaves out a closing end byte so that it is not unpacked as data; the result is empty
        // when nothing lies between first and the end.
        Bytes unpackPayload (const Bytes& message, size_t first)
        {
            if (first >= message.size())
                return {};
            size_t end = message.size();
            if (message[end - 1] == InstrumentSysex::sysexEnd)
                --end;
            if (end <= first)
                return {};
            return Packed7Bit::unpack (message.data() + first, end - first);
        }

        // The end byte 0xF7 lies just below this range, so filtering real-time bytes does not
        // remove it.
        bool isRealTime (uint8_t byte) noexcept { return byte >= 0xF8; }
    } // namespace

    //==============================================================================
    bool isIdentityReply (const Bytes& message) noexcept
    {
        return message.size() >= 4 && message[IdentityByte::universal] == 0x7E && message[IdentityByte::subId] == 0x06;
    }

    IdentityNaming nameFromIdentity (const Bytes& message) noexcept
    {
        IdentityNaming naming;
        if (!isIdentityReply (message))
            return naming;

        // Eight bytes reach only the family MSB; a missing member MSB reads as 0, which no row
        // uses, so the name stays unknownDevice.
        if (message.size() >= 8 && message[IdentityByte::familyMsb] == firstTableFamilyMsb)
        {
            const auto memberMsb = byteAt (message, IdentityByte::memberMsb);
            naming.name = unknownDevice;
            for (const auto& entry : firstTable)
                if (entry.memberMsb == memberMsb)
                    naming.name = entry.name;
        }

        // Runs second and so overrides the first table: family MSB 0x40 with family LSB 0x42 is
        // named here, while a family LSB without a row leaves the name as it was.
        if (message.size() >= 7)
        {
            const auto familyLsb = message[IdentityByte::familyLsb];
            const auto memberLsb = byteAt (message, IdentityByte::memberLsb);
            for (const auto& row : secondTable)
            {
                if (row.familyLsb != familyLsb)
                    continue;
                // Members count from 1, hence the - 1. Values above 3 take otherMember, and so
                // does 0, which a message too short for the byte also gives.
                const char* name = memberLsb >= 1 && memberLsb <= 3 ? row.members[memberLsb - 1] : row.otherMember;
                if (name != nullptr)
                    naming.name = name;
                // The test for 0 keeps a missing member LSB, read as 0, from matching rows that
                // identify nothing.
                if (row.identifyingMember != 0 && memberLsb == row.identifyingMember)
                    naming.identified = true;
            }
        }
        return naming;
    }

    //==============================================================================
    bool isInstrumentMessage (const Bytes& message) noexcept
    {
        return message.size() >= 4 && message[InstrumentSysex::Wire::manufacturer] == InstrumentSysex::manufacturer &&
               message[InstrumentSysex::Wire::family] == InstrumentSysex::family &&
               message[InstrumentSysex::Wire::model] == InstrumentSysex::model;
    }

    std::optional<uint8_t> commandOf (const Bytes& message) noexcept
    {
        if (message.size() <= InstrumentSysex::Wire::command)
            return std::nullopt;
        return message[InstrumentSysex::Wire::command];
    }

    bool isDataReply (const Bytes& message) noexcept
    {
        using namespace InstrumentSysex::Wire;
        return message.size() >= 14 && message[command] >= 0x02 && message[command] <= 0x0D &&
               message[channel] != 0x20 && message[operation] == 1;
    }

    std::optional<DataReply> routeDataReply (const Bytes& message)
    {
        using namespace InstrumentSysex::Wire;
        // The code below indexes the wire bytes without size checks of its own and relies on the
        // 14-byte minimum tested here.
        if (!isDataReply (message))
            return std::nullopt;

        for (const auto& route : replyRoutes)
        {
            if (route.command != message[command] || route.subCommand != message[subCommand])
                continue;
            // A known pair with the wrong length ends the search: a setup header of 84 bytes
            // yields nothing.
            if (route.length != anyLength && (size_t) route.length != message.size())
                return std::nullopt;

            DataReply reply;
            reply.target = route.target;
            reply.code = route.code;
            reply.channel = message[channel];
            reply.index = message[index];

            const bool forProgram = route.command == Cmd::programData;
            if (forProgram && reply.channel >= channelCount)
                return std::nullopt;
            if (route.target == ReplyTarget::setupZone)
            {
                if (reply.index >= zoneObjects)
                    return std::nullopt;
                reply.code = reply.index;
            }

            if (route.payloadFirst != noPayload)
                reply.payload = unpackPayload (message, (size_t) route.payloadFirst);
            // A wrong size is flagged and the reply still returned, so the caller has to look at
            // payloadFits before storing.
            if (route.exactUnpackedSize != 0 && reply.payload.size() != (size_t) route.exactUnpackedSize)
                reply.payloadFits = false;
            // The name fills bytes 12 to 31, just before the packed payload at 32; the route's
            // fixed length of 85 keeps both iterators inside the message.
            if (route.target == ReplyTarget::setupHeader)
                reply.name.assign (message.begin() + (ptrdiff_t) headerNameFirst,
                                   message.begin() + (ptrdiff_t) (headerNameFirst + nameSize));
            return reply;
        }
        return std::nullopt;
    }

    void writeIntoCommon (Bytes& common, int first, const Bytes& bytes) noexcept
    {
        if (first < 0)
            return;
        // The common part never grows. A 45-byte header at 23 fills 23 to 67, and a 394-byte block
        // at 68 ends at 461, the last byte of a full common part.
        for (size_t i = 0; i < bytes.size() && (size_t) first + i < common.size(); ++i)
            common[(size_t) first + i] = bytes[i];
    }

    bool acceptsZoneIndex (int index, const Bytes& common) noexcept
    {
        // The count at byte 67 is the last byte a header reply covers, so that reply has to be
        // stored before zones are judged by it. A common part too short to hold it counts as 0
        // zones.
        const int zones = common.size() > (size_t) zoneCountByte ? common[(size_t) zoneCountByte] : 0;
        // With a count of 3, indexes 0 to 4 pass; the limit of 16 holds whatever the count says.
        return index >= 0 && index < zoneObjects && index <= zones + 1;
    }

    //==============================================================================
    std::array<std::optional<int>, 16> channelPrograms (const Bytes& block) noexcept
    {
        std::array<std::optional<int>, 16> programs{};
        for (size_t c = 0; c < programs.size(); ++c)
        {
            // Entries lie 8 bytes apart, the number high byte first: channel 0 reads bytes 2 and
            // 3, channel 15 reads 122 and 123, so 124 bytes cover all channels.
            const size_t high = 8 * c + 2;
            if (high + 1 < block.size())
                programs[c] = (block[high] << 8) | block[high + 1];
        }
        return programs;
    }

    bool reportsChannelPrograms (const Bytes& message) noexcept
    {
        using namespace InstrumentSysex::Wire;
        // The same pair that replyRoutes sends to master block 4, the block channelPrograms reads.
        return message.size() >= 11 && message[command] == Cmd::globalData && message[subCommand] == 3;
    }

    //==============================================================================
    std::optional<Bytes> GatherBuffer::start (const uint8_t* data, size_t size)
    {
        bytes.clear();
        for (size_t i = 0; i < size && data != nullptr; ++i)
            if (!isRealTime (data[i]))
                bytes.push_back (data[i]);
        // Counted after filtering, so real-time bytes do not use up the limit and exactly 16384
        // bytes still pass.
        if (bytes.size() > maxSize)
        {
            bytes.clear();
            return std::nullopt;
        }
        return takeIfComplete();
    }

    std::optional<Bytes> GatherBuffer::append (const uint8_t* data, size_t size)
    {
        // An empty buffer means no message is under way, so a stray continuation is ignored.
        if (bytes.empty() || data == nullptr)
            return std::nullopt;

        for (size_t i = 0; i < size; ++i)
        {
            const auto byte = data[i];
            // Has to come before the status test, which would otherwise let a clock byte 0xF8 end
            // the message.
            if (isRealTime (byte))
                continue;
            if (byte >= 0x80 && byte != InstrumentSysex::sysexEnd)
            {
                // Any other status byte ends an unfinished System Exclusive message.
                bytes.clear();
                return std::nullopt;
            }
            if (bytes.size() >= maxSize)
            {
                bytes.clear();
                return std::nullopt;
            }
            bytes.push_back (byte);
            // Bytes of this piece behind the end byte are not looked at.
            if (byte == InstrumentSysex::sysexEnd)
                return takeIfComplete();
        }
        return std::nullopt;
    }

    std::optional<Bytes> GatherBuffer::flush()
    {
        if (bytes.empty())
            return std::nullopt;
        Bytes taken;
        // The swap hands over the storage without a copy and leaves the member empty, so a later
        // append finds nothing under way.
        taken.swap (bytes);
        return taken;
    }

    std::optional<Bytes> GatherBuffer::takeIfComplete()
    {
        // The size test also keeps front and back from being called on an empty vector, as after
        // start with null data. A refusal leaves the buffer as it is, so that append can continue
        // it.
        if (bytes.size() < 2 || bytes.front() != InstrumentSysex::sysexStart ||
            bytes.back() != InstrumentSysex::sysexEnd)
            return std::nullopt;
        return flush();
    }
} // namespace SysexDispatch
