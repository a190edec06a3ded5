#pragma once

#include "Bytes.h"

#include <cstddef>
#include <vector>

namespace bankgen
{

    // The program's own way of reading factory records, written from the record layouts
    // independently of the builders, so that the checks see the bytes as the program will.

    // A program's virtual parameter table block.
    struct VptView
    {
        std::size_t start = 0;      // S
        int entries = 0;            // C, the count's low byte
        std::size_t listBytes = 0;  // E
        int rows = 0;               // N
        std::size_t tableBytes = 0; // 4 + 4 N
    };

    VptView readVpt (const ByteView& program);

    struct DecodedEffect
    {
        std::size_t start;
        int presetId;
        std::size_t length;
    };

    // An FX chain's effect list.
    struct DecodedChain
    {
        int markerStep = -1; // i, or -1 when the chain has no list marker
        int count = 0;       // E as a signed byte
        std::vector<DecodedEffect> effects;
        std::size_t listEnd = 0;
    };

    DecodedChain decodeChain (const ByteView& chain);

    // Where the zones of a setup lie, found as the setup edit buffer finds them.
    struct ZoneIndex
    {
        std::vector<long long> offsets;
        std::vector<long long> lengths;
    };

    ZoneIndex indexZones (const ByteView& setup);

} // namespace bankgen
