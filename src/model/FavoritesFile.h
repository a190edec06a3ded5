#pragma once

#include <juce_core/juce_core.h>

// The favourites file "Favorites.dat": the favourites block's bytes, 32 slots of 3 bytes, with
// nothing before or after them.
namespace FavoritesFile
{
    constexpr size_t slotSize = 3, size = 32 * slotSize;

    // Why bytes are not a favourites file, in plain words, or an empty text when they are one.
    inline juce::String problemWith (const juce::MemoryBlock& bytes)
    {
        if (bytes.getSize() == size)
            return {};
        if (bytes.isEmpty())
            return "it is empty";
        return "it holds " + juce::String ((juce::int64) bytes.getSize()) + " bytes, where a favourites file holds " +
               juce::String ((int) size);
    }
} // namespace FavoritesFile
