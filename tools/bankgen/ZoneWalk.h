#pragma once

#include "Bytes.h"

#include <array>
#include <cstdint>

namespace bankgen
{

    // Positions and lengths of a setup zone record, shared by the zone builder and the walk.
    // Positions count from the zone's first byte; the walk's cursor always points at the last
    // byte already passed, so a block "at p" starts at p + 1.
    namespace ZoneLayout
    {
        constexpr long long entryCountAt = 40; // 32 bits
        constexpr long long entryCursor = 35;  // the entry walk starts at entryCursor + 8
        constexpr long long headBytes = 40;
        constexpr int fullEntryBytes = 53;
        constexpr int shortEntryBytes = 3; // marked by 255 in its byte 2
        constexpr int fullSlotBytes = 157;
        constexpr int shortSlotBytes = 4; // marked by 255 in its byte 3
        constexpr int shortMark = 255;
        constexpr int typedItems = 8;
        constexpr unsigned char listSeparator[] = { 0, 0, 0, 8 };

        // From the position w after the typed items:
        constexpr long long arpBaseOffset = 5;
        constexpr long long patternFlagAt = 46; // 1 selects the pattern branch of the tail walk
        constexpr long long extraFlagAt = 53;   // above 0: the 16 bits at 55 skip further bytes
        constexpr long long extraLengthAt = 55;
        constexpr long long firstBlockAt = 56;
        constexpr long long patternFirstAt = 62;
        constexpr long long minimumArpSpan = 74; // T - w with every variable block empty

        // From the tail position T:
        constexpr long long tailTempoAt = 19;
        constexpr long long tailCountAt = 52;
        constexpr long long tailEntriesAt = 54;
        constexpr long long tailEntryBytes = 4;
        constexpr long long endAfterEntries = 56; // the zone ends at T + 56 + 4 N

        constexpr int levelController = 7;
        constexpr int panController = 10;
        constexpr int rotatedController = 1; // a zone whose first tail entry names it gets reordered

        constexpr int itemBytes (std::uint32_t type)
        {
            constexpr int lengths[] = { 10, 12, 21, 39, 9 };
            return type < 5 ? lengths[type] : 6;
        }
    } // namespace ZoneLayout

    // Where the blocks of one zone lie, found the way the program finds them.
    struct ZoneWalk
    {
        std::uint32_t entryCount = 0; // C1
        long long slotCursor = 0;
        std::uint32_t slotCount = 0; // C2
        std::array<std::uint32_t, ZoneLayout::typedItems> itemTypes{};
        long long itemsEnd = 0; // w
        long long arpBase = 0;  // w + 5
        long long tail = 0;     // T
        int tailEntries = 0;    // N
        long long end = 0;      // where the next zone begins
    };

    // Walks the zone that starts at the first byte of `zone`. Bytes beyond the view read as 0.
    ZoneWalk walkZone (const ByteView& zone);

} // namespace bankgen
