#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// The messages of an object transfer: requests the program sends, and the replies the
// instrument gives (object info, data blocks, status). Bytes in, bytes or a parsed reply out.
namespace ObjectTransferMessage
{
    constexpr uint8_t command = 0x5A;
    constexpr uint8_t commandDuringTransfer = 0x5B;
    constexpr int chunkSize = 2048;

    // Object request: F0 07 46 03 dev 5A 20 00 type(2) number(2) F7.
    std::vector<uint8_t> objectRequest (uint8_t deviceId, int type, int number);

    // Chunk read: F0 07 46 03 dev 5A 00 00 type(2) number(2) offset(3) size(3) F7.
    std::vector<uint8_t> chunkRead (uint8_t deviceId, int type, int number, int offset, int size);

    struct ObjectInfo
    {
        int type, number, size;
        std::string name;            // 20 characters, blanks for bytes outside 20..127
        std::vector<uint8_t> prefix; // the name's 20 bytes, put in front of the stored record
    };

    struct DataBlock
    {
        int type, number, offset, blockSize;
        std::vector<uint8_t> data; // the payload, unpacked from its 7-bit groups
    };

    struct Status
    {
        int code; // 3 = the object does not exist; anything else a refusal
    };

    struct ListReset
    {
    };

    using Reply = std::variant<ObjectInfo, DataBlock, Status, ListReset>;

    // A reply from its wire bytes (F0 .. F7). Nothing for another message, an unknown
    // sub-type, or a reply too short for the fields its sub-type reads.
    std::optional<Reply> parseReply (const void* wireBytes, size_t size);

    // The text shown for a refusal, empty for codes without one.
    std::string nackText (int code);

    // Shown when a status 3 arrives while no request is active.
    constexpr const char* badTypeOrIdText = "Nack_bad_type_or_id";
} // namespace ObjectTransferMessage
