#include "ContentChecks.h"

#include "FxChainBuilder.h"
#include "FxPresetCodes.h"
#include "ProgramLayout.h"
#include "Readers.h"
#include "SetupBuilder.h"
#include "ZoneWalk.h"

#include <set>
#include <string>

namespace bankgen
{

    namespace PL = ProgramLayout;
    namespace ZL = ZoneLayout;
    namespace SL = SetupLayout;

    namespace
    {
        std::string where (int type, int id)
        {
            return "type " + std::to_string (type) + " id " + std::to_string (id) + ": ";
        }

        struct ProgramCoverage
        {
            std::set<int> categories;
            std::set<int> layerCounts;
            int organs = 0;
        };

        // Returns an empty text when the program is well formed, else what is wrong with it.
        std::string programProblem (const ByteView& program)
        {
            if (!program.holds ((long long) PL::marker, "Qor"))
                return "no Qor marker";

            for (std::size_t i = 0; i < sizeof (PL::headerBytes); ++i)
                if (program.u8 ((long long) (PL::header + i)) != PL::headerBytes[i])
                    return "header bytes 23 to 29 differ";

            const int category = program.s8 ((long long) PL::category);
            const int layers = program.s8 ((long long) PL::layerCount);

            if (category < 1 || category > PL::categories)
                return "category " + std::to_string (category);

            if (layers < 1 || layers > PL::maxLayers)
                return "layer count " + std::to_string (layers);

            if (program.u8 ((long long) PL::organMark) == PL::organMarkCharacter && category != 4)
                return "organ mark on a program outside the organ category";

            for (int i = 0; i < layers; ++i)
            {
                const auto trailer = (long long) (PL::firstLayer + PL::layerBytes * (std::size_t) (i + 1) - 8);

                if (!program.holds (trailer, PL::layerTrailer))
                    return "layer " + std::to_string (i) + " does not end with its trailer";
            }

            if (layers != PL::maxLayers && program.u8 ((long long) PL::vptStart (layers) - 1) != 0)
                return "no zero byte after the layers";

            const VptView vpt = readVpt (program);
            const auto s = (long long) vpt.start;

            if (vpt.start != PL::vptStart (layers) || program.u16 (s) != PL::controllerListHead ||
                program.u16 (s + 2) > PL::maxNamedControllers)
                return "named-controller list head";

            long long entry = s + 4;

            for (int i = 0; i < vpt.entries; ++i)
            {
                if (program.u16 (entry) != 0 || program.u16 (entry + 6) > PL::maxControllerText)
                    return "named-controller entry " + std::to_string (i);

                entry += 8 + program.u16 (entry + 6);
            }

            const auto table = s + (long long) vpt.listBytes;

            if (entry != table || program.u16 (table) != PL::parameterTableHead || vpt.rows > PL::maxParameterRows)
                return "parameter table head";

            for (int row = 0; row < vpt.rows; ++row)
            {
                const int destination = program.s8 (table + 4 + 4 * row);

                if (destination < 0 || destination > PL::maxDestination)
                    return "parameter row " + std::to_string (row) + " destination";
            }

            if ((std::size_t) table + vpt.tableBytes > program.size())
                return "parameter table runs past the record";

            return {};
        }

        void checkPrograms (const ParsedImage& parsed, CheckReport& report)
        {
            ProgramCoverage coverage;

            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                const auto program = parsed.record (slot);
                const std::string problem = programProblem (program);

                if (!problem.empty())
                {
                    report.fail (where (138, slot.id) + problem);
                    continue;
                }

                coverage.categories.insert (program.s8 ((long long) PL::category));
                coverage.layerCounts.insert (program.s8 ((long long) PL::layerCount));
                coverage.organs += program.u8 ((long long) PL::organMark) == PL::organMarkCharacter ? 1 : 0;
            }

            if ((int) coverage.categories.size() != PL::categories)
                report.fail ("programs: not every category from 1 to 11 is used");

            if ((int) coverage.layerCounts.size() != PL::maxLayers)
                report.fail ("programs: not every layer count from 1 to 32 is used (" +
                             std::to_string (coverage.layerCounts.size()) + " are)");

            if (coverage.organs == 0)
                report.fail ("programs: no organ-mode program");
        }

