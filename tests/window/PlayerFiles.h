#pragma once

#include <juce_core/juce_core.h>

#include "model/FileLocations.h"
#include "selectors/FavoriteCont.h"

// Files a player's earlier sessions left, written before the window starts.
namespace PlayerFiles
{
    // All 32 program favourites filled, slot i with every other listed program (ids[2i + 1]), as a
    // player who has filled them all left them; false when the file could not be written.
    template <typename Ids> bool writeProgramFavourites (const Ids& ids)
    {
        if (ids.size() < 2 * FavoriteCont::slotCount)
            return false;
        juce::MemoryBlock favourites (96, true);
        for (int i = 0; i < FavoriteCont::slotCount; ++i)
        {
            const int program = ids[2 * i + 1];
            favourites[(size_t) (3 * i + 1)] = (char) (program >> 8);
            favourites[(size_t) (3 * i + 2)] = (char) (program & 0xff);
        }
        favoritesFile().getParentDirectory().createDirectory();
        return favoritesFile().replaceWithData (favourites.getData(), favourites.getSize());
    }

    // A home folder path of about 200 characters without a blank in it, made of folder names a
    // player might have: nothing where a box would break its line.
    inline juce::File longHomeIn (const juce::File& base)
    {
        auto folder = base;
        for (int i = 0; folder.getFullPathName().length() < 200; ++i)
            folder = folder.getChildFile ("Production-Sessions-" + juce::String (2020 + i) + "-archived");
        return folder;
    }
} // namespace PlayerFiles
