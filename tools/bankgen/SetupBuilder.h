#pragma once

#include "Bytes.h"
#include "FactoryContext.h"
#include "ZoneBuilder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace bankgen
{

    class Random;

    namespace SetupLayout
    {
        constexpr std::size_t marker = 20;   // "Qor"
        constexpr std::size_t category = 26; // picture byte of the setup displays
        constexpr std::size_t zoneCount = 67;
        constexpr std::size_t firstZone = 462; // bytes 0 to 461 are the common part
        constexpr int zonesPerSetup = 5;
        constexpr int standardEntryCount = 28;
        constexpr int shortEntryCount = 25;            // the entry count of the zones of one setup
        constexpr std::size_t minimumZoneBytes = 1000; // the program indexes no shorter zone
    }                                                  // namespace SetupLayout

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