        std::string zoneProblem (const ByteView& setup, long long offset, long long length, std::uint32_t entryCount)
        {
            const auto zone = setup.part ((std::size_t) offset, (std::size_t) length);
            const ZoneWalk walk = walkZone (zone);

            if (length < (long long) SL::minimumZoneBytes)
                return "zone shorter than the program indexes";

            if (walk.end != length)
                return "the walk over the zone's own bytes ends elsewhere";

            if (walk.entryCount != entryCount || (walk.slotCount != 30 && walk.slotCount != 46))
                return "entry or slot count";

            const long long separator = walk.slotCursor - 8 + 1;

            for (std::size_t i = 0; i < sizeof (ZL::listSeparator); ++i)
                if (zone.u8 (separator + (long long) i) != ZL::listSeparator[i])
                    return "bytes between entries and slots";

            for (const auto type : walk.itemTypes)
                if (type != walk.itemTypes[0] || type > 1)
                    return "typed items not all of type 0 or all of type 1";

            const long long firstEntry = walk.tail + ZL::tailEntriesAt;

            if (walk.tailEntries < 2 || zone.u8 (firstEntry + 1) != ZL::levelController ||
                zone.u8 (firstEntry + 5) != ZL::panController)
                return "tail entries do not open with level and pan";

            return {};
        }

        void checkSetups (const ParsedImage& parsed, CheckReport& report)
        {
            int shortEntrySetups = 0;

            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                const auto setup = parsed.record (slot);

                if (!setup.holds ((long long) SL::marker, "Qor") ||
                    setup.u8 ((long long) SL::zoneCount) != SL::zonesPerSetup)
                {
                    report.fail (where (155, slot.id) + "marker or zone count");
                    continue;
                }

                for (int k = 0; k < 32; ++k)
                {
                    const int value = setup.s16 (102 + 2 * k);

                    if (value != -1 && (value < 1 || value > 127))
                        report.fail (where (155, slot.id) + "common assignment " + std::to_string (k) + " holds " +
                                     std::to_string (value));
                }

                const ZoneIndex index = indexZones (setup);

                if ((int) index.offsets.size() != SL::zonesPerSetup)
                {
                    report.fail (where (155, slot.id) + "zones cannot be indexed");
                    continue;
                }

                const std::uint32_t entryCount =
                    walkZone (setup.part (SL::firstZone, setup.size() - SL::firstZone)).entryCount;
                shortEntrySetups += entryCount == (std::uint32_t) SL::shortEntryCount ? 1 : 0;

                if (entryCount != (std::uint32_t) SL::standardEntryCount &&
                    entryCount != (std::uint32_t) SL::shortEntryCount)
                    report.fail (where (155, slot.id) + "zone entry count " + std::to_string (entryCount));

                for (std::size_t z = 0; z < index.offsets.size(); ++z)
                {
                    const std::string problem = zoneProblem (setup, index.offsets[z], index.lengths[z], entryCount);

                    if (!problem.empty())
                        report.fail (where (155, slot.id) + "zone " + std::to_string (z) + ": " + problem);
                }

                if (index.offsets.back() + index.lengths.back() > (long long) setup.size())
                    report.fail (where (155, slot.id) + "zones run past the record");
            }

            if (shortEntrySetups != 1)
                report.fail ("setups: " + std::to_string (shortEntrySetups) +
                             " setups with 25-entry zones instead of one");
        }

        void checkFxChains (const ParsedImage& parsed, CheckReport& report)
        {
            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                const auto chain = parsed.record (slot);
                const DecodedChain decoded = decodeChain (chain);

                if (decoded.count < 1 || decoded.count > FxChainLayout::maxEffects ||
                    decoded.markerStep != 10 + 4 * (decoded.count - 1))
                {
                    report.fail (where (156, slot.id) + "list marker or effect count");
                    continue;
                }

                for (const auto& effect : decoded.effects)
                    if (effect.presetId > maxPresetId || effectCode (effect.presetId).empty())
                        report.fail (where (156, slot.id) + "FX preset id " + std::to_string (effect.presetId) +
                                     " has no effect");

                if (decoded.listEnd > chain.size())
                    report.fail (where (156, slot.id) + "effect list runs past the record");
            }
        }

        // The browsers list these banks by the byte 50 bytes into each record, which for short
        // records lies in the tags behind it. The factory velocity patterns fill no category 1 to 20.
        void checkVelocityCategories (const ParsedImage& parsed, CheckReport& report)
        {
            const auto image = parsed.whole();

            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                const int category = image.s8 ((long long) slot.offset + 50);

                if (category >= 1 && category <= 20)
                    report.fail (where (164, slot.id) + "velocity pattern lists under category " +
                                 std::to_string (category));
            }
        }
    } // namespace

    void checkRecordContents (const ParsedImage& parsed, CheckReport& report)
    {
        switch (parsed.layout().typeCode)
        {
            case 138: checkPrograms (parsed, report); break;
            case 155: checkSetups (parsed, report); break;
            case 156: checkFxChains (parsed, report); break;
            case 164: checkVelocityCategories (parsed, report); break;
            default: break;
        }
    }

} // namespace bankgen
