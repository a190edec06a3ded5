#pragma once

#include "format/ArrangementFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

// The preset file (.fxp): the published program layout with an opaque chunk, whose chunk is
// one arrangement as the processor's settings chunk. Numbers are big-endian; the header is a
// fixed template apart from the program name, which readers never look at.
namespace Preset
{
    constexpr size_t fileSize = 389;
    constexpr size_t nameOffset = 28;
    constexpr size_t nameSize = 23;
    constexpr int tagSearchLimit = 300;

    // The preset file of one arrangement: its first 23 name bytes in the header's name field.
    std::vector<uint8_t> writePresetFile (const ArrangementFormat::Record& record);

    // The record behind the settings tag found in the first 300 places of a file of at least
    // 300 bytes; nothing when the tag is missing or the file ends before the whole record.
    std::optional<ArrangementFormat::Record> readPresetFile (const uint8_t* data, size_t size);
} // namespace Preset
