#pragma once

#include "SkinImage.h"

// A compiled-in skin image held by a component but decoded only when first used (drawn or
// measured), on the message thread. For the pictures of components that are built at start-up
// but that the first screen does not show: the window's first paint then waits for none of
// them. Drawn like an image: g.drawImage (picture, ...).
class SkinPicture final
{
public:
    SkinPicture (const char* imageData, int imageSize) noexcept
        : data (imageData)
        , size (imageSize)
    {
    }

    const juce::Image& get() const
    {
        if (!decoded)
        {
            image = skinImage (data, size);
            decoded = true;
        }
        return image;
    }

    operator const juce::Image&() const { return get(); }

    int getWidth() const { return get().getWidth(); }
    int getHeight() const { return get().getHeight(); }
    bool isValid() const { return get().isValid(); }

    // Whether it has been decoded yet.
    bool isDecoded() const noexcept { return decoded; }

private:
    const char* data;
    int size;
    mutable juce::Image image;
    mutable bool decoded = false;
};

#define ZERVA_SKIN_PICTURE(name)                                                                                       \
    SkinPicture { SkinImages::name, SkinImages::name##Size }
