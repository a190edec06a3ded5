#pragma once

#include <juce_core/juce_core.h>

#include "format/ZoneTestData.h"

// The zone and setup records of the format tests, as the blocks the model's buffers take.
namespace ZoneTestData
{
    inline juce::MemoryBlock block (const std::vector<uint8_t>& bytes)
    {
        return juce::MemoryBlock (bytes.data(), bytes.size());
    }
} // namespace ZoneTestData
