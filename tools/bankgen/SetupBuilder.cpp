#include "SetupBuilder.h"

#include "Names.h"
#include "Random.h"

#include "format/ZoneLayout.h"

#include <stdexcept>

namespace bankgen
{

    namespace SL = SetupLayout;

    namespace
    {
        struct CommonField
        {
            std::size_t at;
            int bytes;
            int count; // fields repeated for channels 0 to count - 1, `stride` bytes apart
            int stride;
            int low;
            int high;
            int nonePercent; // chance of -1 (none) instead of a value
        };

        // Common-part fields the setup editor shows: per-channel program bank and number,
        // per-channel assignments (-1 for none), the two 2030-style system values and switches.
        const CommonField commonFields[] = {
            { 70, 1, FactorySetup::zones, 1, 1, 15, 0 },
            { 86, 1, 16, 1, 0, 127, 0 },
            { 102, 2, 16, 2, 1, 99, 60 },
            { 134, 2, 16, 2, 1, 99, 60 },
            { 199, 1, 16, 2, 0, 127, 0 },
            { 231, 1, 16, 2, 0, 127, 0 },
            { 294, 2, 1, 0, 2000, 2060, 0 },
            { 296, 2, 1, 0, 2000, 2060, 0 },
            { 301, 1, 1, 0, 0, 3, 0 },
            { 303, 1, 1, 0, 0, 3, 0 },
            { 307, 1, 1, 0, 0, 3, 0 },
            { 309, 1, 1, 0, 0, 3, 0 },
            { 312, 1, 1, 0, 0, 3, 0 },
            { 313, 1, 1, 0, 0, 3, 0 },
        };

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
            record.zeros (70, 86);

            for (const auto& field : commonFields)
            {
                for (int k = 0; k < field.count; ++k)
                {
                    const std::size_t at = field.at + (std::size_t) (k * field.stride);
                    const int value = random.percent (field.nonePercent) ? -1 : random.between (field.low, field.high);

                    if (field.bytes == 2)
                        record.u16 (at, value);
                    else
                        record.u8 (at, value);
                }
            }
        }
    } // namespace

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

    SetupShape fitSetupShape (std::size_t recordBytes, int entryCount, Random& random, const FactoryContext& context)
    {
        const std::size_t available = recordBytes - (std::size_t) SL::firstZone;

        // The zones take most of the record; the rest is further setup data.
        const std::size_t zonesTotal = available * (std::size_t) random.between (70, 92) / 100;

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
        if ((int) shape.zones.size() != FactorySetup::zones ||
            (std::size_t) SL::firstZone + shape.zoneBytes() > record.size())
            throw std::logic_error ("setup shape does not fit its record");

        writeCommonPart (record, name, random);

        auto at = (std::size_t) SL::firstZone;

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
        const auto shape = fitSetupShape (record.size(), FactorySetup::standardEntryCount, random, context);
        writeSetup (record, setupName (random), shape, random, context);
    }

} // namespace bankgen
