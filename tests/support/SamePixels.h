#pragma once

#include <cstring>

#include <gtest/gtest.h>
#include <juce_graphics/juce_graphics.h>

// Whether two pictures are the same size and hold the same colour at every pixel; if not, the
// failure names the first pixel that differs. Rows of one format are compared as bytes first,
// so that large pictures stay quick to compare.
inline ::testing::AssertionResult samePixels (const juce::Image& a, const juce::Image& b)
{
    if (a.getBounds() != b.getBounds())
        return ::testing::AssertionFailure() << "sizes " << a.getWidth() << " x " << a.getHeight() << " and "
                                             << b.getWidth() << " x " << b.getHeight();
    const bool sameFormat = a.getFormat() == b.getFormat();
    const juce::Image::BitmapData left (a, juce::Image::BitmapData::readOnly);
    const juce::Image::BitmapData right (b, juce::Image::BitmapData::readOnly);
    const auto rowBytes = (size_t) (left.width * left.pixelStride);
    for (int y = 0; y < a.getHeight(); ++y)
    {
        if (sameFormat && std::memcmp (left.getLinePointer (y), right.getLinePointer (y), rowBytes) == 0)
            continue;
        for (int x = 0; x < a.getWidth(); ++x)
            if (a.getPixelAt (x, y).getARGB() != b.getPixelAt (x, y).getARGB())
                return ::testing::AssertionFailure()
                       << "pixel " << x << ", " << y << ": " << a.getPixelAt (x, y).toDisplayString (true) << " and "
                       << b.getPixelAt (x, y).toDisplayString (true);
    }
    return ::testing::AssertionSuccess();
}
