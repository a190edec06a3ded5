#pragma once

#include <cstdint>
#include <vector>

// The worked examples of the 7-bit packing, shared by the format's tests and the model's
// tests of the object data messages that carry them.
namespace Packed7BitExamples
{
    using Bytes = std::vector<uint8_t>;

    inline Bytes counting (int n)
    {
        Bytes bytes;
        for (int i = 0; i < n; ++i)
            bytes.push_back ((uint8_t) i);
        return bytes;
    }

    struct Case
    {
        const char* name;
        Bytes data;
        Bytes septets;
    };

    inline const std::vector<Case>& cases()
    {
        static const std::vector<Case> list = {
            { "two full groups",
              counting (14),
              { 0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03, 0x07, 0x10, 0x24, 0x50, 0x30, 0x01, 0x43, 0x06 } },
            { "a group and a tail of three",
              counting (10),
              { 0x00, 0x02, 0x08, 0x18, 0x40, 0x20, 0x01, 0x03, 0x07, 0x10, 0x24, 0x00 } },
            { "one byte", { 0xFF }, { 0x7F, 0x01 } },
            { "two bytes", { 0x80, 0x81 }, { 0x00, 0x03, 0x02 } },
            { "nothing", {}, {} },
        };
        return list;
    }
} // namespace Packed7BitExamples
