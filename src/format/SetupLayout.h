#pragma once

#include "RecordFields.h"

// Where the fields of a setup object lie.
namespace SetupLayout
{
    constexpr RecordField name = textField ("name", 0, 20);
    constexpr RecordField marker = textField ("marker Qor", 20, 3);
    constexpr const char* markerText = "Qor";
    constexpr RecordField category = s8Field ("picture", 26); // the picture of the setup displays
    constexpr RecordField zoneCount = u8Field ("zone count", 67);
    // A common part in the plain layout (not the stored one) keeps the count further forward.
    constexpr RecordField plainLayoutZoneCount = u8Field ("zone count, plain layout", 49);
    constexpr const RecordField& commonZoneCount (bool storedLayout) noexcept
    {
        return storedLayout ? zoneCount : plainLayoutZoneCount;
    }

    constexpr int commonSize = 462;
    constexpr int firstZone = 462;
    // Every zone array, list and buffer holds this many zones; counts read from data are
    // clamped to it.
    constexpr int maxZones = 16;
    // Shorter data has no zones worth looking for.
    constexpr int minimumForZones = 1000;

    // Where the instrument's header and common replies land in the common part.
    constexpr int headerReplyStart = 23;
    constexpr int commonReplyStart = 68;
    constexpr int commonReplySize = 394;
} // namespace SetupLayout
