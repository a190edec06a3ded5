#pragma once

#include "Bytes.h"
#include "FactoryContext.h"

#include <array>
#include <cstddef>
#include <vector>

namespace bankgen
{

    class Random;

    // Everything about a zone's structure that decides where its bytes go, and so its length.
    struct ZoneShape
    {
        std::vector<bool> fullEntries; // one per entry: 53 bytes, or 3 (C1 = its size)
        std::vector<bool> fullSlots;   // one per slot: 157 bytes, or 4 (C2 = its size)
        int itemType = 0;              // all eight typed items share it: 0 or 1
        bool arpPattern = false;       // takes the pattern branch of the tail walk
        // The variable blocks between the arpeggiator block and the tail. Simple branch: the bytes
        // skipped by the 16-bit length at w + 55, then three block lengths. Pattern branch: the
        // four single-byte steps, the last at least 4.
        std::array<int, 4> arpSpans{};
        int tailEntries = 2;  // N: level and pan come first
        int level = 100;      // controller 7
        int pan = 64;         // controller 10
        int firstProgram = 1; // entry 0 (always a full entry): its program number
        int firstLevel = 100; // and its level

        std::size_t bytes() const;
    };

    // A zone shape with `entryCount` entries of exactly `zoneBytes` bytes (at least 1,000).
    ZoneShape fitZoneShape (std::size_t zoneBytes, int entryCount, Random& random, const FactoryContext& context);

    // Entry and slot lists with the given numbers of full items, placed at random (entry 0 full).
    std::vector<bool> entryPattern (int count, int full, Random& random);
    std::vector<bool> slotPattern (int count, int full, Random& random);

    // Writes a zone of exactly shape.bytes() bytes.
    void writeZone (RecordWriter zone, const ZoneShape& shape, Random& random, const FactoryContext& context);

} // namespace bankgen
