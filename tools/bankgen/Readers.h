#pragma once

#include "Bytes.h"

#include <cstddef>
#include <vector>

namespace bankgen
{

    // The program's own readers of factory records, gathered as the checks want them, so that
    // the checks see the bytes as the program will.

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

    // The ids that a named-controller list names, in list order, stepping as the program does.
    std::vector<int> namedIds (const ByteView& list);

    // The byte length of a named-controller list, stepping as the program does.
    int64_t namedListBytes (const ByteView& list);

    // The ids that an FX chain's parameter list (the named-controller list behind its effects)
    // names; none when the chain holds no effect list, or one too short for the program to take.
    std::vector<int> chainParameterIds (const ByteView& chain);

    // Where the zones of a setup lie, found as the setup edit buffer finds them.
    struct ZoneIndex
    {
        std::vector<long long> offsets;
        std::vector<long long> lengths;
    };

    ZoneIndex indexZones (const ByteView& setup);

} // namespace bankgen
