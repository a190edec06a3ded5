/*
 * Builds a setup record in two stages: first a shape that fixes how many bytes each zone takes,
 * then the bytes themselves. The shape is checked against the record before anything is written;
 * then come the common part, the zones end to end and random filler up to the record's end. Both
 * stages draw from the same Random, so the order of the draws decides the content, and moving or
 * adding one changes what comes after it.
 */
#include "SetupBuilder.h"

#include "Names.h"
#include "Random.h"

#include "format/SetupCommonFields.h"
#include "format/ZoneLayout.h"

#include <stdexcept>

namespace bankgen
{

    namespace SL = SetupLayout;

    namespace
    {
        // The values the factory setups give a run of common-part fields (by the number of its
        // first field): channels 0 to count - 1, or the channel's program offset byte.
        struct CommonValues
        {
            // Has to be a number that findCommonField knows, or runOf throws.
            int number;
            int count;
            int low;
            int high;
            int nonePercent;            // chance of -1 (none) instead of a value
            bool programOffset = false; // the byte the run adds to a channel's program
        };

        // Common-part fields the setup editor shows: per-channel program bank and number,
        // per-channel assignments (-1 for none), the two 2030-style system values and switches.
        const CommonValues commonValues[] = {
            { 3000, FactorySetup::zones, 1, 15, 0 },
            { 3000, 16, 0, 127, 0, true },
            { 3300, 16, 1, 99, 60 },
            { 3400, 16, 1, 99, 60 },
            { 3100, 16, 0, 127, 0 },
            { 3200, 16, 0, 127, 0 },
            { 3162, 1, 2000, 2060, 0 },
            { 3164, 1, 2000, 2060, 0 },
            { 3167, 1, 0, 3, 0 },
            { 3169, 1, 0, 3, 0 },
            { 3171, 1, 0, 3, 0 },
            { 3173, 1, 0, 3, 0 },
            { 3174, 1, 0, 3, 0 },
            { 3175, 1, 0, 3, 0 },
        };

        // Throws on an unknown number, so a wrong entry in commonValues stops the build instead of
        // leaving a field unwritten.
        const SetupCommonFields::CommonFieldRun& runOf (int number)
        {
            const auto* run = SetupCommonFields::findCommonField (number).run;
            if (run == nullptr)
                throw std::logic_error ("no common-part field " + std::to_string (number));
            return *run;
        }

        // Filler goes in before the fields that follow it here, so that it cannot overwrite them.
        void writeCommonPart (RecordWriter& record, const std::string& name, Random& random)
        {
            record.name (name);
            const auto zoneCountAt = (std::size_t) SL::zoneCount.offset;
            record.text ((std::size_t) SL::marker.offset, SL::markerText);
            record.randomBytes ((std::size_t) (SL::marker.offset + SL::marker.size), zoneCountAt, random, 0, 31);
            record.put (SL::category, 0);
            record.put (SL::zoneCount, FactorySetup::zones);
            record.randomBytes (zoneCountAt + 1, (std::size_t) SL::firstZone, random, 0, 127);

            // Channels beyond the zones keep 0 in the program bank byte: "no program".
            const auto& programs = runOf (3000);
            // Has to come before the loop, whose first entry puts 1 to 15 into this field for the
            // first FactorySetup::zones channels.
            record.zeros ((std::size_t) programs.field.offset, (std::size_t) programs.addendOffset);

            for (const auto& values : commonValues)
            {
                const auto& run = runOf (values.number);
                // Two entries share number 3000: one writes the run's own field, the other the
                // byte at addendOffset, both with the same stride.
                const auto field = values.programOffset ? u8Field ("program offset", run.addendOffset) : run.field;

                for (int k = 0; k < values.count; ++k)
                {
                    // percent() draws a number even when the chance is 0, so a changed chance
                    // alters values, not whether this draw happens. With 60, draws of 0 to 59 give
                    // -1.
                    const int value =
                        random.percent (values.nonePercent) ? -1 : random.between (values.low, values.high);
                    record.put ((std::size_t) (k * run.stride), field, value);
                }
            }
        }
    } // namespace

