#include "Readers.h"

#include <algorithm>

#include "format/ProgramVpt.h"
#include "format/SetupLayout.h"
#include "format/ZoneWalk.h"

namespace bankgen
{

    VptView readVpt (const ByteView& program)
    {
        namespace PL = ProgramLayout;

        VptView view;
        const auto start = ProgramVpt::blockStart (program);
        view.start = (std::size_t) start;
        view.entries = program.read (start, PL::Vpt::entryCount);
        view.listBytes = (std::size_t) ProgramVpt::namedListLength (program);
        view.rows = program.read (start + (long long) view.listBytes, PL::VptTable::rowCount);
        view.tableBytes = (std::size_t) ProgramVpt::tableSize (program);
        return view;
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
            const ZoneWalk walk = walkZone (setup.from (p));
            index.offsets.push_back (p);
            index.lengths.push_back (walk.end);
            p += walk.end;
        }

        return index;
    }

} // namespace bankgen
