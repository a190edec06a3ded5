#pragma once

#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

// Zone and setup records built to order for the zone and setup tests, with the positions the
// walk is expected to find. Positions count from the zone's first byte.
namespace ZoneTestData
{
    struct ZoneRecipe
    {
        std::vector<bool> shortEntries = std::vector<bool> (28, false);
        std::vector<bool> shortSlots = std::vector<bool> (30, false);
        std::vector<uint32_t> itemTypes = std::vector<uint32_t> (8, 0);
        bool patternArp = false;
        std::vector<std::pair<int, int>> tailControllers = { { 7, 100 }, { 10, 64 }, { 11, 127 } };
    };

    struct BuiltZone
    {
        std::vector<uint8_t> bytes;
        std::vector<int> entryStarts, slotStarts;
        int slotCursor = 0;
        int typedEnd = 0; // w: the last byte of the typed items
        int tail = 0;
    };

    inline void put32 (std::vector<uint8_t>& b, uint32_t v)
    {
        for (int shift = 24; shift >= 0; shift -= 8)
            b.push_back ((uint8_t) (v >> shift));
    }

    inline int itemLength (uint32_t type)
    {
        const int lengths[] = { 10, 12, 21, 39, 9 };
        return type < 5 ? lengths[type] : 6;
    }

    inline BuiltZone buildZone (const ZoneRecipe& recipe)
    {
        BuiltZone z;
        auto& b = z.bytes;
        b.assign (40, 0x05);
        put32 (b, (uint32_t) recipe.shortEntries.size());
        for (const bool isShort : recipe.shortEntries)
        {
            z.entryStarts.push_back ((int) b.size());
            const size_t length = isShort ? 3 : 53;
            const size_t start = b.size();
            b.resize (start + length, 0x03);
            b[start + 2] = isShort ? 255 : 0x02;
        }
        b.insert (b.end(), { 0, 0, 0, 8 });
        put32 (b, (uint32_t) recipe.shortSlots.size());
        z.slotCursor = (int) b.size() - 1;
        for (const bool isShort : recipe.shortSlots)
        {
            z.slotStarts.push_back ((int) b.size());
            const size_t start = b.size();
            b.resize (start + (isShort ? 4 : 157), 0x04);
            b[start + 3] = isShort ? 255 : 0x01;
        }
        for (const auto type : recipe.itemTypes)
        {
            const size_t start = b.size();
            b.resize (start + (size_t) itemLength (type), 0);
            b[start + 2] = (uint8_t) (type >> 24);
            b[start + 3] = (uint8_t) (type >> 16);
            b[start + 4] = (uint8_t) (type >> 8);
            b[start + 5] = (uint8_t) type;
        }
        z.typedEnd = (int) b.size() - 1;
        const int w = z.typedEnd;

        // The arpeggiator and its variable blocks run to the tail position.
        if (recipe.patternArp)
        {
            z.tail = w + 88; // a = 3, then blocks of 2, 5 and 4 further bytes
            b.resize ((size_t) z.tail + 1, 0);
            b[(size_t) w + 46] = 1;
            b[(size_t) w + 56] = 3;
            b[(size_t) w + 65] = 2;
            b[(size_t) w + 73] = 5;
            b[(size_t) w + 88] = 4;
        }
        else
        {
            z.tail = w + 56 + 18; // three empty blocks of 6 bytes
            b.resize ((size_t) z.tail + 1, 0);
        }

        b.resize (b.size() + 51, 0x06); // tail fields T + 1 .. T + 51
        b.push_back ((uint8_t) (recipe.tailControllers.size() >> 8));
        b.push_back ((uint8_t) recipe.tailControllers.size());
        for (const auto& [controller, value] : recipe.tailControllers)
            b.insert (b.end(), { 0, (uint8_t) controller, (uint8_t) value, 0 });
        b.insert (b.end(), { 0, 0 });
        return z;
    }

    // A setup with the given zones after a 462-byte common part and some further data.
    inline std::vector<uint8_t> buildSetup (const std::vector<BuiltZone>& zones, int zoneCountByte = -1)
    {
        std::vector<uint8_t> b (462, 0);
        std::memcpy (b.data(), "Test Setup          Qor", 23);
        b[67] = (uint8_t) (zoneCountByte >= 0 ? zoneCountByte : (int) zones.size());
        for (const auto& z : zones)
            b.insert (b.end(), z.bytes.begin(), z.bytes.end());
        b.insert (b.end(), 64, 0x0F);
        return b;
    }
} // namespace ZoneTestData
