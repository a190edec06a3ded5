#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "format/Packed7Bit.h"

// Small helpers of the byte format tests: hex texts of byte runs, for messages that read like
// the bytes on the wire.
namespace FormatTestBytes
{
    using Bytes = std::vector<uint8_t>;

    inline std::string hexOf (const Bytes& bytes)
    {
        static const char digits[] = "0123456789ABCDEF";
        std::string text;
        for (const auto b : bytes)
        {
            text += digits[b >> 4];
            text += digits[b & 0x0F];
        }
        return text;
    }

    // One of the instrument's data messages, device 0, with data packed into its 7-bit groups.
    inline Bytes instrumentDataMessage (int command, int channel, int subCommand, int index, const Bytes& data)
    {
        Bytes message{ 0xF0,
                       0x07,
                       0x46,
                       0x03,
                       0x00,
                       (uint8_t) command,
                       0x00,
                       0x00,
                       (uint8_t) channel,
                       (uint8_t) subCommand,
                       (uint8_t) index,
                       0x01 };
        const auto packed = Packed7Bit::pack (data.data(), data.size());
        message.insert (message.end(), packed.begin(), packed.end());
        message.push_back (0xF7);
        return message;
    }

    inline std::string withoutBlanks (std::string text)
    {
        text.erase (std::remove (text.begin(), text.end(), ' '), text.end());
        return text;
    }
} // namespace FormatTestBytes
