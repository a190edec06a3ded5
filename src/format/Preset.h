#pragma once

#include "format/ArrangementFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The preset file (.fxp): the published program layout with an opaque chunk, whose chunk is
// one arrangement as the processor's settings chunk. Numbers are big-endian; the header is a
// fixed template apart from the program name; readers check only what tells a whole file from
// a damaged one, and never take the name from the header.
namespace Preset
{
    constexpr size_t fileSize = 389;
    constexpr size_t nameOffset = 28;
    constexpr size_t nameSize = 23;

    // The preset file of one arrangement: its first 23 name bytes in the header's name field.
    std::vector<uint8_t> writePresetFile (const ArrangementFormat::Record& record);

    // Why data is not a whole preset file (or bare settings chunk); nothing when it is one.
    std::optional<std::string> presetFileProblem (const uint8_t* data, size_t size);

    // The record of a whole preset file (or of a bare settings chunk); nothing (and why, when
    // asked) for anything else.
    std::optional<ArrangementFormat::Record> readPresetFile (const uint8_t* data, size_t size,
                                                             std::string* why = nullptr);
} // namespace Preset
