#include <gtest/gtest.h>

#include <juce_gui_basics/juce_gui_basics.h>

#include "skinpaint/StoredPng.h"

namespace
{
    // A picture with every channel varying, so that a byte out of place shows.
    juce::Image sample (juce::Image::PixelFormat format, int width, int height)
    {
        juce::Image image (format, width, height, true, juce::SoftwareImageType());
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
            {
                const auto alpha = format == juce::Image::RGB ? 255 : (x * 85 + y * 40) % 256;
                image.setPixelAt (x, y,
                                  juce::Colour ((juce::uint8) (x * 37 + y), (juce::uint8) (y * 53 + 7),
                                                (juce::uint8) (x * y * 11 + 3), (juce::uint8) alpha));
            }
        return image;
    }
} // namespace

// What the program decodes must be the picture the painter drew, as JUCE's own compressed
// PNG gives it back, whatever its size (stored blocks end at 65,535 bytes, so the large case
// spans several) and whatever its alpha (premultiplied in JUCE, straight in the file).
TEST (StoredPng, DecodesAsTheCompressedPngOfThePicture)
{
    struct Case
    {
        juce::Image::PixelFormat format;
        int width, height;
    };
    const Case cases[] = { { juce::Image::RGB, 1, 1 },
                           { juce::Image::RGB, 7, 3 },
                           { juce::Image::ARGB, 5, 4 },
                           { juce::Image::RGB, 300, 120 } };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (juce::String (c.width) + " x " + juce::String (c.height));
        const auto painted = sample (c.format, c.width, c.height);
        const auto stored = storedPng (painted);
        juce::MemoryOutputStream compressed;
        ASSERT_TRUE (juce::PNGImageFormat().writeImageToStream (painted, compressed));
        const auto fromStored = juce::PNGImageFormat::loadFrom (stored.getData(), stored.getSize());
        const auto fromCompressed = juce::PNGImageFormat::loadFrom (compressed.getData(), compressed.getDataSize());
        ASSERT_TRUE (fromStored.isValid());
        ASSERT_EQ (fromStored.getWidth(), c.width);
        ASSERT_EQ (fromStored.getHeight(), c.height);
        EXPECT_EQ (fromStored.getFormat(), fromCompressed.getFormat());
        int differing = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x)
                differing += fromStored.getPixelAt (x, y) != fromCompressed.getPixelAt (x, y) ? 1 : 0;
        EXPECT_EQ (differing, 0);
    }
}
