/*
 * Finds the blocks of a zone by moving one cursor from the entries through the slots and typed
 * items to the tail. Each stage starts where the one before it stopped, so their order is fixed.
 * Broken or short data gives positions past the view, not an error, so the end has to be compared
 * with the zone's size.
 */
#include "ZoneWalk.h"

namespace bankgen
{

    namespace ZL = ZoneLayout;

    namespace
    {
        // A count read from broken data can be huge; once the cursor has left the data every
        // further step only adds a constant, so stopping there changes no verdict.
        bool leftData (const ByteView& zone, long long p) { return p > (long long) zone.size(); }

        long long walkEntries (const ByteView& zone, std::uint32_t count)
        {
            long long p = ZL::entryCursor + 8;

            // The cursor sits one byte before the entry, so p + 3 is the entry's byte 2.
            for (std::uint32_t i = 0; i < count && !leftData (zone, p); ++i)
                p += zone.u8 (p + 3) == ZL::shortMark ? ZL::shortEntryBytes : ZL::fullEntryBytes;

            return p;
        }

        long long walkSlots (const ByteView& zone, long long p, std::uint32_t count)
        {
            for (std::uint32_t i = 0; i < count && !leftData (zone, p); ++i)
                p += zone.u8 (p + 4) == ZL::shortMark ? ZL::shortSlotBytes : ZL::fullSlotBytes;

            return p;
        }

        long long tailPosition (const ByteView& zone, long long w)
        {
            // With every block empty both branches cover 74 bytes: 62 + 6 + 4 + 2 here, 56 + 3 * 6
            // below.
            if (zone.u8 (w + ZL::patternFlagAt) == 1)
            {
                const long long p1 = w + ZL::patternFirstAt + zone.u8 (w + ZL::firstBlockAt);
                const long long p2 = p1 + 6 + zone.u8 (p1);
                const long long p3 = p2 + 4 + zone.u8 (p2);
                return p3 + 2 + zone.u8 (p3 + 6);
            }

            long long x = w + ZL::firstBlockAt;

            if (zone.s8 (w + ZL::extraFlagAt) > 0)
                x += zone.u16 (w + ZL::extraLengthAt);

            for (int block = 0; block < 3; ++block)
            {
                const int length = zone.u16 (x + 5);
                // The flag is read signed, so 128 to 255 count as off and leave the bare 6 bytes;
                // flag 1 with length 10 moves 16.
                x += zone.s8 (x + 3) > 0 && length != 0 ? 6 + length : 6;
            }

            return x;
        }
    } // namespace

    ZoneWalk walkZone (const ByteView& zone)
    {
        ZoneWalk walk;
        walk.entryCount = zone.size() >= 44 ? zone.u32 (ZL::entryCountAt) : 0;

        long long p = walkEntries (zone, walk.entryCount);

        // The separator takes p + 1 to p + 4; the count is read only when all of p + 5 to p + 8
        // lies in the view.
        walk.slotCount = (long long) zone.size() >= p + 9 ? zone.u32 (p + 5) : 0;
        walk.slotCursor = p + 8;
        p = walkSlots (zone, p + 8, walk.slotCount);

        for (auto& type : walk.itemTypes)
        {
            if ((long long) zone.size() >= p + 7)
            {
                type = zone.u32 (p + 3);
                p += ZL::itemBytes (type);
            }
            else
            {
                type = 0;
                p += 10;
            }
        }

        walk.itemsEnd = p;
        walk.arpBase = p + ZL::arpBaseOffset;
        walk.tail = tailPosition (zone, p);
        walk.tailEntries = zone.u16 (walk.tail + ZL::tailCountAt);
        // The entries start at T + 54 and two closing bytes follow them, so N = 2 ends the zone at
        // T + 64.
        walk.end = walk.tail + ZL::endAfterEntries + ZL::tailEntryBytes * walk.tailEntries;
        return walk;
    }

} // namespace bankgen
