/*
 * Builds the outgoing object-transfer frames and decodes the incoming ones. Both requests go
 * through one frame builder, and parseReply checks the frame head and command before the sub-type
 * at byte 6 picks the reply. Type and object number travel as two 7-bit bytes, offsets and sizes
 * as three, so the writer and reader of these numbers must stay exact inverses. Block payloads are
 * unpacked by Packed7Bit.
 */
#include "ObjectTransferMessage.h"

#include <cstring>
#include <initializer_list>
#include <utility>

#include "Packed7Bit.h"

namespace
{
    constexpr uint8_t frameHead[] = { 0xF0, 0x07, 0x46, 0x03 };

    // Numbers of 14 and 21 bits travel as 7-bit bytes, lowest first.
    void put7BitNumber (std::vector<uint8_t>& out, int value, int byteCount)
    {
        // 138 goes out as 0A 01. Bits above 7 * byteCount are dropped without an error, so 16384
        // in two bytes becomes 00 00.
        for (int i = 0; i < byteCount; ++i)
            out.push_back ((uint8_t) ((value >> (7 * i)) & 0x7F));
    }

    int read7BitNumber (const uint8_t* bytes, int byteCount)
    {
        // Starts at the last, most significant byte: 0A 01 gives (1 << 7) | 10 = 138. The caller
        // must have checked that byteCount bytes exist.
        int value = 0;
        for (int i = byteCount; --i >= 0;)
            value = (value << 7) | (bytes[i] & 0x7F);
        return value;
    }

    std::vector<uint8_t> request (uint8_t deviceId, uint8_t subType, int type, int number,
                                  std::initializer_list<int> tail)
    {
        std::vector<uint8_t> out (std::begin (frameHead), std::end (frameHead));
        // The mask keeps the id a data byte; a set top bit would break the message.
        out.push_back ((uint8_t) (deviceId & 0x7F));
        out.push_back (ObjectTransferMessage::command);
        out.push_back (subType);
        out.push_back (0);
        put7BitNumber (out, type, 2);
        put7BitNumber (out, number, 2);
        // Offset and size take three bytes each: 2048 becomes 00 10 00.
        for (const int value : tail)
            put7BitNumber (out, value, 3);
        out.push_back (0xF7);
        return out;
    }
} // namespace

namespace ObjectTransferMessage
{
    std::vector<uint8_t> objectRequest (uint8_t deviceId, int type, int number)
    {
        return request (deviceId, 0x20, type, number, {});
    }

    std::vector<uint8_t> chunkRead (uint8_t deviceId, int type, int number, int offset, int size)
    {
        return request (deviceId, 0x00, type, number, { offset, size });
    }

    std::optional<Reply> parseReply (const void* wireBytes, size_t size)
    {
        const auto* b = static_cast<const uint8_t*> (wireBytes);
        // Eight bytes cover the reads of b[5], b[6] and the status code in b[7], which need no
        // further check.
        if (b == nullptr || size < 8 || std::memcmp (b, frameHead, sizeof (frameHead)) != 0)
            return std::nullopt;
        if (b[5] != command && b[5] != commandDuringTransfer)
            return std::nullopt;

        switch (b[6])
        {
            case 5:
            {
                // The size field ends at byte 14, so 15 bytes are the minimum; the name may be cut
                // short or absent.
                if (size < 15)
                    return std::nullopt;
                ObjectInfo info{
                    read7BitNumber (b + 8, 2), read7BitNumber (b + 10, 2), read7BitNumber (b + 12, 3), {}, {}
                };
                for (size_t i = 16; i < 36 && i < size; ++i)
                    info.name += (b[i] >= 20 && b[i] <= 127) ? (char) b[i] : ' ';
                // Padding comes before the copy into prefix, so both hold exactly 20 bytes even
                // for a short reply.
                info.name.resize (20, ' ');
                info.prefix.assign (info.name.begin(), info.name.end());
                return info;
            }

            case 1:
            {
                // 18 bytes of head, two unread bytes and F7 make 21; a smaller size would wrap the
                // unsigned subtraction below.
                if (size < 21)
                    return std::nullopt;
                DataBlock block{ read7BitNumber (b + 8, 2),
                                 read7BitNumber (b + 10, 2),
                                 read7BitNumber (b + 12, 3),
                                 read7BitNumber (b + 15, 3),
                                 {} };
                // The payload runs from byte 18 up to the two unread bytes before F7; a closing
                // F7 inside that run is not payload.
                auto septets = size - 21;
                if (septets > 0 && b[18 + septets - 1] == 0xF7)
                    --septets;
                // A 37-byte reply has 16 septets here, which unpack to 14 bytes.
                block.data = Packed7Bit::unpack (b + 18, septets);
                return block;
            }

            case 3: return Status{ b[7] };

            case 2: return ListReset{};

            default: return std::nullopt;
        }
    }

    std::string nackText (int code)
    {
        static const std::pair<int, const char*> texts[] = {
            { 2, "Nack_bad_checksum" },        { 4, "Nack_object_not_found" },  { 6, "Nack_object_not_prepared" },
            { 7, "Nack_size_or_offset_bad" },  { 8, "Nack_no_mem_to_process" }, { 9, "Nack_object_being_edited" },
            { 10, "Nack_mismatched_type_id" },
        };
        // Code 3 has no row, so it yields the empty string like other unlisted codes.
        for (const auto& [nack, text] : texts)
            if (nack == code)
                return text;
        return {};
    }
} // namespace ObjectTransferMessage
