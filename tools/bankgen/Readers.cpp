/*
 * Turns record bytes into positions, lengths and id lists; it reads only and writes nothing back.
 * Named-controller lists are walked entry by entry, each step taking the entry's own text length,
 * and the FX chain reader runs both list walkers over the bytes behind the effects. Zones are
 * found in a similar way, each one starting where the one before it ends.
 */
#include "Readers.h"

#include <algorithm>

#include "format/FxChainRecord.h"
#include "format/ProgramVpt.h"
#include "format/SetupLayout.h"
#include "format/ZoneWalk.h"

namespace bankgen
{

    VptView readVpt (const ByteView& program)
    {
        namespace PL = ProgramLayout;

        VptView view;
        // The parameter table lies directly behind the named-controller list, so the row count is
        // read at start plus listBytes; a wrong list length would misplace it.
        const auto start = ProgramVpt::blockStart (program);
        view.start = (std::size_t) start;
        view.entries = program.read (start, PL::Vpt::entryCount);
        view.listBytes = (std::size_t) ProgramVpt::namedListLength (program);
        view.rows = program.read (start + (long long) view.listBytes, PL::VptTable::rowCount);
        view.tableBytes = (std::size_t) ProgramVpt::tableSize (program);
        return view;
    }

    std::vector<int> namedIds (const ByteView& list)
    {
        namespace PL = ProgramLayout;

        std::vector<int> ids;
        const int count = list.read (0, PL::Vpt::entryCount);
        auto entry = (long long) PL::Vpt::firstEntry;

        // The count comes from the data, so the size test also ends the walk when the bytes run
        // out first.
        for (int i = 0; i < count && entry < (long long) list.size(); ++i)
        {
            ids.push_back (list.read (entry, PL::VptEntry::id));
            entry += PL::VptEntry::fixedSize + list.read (entry, PL::VptEntry::textLength);
        }

        return ids;
    }

    int64_t namedListBytes (const ByteView& list)
    {
        namespace PL = ProgramLayout;

        const int count = list.read (0, PL::Vpt::entryCount);
        auto length = (int64_t) PL::Vpt::firstEntry;
        for (int i = 0; i < count && length <= (int64_t) list.size(); ++i)
            length += PL::VptEntry::fixedSize + list.read (length, PL::VptEntry::textLength);
        return length;
    }

    std::vector<int> chainParameterIds (const ByteView& chain)
    {
        const auto effects = decodeFxChainRecord (chain, (int) chain.size());

        // A listEnd equal to the chain's size means that no byte follows the effects.
        if (!effects.hasList || (std::size_t) effects.listEnd >= chain.size())
            return {};

        const auto start = (std::size_t) effects.listEnd;
        const auto list = chain.part (start, chain.size() - start);
        // A list too short to name anything is not taken: the channel's group keeps what it held.
        if (namedListBytes (list) < ProgramVpt::shortestNamingList)
            return {};
        return namedIds (list);
    }

    ZoneIndex indexZones (const ByteView& setup)
    {
        namespace SL = SetupLayout;

        ZoneIndex index;

        if (setup.getSize() < SL::minimumForZones)
            return index;

        const int zones = std::min (setup.read (0, SL::zoneCount), SL::maxZones);
        long long p = SL::firstZone;

        for (int z = 0; z < zones; ++z)
        {
            // The walk sees the setup from p on, so walk.end counts from the zone's own start and
            // serves both as its length and as the step to the next zone.
            const ZoneWalk walk = walkZone (setup.from (p));
            index.offsets.push_back (p);
            index.lengths.push_back (walk.end);
            p += walk.end;
        }

        return index;
    }

} // namespace bankgen
