#include "Readers.h"

#include "ZoneWalk.h"

#include <algorithm>

namespace bankgen
{

    VptView readVpt (const ByteView& program)
    {
        VptView view;
        // A negative count would place the block before the layers; the layer check refuses
        // such programs, so here it simply counts as no layers.
        const int layers = program.size() >= 61 ? std::max (0, program.s8 (60)) : 0;
        view.start = layers == 32 ? 10425 : 250 + 318 * (std::size_t) layers;

        view.entries = program.u8 ((long long) view.start + 3);

        long long p = 3;

        for (int i = 0; i < view.entries; ++i)
            p = p + 8 + program.u8 ((long long) view.start + p + 8);

        view.listBytes = view.entries == 0 ? 4 : (std::size_t) (p + 1);

        const auto table = (long long) (view.start + view.listBytes);
        view.rows = program.u16 (table + 2);
        view.tableBytes = 4 + 4 * (std::size_t) view.rows;
        return view;
    }

    DecodedChain decodeChain (const ByteView& chain)
    {
        DecodedChain decoded;

        if (chain.size() < 21)
            return decoded;

        for (int i = 0; i < 40 && decoded.markerStep < 0; ++i)
            if (chain.u8 (18 + i) == 0 && chain.u8 (19 + i) == 0 && chain.u8 (20 + i) == 20)
                decoded.markerStep = i;

        if (decoded.markerStep < 0)
            return decoded;

        decoded.count = chain.s8 (369 + decoded.markerStep);
        std::size_t p = 370 + (std::size_t) decoded.markerStep;

        for (int j = 0; j < decoded.count; ++j)
        {
            const std::size_t length = 8 + 2 * (std::size_t) chain.u16 ((long long) p + 6);
            decoded.effects.push_back ({ p, chain.u16 ((long long) p), length });
            p += length;
        }

        decoded.listEnd = p;
        return decoded;
    }

    ZoneIndex indexZones (const ByteView& setup)
    {
        ZoneIndex index;

        if (setup.size() < 1000)
            return index;

        const int zones = setup.u8 (67);
        long long p = 462;

        for (int z = 0; z < zones; ++z)
        {
            const auto from = (std::size_t) std::min<long long> (p, (long long) setup.size());
            const ZoneWalk walk = walkZone (setup.part (from, setup.size() - from));
            index.offsets.push_back (p);
            index.lengths.push_back (walk.end);
            p += walk.end;
        }

        return index;
    }

} // namespace bankgen
