#pragma once

#include <string>
#include <vector>

#include <juce_core/juce_core.h>

#include "../format/RecordFields.h"
#include "../format/ZoneWalk.h"

// The byte formats' writers on the juce::MemoryBlock buffers of the model, and the
// conversions between the formats' plain types and JUCE's.

// Stores the value's low bits, high byte first, when the field lies wholly inside block.
// Returns whether it was written.
inline bool writeField (juce::MemoryBlock& block, int64_t base, const RecordField& field, int value)
{
    return writeField (static_cast<uint8_t*> (block.getData()), (int64_t) block.getSize(), base, field, value);
}

// dest becomes a copy of source. JUCE's copy assignment hands a null pointer to memcpy when
// source is empty, which the sanitizers rightly reject.
inline void assignBytes (juce::MemoryBlock& dest, const juce::MemoryBlock& source)
{
    if (source.isEmpty())
        dest.reset();
    else
        dest = source;
}

// Moves a first tail controller entry that names controller 1 behind the next two, in place.
inline bool fixTailControllers (juce::MemoryBlock& data, int64_t zoneStart, int64_t tail)
{
    return fixTailControllers (static_cast<uint8_t*> (data.getData()), (int64_t) data.getSize(), zoneStart, tail);
}

inline juce::MemoryBlock blockOf (const std::vector<uint8_t>& bytes)
{
    return bytes.empty() ? juce::MemoryBlock() : juce::MemoryBlock (bytes.data(), bytes.size());
}

inline std::vector<uint8_t> bytesOf (const juce::MemoryBlock& block)
{
    const auto* data = static_cast<const uint8_t*> (block.getData());
    return block.isEmpty() ? std::vector<uint8_t>() : std::vector<uint8_t> (data, data + block.getSize());
}

// A text whose bytes are ISO 8859-1 characters, one byte each.
inline juce::String latin1Text (const std::string& bytes)
{
    juce::String text;
    text.preallocateBytes (bytes.size() * 2);
    for (const char c : bytes)
        text += (juce::juce_wchar) (uint8_t) c;
    return text;
}
