#pragma once

#include "Bytes.h"
#include "FactoryContext.h"
#include "ZoneBuilder.h"

#include "format/SetupLayout.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bankgen
{

    class Random;

    // What every factory setup is made of.
    namespace FactorySetup
    {
        constexpr int zones = 5;
        constexpr int standardEntryCount = 28;
        constexpr int shortEntryCount = 25; // the entry count of the zones of one setup
    }                                       // namespace FactorySetup

    struct SetupShape
    {
        std::vector<ZoneShape> zones;

        std::size_t zoneBytes() const;
    };

    // Five zones of random lengths, leaving room for further setup data.
    SetupShape fitSetupShape (std::size_t recordBytes, int entryCount, Random& random, const FactoryContext& context);

    // Five zones of exactly the given lengths.
    SetupShape setupShapeForZones (const std::vector<std::size_t>& zoneLengths, int entryCount, Random& random,
                                   const FactoryContext& context);

    // Writes the common part, the zones from byte 462 and further setup data up to the record's end.
    void writeSetup (RecordWriter& record, const std::string& name, const SetupShape& shape, Random& random,
                     const FactoryContext& context);

    void buildSetup (RecordWriter& record, Random& random, const FactoryContext& context);

} // namespace bankgen