    // Counts the zones alone; writeSetup adds SL::firstZone before it compares the sum with the
    // record's size.
    std::size_t SetupShape::zoneBytes() const
    {
        std::size_t total = 0;

        for (const auto& zone : zones)
            total += zone.bytes();

        return total;
    }

    SetupShape setupShapeForZones (const std::vector<std::size_t>& zoneLengths, int entryCount, Random& random,
                                   const FactoryContext& context)
    {
        SetupShape shape;

        for (const auto length : zoneLengths)
            shape.zones.push_back (fitZoneShape (length, entryCount, random, context));

        return shape;
    }

    // Gives each zone the minimum size first, then shares out the spare bytes by random weights,
    // so no zone falls below ZoneLayout::minimumIndexedSize.
    SetupShape fitSetupShape (std::size_t recordBytes, int entryCount, Random& random, const FactoryContext& context)
    {
        const std::size_t available = recordBytes - (std::size_t) SL::firstZone;

        // The zones take most of the record; the rest is further setup data.
        const std::size_t zonesTotal = available * (std::size_t) random.between (70, 92) / 100;

        // Also keeps the unsigned subtraction for the spare bytes from wrapping round.
        if (zonesTotal < (std::size_t) ZoneLayout::minimumIndexedSize * FactorySetup::zones)
            throw std::logic_error ("setup of " + std::to_string (recordBytes) + " bytes is too small for its zones");

        const std::size_t spare = zonesTotal - (std::size_t) ZoneLayout::minimumIndexedSize * FactorySetup::zones;

        std::vector<std::size_t> weights;
        std::size_t weightSum = 0;

        for (int z = 0; z < FactorySetup::zones; ++z)
        {
            weights.push_back ((std::size_t) random.between (60, 140));
            weightSum += weights.back();
        }

        std::vector<std::size_t> lengths;
        std::size_t given = 0;

        for (int z = 0; z < FactorySetup::zones; ++z)
        {
            // Division rounds down, so the last zone takes whatever is left and the lengths add up
            // to exactly zonesTotal. With three zones, 1000 spare bytes and weights 60, 100 and
            // 140, the shares are 200, 333 and 467, where the formula would give the last only
            // 466.
            const std::size_t share =
                z + 1 == FactorySetup::zones ? spare - given : spare * weights[(std::size_t) z] / weightSum;
            lengths.push_back ((std::size_t) ZoneLayout::minimumIndexedSize + share);
            given += share;
        }

        return setupShapeForZones (lengths, entryCount, random, context);
    }

    void writeSetup (RecordWriter& record, const std::string& name, const SetupShape& shape, Random& random,
                     const FactoryContext& context)
    {
        // The zone count has to match because writeCommonPart stores FactorySetup::zones whatever
        // the shape holds. Zones that end exactly at the record's end are accepted.
        if ((int) shape.zones.size() != FactorySetup::zones ||
            (std::size_t) SL::firstZone + shape.zoneBytes() > record.size())
            throw std::logic_error ("setup shape does not fit its record");

        writeCommonPart (record, name, random);

        auto at = (std::size_t) SL::firstZone;

        // No gap may be left between zones, since indexZones finds each one from the end of the
        // one before.
        for (const auto& zone : shape.zones)
        {
            writeZone (record.part (at, zone.bytes()), zone, random, context);
            at += zone.bytes();
        }

        // Further setup data, which the program carries along without reading it.
        record.randomBytes (at, record.size(), random, 0, 127);
    }

    void buildSetup (RecordWriter& record, Random& random, const FactoryContext& context)
    {
        // The shape takes its draws first, then the name, then the contents.
        const auto shape = fitSetupShape (record.size(), FactorySetup::standardEntryCount, random, context);
        writeSetup (record, setupName (random), shape, random, context);
    }

} // namespace bankgen
