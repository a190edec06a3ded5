/*
 * Holds the decoded records of a bank image against layout rules and reports departures to a
 * CheckReport. checkRecordContents picks one checker by the image's type code; each checker walks
 * the slots, passes over empty ones and reads the rest. Programs and setups also feed tallies
 * across records, which are judged after the loop. checkParameterNames stands apart because it
 * needs two images at once: it follows the chain numbers in a program to records of the chain
 * image. A failure does not stop the walk, so one run can show problems from many records.
 */
#include "ContentChecks.h"

#include "BankImageAssembler.h"
#include "FxChainBuilder.h"
#include "Readers.h"
#include "SetupBuilder.h"

#include "format/FxChainRecord.h"
#include "format/FxEffectCodes.h"
#include "format/ProgramLayout.h"
#include "format/ProgramVpt.h"
#include "format/SetupCommonFields.h"
#include "format/ZoneWalk.h"

#include <algorithm>
#include <optional>
#include <set>
#include <utility>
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

        // Tallies what the well-formed programs of one image use. The sets keep distinct values,
        // so their sizes can be compared with the number of permitted values.
        struct ProgramCoverage
        {
            std::set<int> categories;
            std::set<int> layerCounts;
            int organs = 0;
        };

        // Returns an empty text when the program is well formed, else what is wrong with it.
        std::string programProblem (const ByteView& program)
        {
            // The tests run from the header towards the end of the record and the first failure is
            // returned, because later positions depend on values checked earlier.
            if (!program.holds (PL::marker.offset, PL::markerText))
                return "no Qor marker";

            for (std::size_t i = 0; i < sizeof (PL::headerBytes); ++i)
                if (program.u8 (PL::header.offset + (long long) i) != PL::headerBytes[i])
                    return "header bytes 23 to 29 differ";

            const int category = program.read (0, PL::category);
            const int layers = program.read (0, PL::layerCount);

            if (category < 1 || category > PL::categoryCount)
                return "category " + std::to_string (category);

            // The layer count must be in range before it is used: it sets how many trailers are
            // read and where the named-controller list has to start.
            if (layers < 1 || layers > PL::maxLayers)
                return "layer count " + std::to_string (layers);

            if (program.read (0, PL::organMark) == PL::organMarkCharacter && category != 4)
                return "organ mark on a program outside the organ category";

            for (int i = 0; i < layers; ++i)
            {
                // Layers follow each other at layerSize steps from firstLayer, so the trailer of
                // layer i is found without reading the layers before it.
                const auto trailer = (long long) PL::firstLayer + PL::layerSize * i + PL::layerTag.offset;

                if (!program.holds (trailer, PL::layerTagText))
                    return "layer " + std::to_string (i) + " does not end with its trailer";
            }

            // The list start moves with the layer count, and the byte just before it must be zero.
            // A program with maxLayers layers is exempt from this.
            if (layers != PL::maxLayers && program.u8 (PL::vptStart (layers) - 1) != 0)
                return "no zero byte after the layers";

            const VptView vpt = readVpt (program);
            const auto s = (long long) vpt.start;

            // Two ways of finding the list must agree: the start that readVpt reports and the one
            // computed from the layer count. For program 1, with 20 layers, the worked example
            // expects 6610.
            if (vpt.start != (std::size_t) PL::vptStart (layers) ||
                program.read (s, PL::Vpt::headWord) != PL::Vpt::headValue ||
                program.read (s, PL::Vpt::entryCountWord) > PL::Vpt::maxEntries)
                return "named-controller list head";

            // Entries vary in length, so the cursor has to step through them one by one. Each text
            // length is checked before it is added to the cursor.
            long long entry = s + PL::Vpt::firstEntry;

            for (int i = 0; i < vpt.entries; ++i)
            {
                const int textLength = program.read (entry, PL::VptEntry::textLengthWord);

                if (program.read (entry, PL::VptEntry::headWord) != 0 || textLength > PL::VptEntry::maxTextLength)
                    return "named-controller entry " + std::to_string (i);

                entry += PL::VptEntry::fixedSize + textLength;
            }

            const auto table = s + (long long) vpt.listBytes;

            // The walk must land exactly where readVpt's byte count puts the table. With a start
            // of 6610 and a list of 592 bytes that is 7202; a wrong text length in one entry moves
            // the cursor off it and shows up here.
            if (entry != table || program.read (table, PL::VptTable::headWord) != PL::VptTable::headValue ||
                vpt.rows > PL::VptTable::maxRows)
                return "parameter table head";

            for (int row = 0; row < vpt.rows; ++row)
            {
                const int destination = program.read (table + PL::VptTable::firstRow + PL::VptTable::rowSize * row,
                                                      PL::VptTable::destination);

                if (destination < 0 || destination > PL::VptTable::maxDestination)
                    return "parameter row " + std::to_string (row) + " destination";
            }

            // Reads past the end give 0, so the rows above could be read before the table's full
            // size is held against the record.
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
                    // A malformed program stays out of the tallies, since its category or layer
                    // count may be out of range and would distort the set sizes compared below.
                    report.fail (where (138, slot.id) + problem);
                    continue;
                }

                coverage.categories.insert (program.read (0, PL::category));
                coverage.layerCounts.insert (program.read (0, PL::layerCount));
                coverage.organs += program.read (0, PL::organMark) == PL::organMarkCharacter ? 1 : 0;
            }

            // programProblem admits only categories 1 to categoryCount, so that many distinct
            // values means each one occurs. The layer counts below are judged the same way.
            if ((int) coverage.categories.size() != PL::categoryCount)
                report.fail ("programs: not every category from 1 to 11 is used");

            if ((int) coverage.layerCounts.size() != PL::maxLayers)
                report.fail ("programs: not every layer count from 1 to 32 is used (" +
                             std::to_string (coverage.layerCounts.size()) + " are)");

            if (coverage.organs == 0)
                report.fail ("programs: no organ-mode program");
        }

        // Returns an empty text for a well-formed zone, else the first problem found. The offset
        // and length come from the index of the whole setup, and entryCount is that of the setup's
        // first zone.
        std::string zoneProblem (const ByteView& setup, long long offset, long long length, int entryCount)
        {
            // Cutting the zone out makes the walk's positions count from the zone's own start, so
            // its end can be compared directly with the length from the index.
            const auto zone = setup.part ((std::size_t) offset, (std::size_t) length);
            const ZoneWalk walk = walkZone (zone);

            if (length < ZL::minimumIndexedSize)
                return "zone shorter than the program indexes";

            if (walk.end != length)
                return "the walk over the zone's own bytes ends elsewhere";

            if (walk.entryCount != entryCount || (walk.slotCount != 30 && walk.slotCount != 46))
                return "entry or slot count";

            // The separator is located from the walk's result, slotCursorStep - 1 bytes before the
            // slot cursor, rather than at a fixed offset.
            const long long separator = walk.slotCursor - ZL::slotCursorStep + 1;

            for (std::size_t i = 0; i < sizeof (ZL::listSeparator); ++i)
                if (zone.u8 (separator + (long long) i) != ZL::listSeparator[i])
                    return "bytes between entries and slots";

            // Comparing with the first item rules out a mixture: types 0, 0, 1 fail at the third
            // item, and 2, 2 fail at the first. A zone without typed items passes.
            for (const auto type : walk.itemTypes)
                if (type != walk.itemTypes[0] || type > 1)
                    return "typed items not all of type 0 or all of type 1";

            const long long firstEntry = walk.tail + ZL::tailEntries;
            const long long secondEntry = firstEntry + ZL::tailEntrySize;

            // The count is tested first, so the controllers are read only when both entries exist.
            // Order matters too: pan before level fails.
            if (walk.tailEntryCount < 2 || zone.read (firstEntry, ZL::tailEntryController) != ZL::volumeController ||
                zone.read (secondEntry, ZL::tailEntryController) != ZL::panController)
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

                // The offsets used below rest on this being a setup with the expected number of
                // zones, so a mismatch ends the work on this record.
                if (!setup.holds (SL::marker.offset, SL::markerText) ||
                    setup.read (0, SL::zoneCount) != FactorySetup::zones)
                {
                    report.fail (where (155, slot.id) + "marker or zone count");
                    continue;
                }

                for (const int first : { 3300, 3400 })
                {
                    // A run describes equally spaced fields by one field, a count and a stride, so
                    // member k lies k * stride bytes further on. With k = 2, the second run
                    // reports its field as 3402.
                    const auto& run = *SetupCommonFields::findCommonField (first).run;

                    for (int k = 0; k < run.count; ++k)
                    {
                        const int value = setup.read (k * run.stride, run.field);

                        // The value -1 is the only one accepted outside 1 to 127; 0 is reported.
                        if (value != -1 && (value < 1 || value > 127))
                            report.fail (where (155, slot.id) + "common assignment " + std::to_string (first + k) +
                                         " holds " + std::to_string (value));
                    }
                }

                const ZoneIndex index = indexZones (setup);

                // An incomplete index would leave zones unchecked, and the back() calls further
                // down need at least one zone.
                if ((int) index.offsets.size() != FactorySetup::zones)
                {
                    report.fail (where (155, slot.id) + "zones cannot be indexed");
                    continue;
                }

                // The first zone's entry count stands for the whole setup: zoneProblem holds each
                // zone to it.
                const int entryCount = walkZone (setup.from (SL::firstZone)).entryCount;
                shortEntrySetups += entryCount == FactorySetup::shortEntryCount ? 1 : 0;

                if (entryCount != FactorySetup::standardEntryCount && entryCount != FactorySetup::shortEntryCount)
                    report.fail (where (155, slot.id) + "zone entry count " + std::to_string (entryCount));

                for (std::size_t z = 0; z < index.offsets.size(); ++z)
                {
                    const std::string problem = zoneProblem (setup, index.offsets[z], index.lengths[z], entryCount);

                    if (!problem.empty())
                        report.fail (where (155, slot.id) + "zone " + std::to_string (z) + ": " + problem);
                }

                // The last zone is taken to reach furthest. In the worked example of setup 1 it
                // begins at 11525 and takes 3021 bytes, so the record must hold at least 14546.
                if (index.offsets.back() + index.lengths.back() > (long long) setup.size())
                    report.fail (where (155, slot.id) + "zones run past the record");
            }

            // Setups that were left early in the loop are not in this count, so a failure here can
            // follow from one reported above.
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
                const auto decoded = decodeFxChainRecord (chain, (int) chain.size());

                // The marker depends on the effect count and must equal what markerAt gives for
                // it. The range test comes first, so markerAt is called only with counts from 1 to
                // maxEffects.
                if (decoded.count < 1 || decoded.count > FxChainLayout::maxEffects ||
                    decoded.marker != (int) FactoryChain::markerAt (decoded.count))
                {
                    report.fail (where (156, slot.id) + "list marker or effect count");
                    continue;
                }

                for (const auto& effect : decoded.effects)
                    if (FxEffectCodes::codeFor (effect.presetId).empty())
                        report.fail (where (156, slot.id) + "FX preset id " + std::to_string (effect.presetId) +
                                     " has no effect");

                if ((std::size_t) decoded.listEnd > chain.size())
                    report.fail (where (156, slot.id) + "effect list runs past the record");
            }
        }

        // The browsers list these banks by the byte 50 bytes into each record, which for short
        // records lies in the tags behind it. The factory velocity patterns fill no category 1 to 20.
        void checkVelocityCategories (const ParsedImage& parsed, CheckReport& report)
        {
            // Reads go through the whole image because a view of one short record would give 0 at
            // this position, which passes the test whatever the bytes behind the record hold.
            const auto image = parsed.whole();
            const auto categoryAt = bankFormatFor (parsed.layout().typeCode).categoryOffset;

            for (const auto& slot : parsed.slots())
            {
                if (slot.bytes == 0)
                    continue;

                const int category = image.s8 ((long long) slot.offset + categoryAt);

                if (category >= 1 && category <= 20)
                    report.fail (where (164, slot.id) + "velocity pattern lists under category " +
                                 std::to_string (category));
            }
        }
    } // namespace

    void checkParameterNames (const ParsedImage& programs, const ParsedImage& chains, CheckReport& report)
    {
        using ProgramVpt::NameList;

        // Gives the parameter ids of a chain record, or none for a number of 0 or less, an unknown
        // id or an empty slot. Rows that rely on such a chain are then reported below.
        const auto chainIds = [&] (int id)
        {
            const auto* slot = id > 0 ? chains.find (id) : nullptr;
            return slot != nullptr && slot->bytes > 0 ? chainParameterIds (chains.record (*slot)) : std::vector<int>{};
        };

        for (const auto& slot : programs.slots())
        {
            if (slot.bytes == 0)
                continue;

            const auto program = programs.record (slot);
            const VptView vpt = readVpt (program);

            if (vpt.tableBytes < 20)
                continue;

            // The lists as the program takes them when a channel selects it. One it does not take
            // keeps whatever the channel's program before left in it, so it names nothing here.
            const bool ownListTaken = vpt.entries != 0 && (int64_t) vpt.listBytes >= ProgramVpt::shortestNamingList;
            // Pairs each source of names with the ids it holds, once per program. namedIds gets
            // just the bytes of the list, without the table behind it.
            const std::pair<NameList, std::vector<int>> lists[] = {
                { NameList::program,
                  ownListTaken ? namedIds (program.part (vpt.start, vpt.listBytes)) : std::vector<int>{} },
                { NameList::insert, chainIds (program.read (0, PL::insertChain)) },
                { NameList::aux1, chainIds (program.read (0, PL::aux1Chain)) },
                { NameList::aux2, chainIds (program.read (0, PL::aux2Chain)) },
            };
            const auto holds = [&] (NameList list, int id)
            {
                for (const auto& [which, ids] : lists)
                    if (which == list)
                        return std::find (ids.begin(), ids.end(), id) != ids.end();
                return false;
            };
            const auto table = (long long) (vpt.start + vpt.listBytes) + PL::VptTable::firstRow;

            for (int row = 0; row < vpt.rows; ++row)
            {
                const auto at = table + PL::VptTable::rowSize * row;
                const int id = program.read (at, PL::VptTable::parameterId);
                const int destination = program.read (at, PL::VptTable::destination);

                // The name the program shows comes from the first list, in its search order, that
                // holds the id: that must be the row's own subsystem's list.
                std::optional<NameList> namedBy;
                // The !namedBy test keeps the first match; a later list that also holds the id
                // cannot replace it.
                for (const auto list : ProgramVpt::nameSearchOrder (destination))
                    if (!namedBy && holds (list, id))
                        namedBy = list;

                // Being in its own list is not enough for a row: if a list searched earlier holds
                // the same id, the row fails as showing another subsystem's name. With no match at
                // all, namedBy stays empty and the other message is used.
                if (!namedBy || namedBy != ProgramVpt::ownNameList (destination))
                    report.fail (where (138, slot.id) + "parameter row " + std::to_string (row) + " (id " +
                                 std::to_string (id) + ", subsystem " + std::to_string (destination) + ") " +
                                 (namedBy ? "shows another subsystem's name" : "is not in its own subsystem's list"));
            }
        }
    }

    // An image of a type code outside these four adds no failures here, so an empty report says
    // nothing about the contents of such records.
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
