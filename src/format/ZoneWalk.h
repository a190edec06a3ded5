#pragma once

#include <array>

#include "ZoneLayout.h"

// Where the blocks of one zone record lie, found by walking its variable-length lists.
struct ZoneWalk
{
    int entryCount = 0;
    int slotCursor = 0; // the slot list starts one byte after it
    int slotCount = 0;
    std::array<uint32_t, ZoneLayout::typedItemCount> itemTypes{}; // 0 for an item cut off by the data's end
    int itemsEnd = 0;                                             // w, where the typed items end
    int arpBase = 0;
    int tail = 0;
    int tailEntryCount = 0;
    int end = 0; // where the next zone begins
};

// Walks the zone at the start of view; bytes beyond the view read as 0. Positions are capped
// so that a damaged count cannot overflow them: past the data nothing more is read anyway.
ZoneWalk walkZone (const ByteView& zone) noexcept;

// Moves a first tail controller entry that names controller 1 behind the next two, in place.
// tail is the zone's tail position inside the size bytes at data, at zoneStart. Returns
// whether bytes moved.
bool fixTailControllers (uint8_t* data, int64_t size, int64_t zoneStart, int64_t tail) noexcept;
