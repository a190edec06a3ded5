/*
 * Finds the blocks of a zone record by walking its lists in stored order, since each start depends
 * on the lengths before it. walkZone passes the entries, slots and typed items, then tailPosition
 * works out the tail from their end. fixTailControllers needs that tail position to reorder
 * entries in the raw bytes.
 */
#include "ZoneWalk.h"

#include <algorithm>

namespace ZL = ZoneLayout;

namespace
{
    // The walk adds in 64 bits, as a damaged count times 157 can exceed an int; this cap fits an
    // int with room for adding offsets.
    constexpr int64_t positionCap = (int64_t) 1 << 30;

    int capped (int64_t position) noexcept { return (int) std::clamp<int64_t> (position, 0, positionCap); }

    // Advances past count items whose length depends on one mark byte; once the walk has left
    // the data every remaining item takes its full length, so no loop runs past the data.
    int64_t skipItems (const ByteView& zone, int64_t p, int count, int markByte, int shortSize, int fullSize) noexcept
    {
        for (int i = 0; i < count; ++i)
        {
            // Jumps over the rest in one step: three full entries left add 159.
            if (p + markByte + 1 >= zone.getSize())
                return p + (int64_t) fullSize * (count - i);
            // The cursor stands one byte before the item, hence the + 1: from cursor 43 the first
            // entry starts at 44 and its mark is byte 46.
            p += zone.byte (p + markByte + 1) == ZL::shortMark ? shortSize : fullSize;
        }
        return p;
    }

    int64_t tailPosition (const ByteView& zone, int64_t w) noexcept
    {
        // With this mark, three blocks follow in a chain, where each length byte is found from the
        // end of the block before.
        if (zone.read (w, ZL::arpPatternMark) == 1)
        {
            const auto p1 = w + ZL::patternBlocks + zone.read (w, ZL::patternLength);
            const auto p2 = p1 + 6 + zone.byte (p1);
            const auto p3 = p2 + 4 + zone.byte (p2);
            return p3 + 2 + zone.byte (p3 + 6);
        }

        auto x = w + ZL::variableBlocks;
        if (zone.read (w, ZL::extraBlockFlag) > 0)
            x += zone.read (w, ZL::extraBlockLength);

        for (int i = 0; i < ZL::variableBlockCount; ++i)
        {
            const int n = zone.read (x, ZL::variableBlockLength);
            // An unset flag or zero length still leaves the 6-byte head; a set flag with length 10
            // advances 16.
            x += ZL::variableBlockHead + (zone.read (x, ZL::variableBlockFlag) > 0 && n != 0 ? n : 0);
        }
        return x;
    }
} // namespace

ZoneWalk walkZone (const ByteView& zone) noexcept
{
    ZoneWalk walk;

    walk.entryCount = zone.readInside (0, ZL::entryCount);
    int64_t p = ZL::entryCursor + 8;
    p = skipItems (zone, p, walk.entryCount, ZL::entryMarkByte, ZL::shortEntrySize, ZL::fullEntrySize);

    walk.slotCount = zone.readInside (p, ZL::slotCount);
    p += ZL::slotCursorStep;
    walk.slotCursor = capped (p);
    p = skipItems (zone, p, walk.slotCount, ZL::slotMarkByte, ZL::shortSlotSize, ZL::fullSlotSize);

    for (auto& type : walk.itemTypes)
    {
        if (!zone.contains (p, ZL::itemType.offset + ZL::itemType.size))
        {
            // Matches the 10-byte step of a real type 0 item.
            type = 0;
            p += ZL::itemLengthWhenCut;
            continue;
        }
        type = (uint32_t) zone.read (p, ZL::itemType);
        p += ZL::itemLength (type);
    }

    const auto w = p;
    walk.itemsEnd = capped (w);
    walk.arpBase = capped (w + ZL::arpBaseStep);

    const auto tail = tailPosition (zone, w);
    walk.tail = capped (tail);
    walk.tailEntryCount = zone.read (tail, ZL::tailEntryCount);
    walk.end = capped (tail + ZL::tailEndExtra + (int64_t) ZL::tailEntrySize * walk.tailEntryCount);
    return walk;
}

bool fixTailControllers (uint8_t* data, int64_t size, int64_t zoneStart, int64_t tail) noexcept
{
    const auto first = zoneStart + tail + ZL::tailEntries;
    constexpr int span = ZL::tailEntrySize * ZL::fixedControllerEntries;
    const ByteView view (data, size);
    if (view.read (first, ZL::tailEntryController) != ZL::misplacedController || !view.contains (first, span))
        return false;

    auto* bytes = data + first;
    // Rotates 12 bytes left by 4, so controllers 1, 7, 10 become 7, 10, 1.
    std::rotate (bytes, bytes + ZL::tailEntrySize, bytes + span);
    return true;
}
