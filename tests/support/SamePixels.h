#pragma once

#include <cstring>

#include <juce_graphics/juce_graphics.h>

// Whether two pictures are the same size and hold the same colour at every pixel.
inline bool samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return false;
    if (a.getFormat() != b.getFormat())
    {
        for (int y = 0; y < a.getHeight(); ++y)
            for (int x = 0; x < a.getWidth(); ++x)
                if (a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB())
                    return false;
        return true;
    }
    const juce::Image::BitmapData left (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData right (b, juce::Image::BitmapData::readOnly);
    const auto rowBytes = (size_t) (left.width * left.pixelStride);
    for (int y = 0; y < left.height; ++y)
        if (std::memcmp (left.getLinePointer (y), right.getLinePointer (y), rowBytes) != 0)
            return false;
    return true;
}
