#pragma once

#include <cstddef>

#include <juce_graphics/juce_graphics.h>

// Decodes PNG bytes into an image that is the same, pixel for pixel and in its format, as JUCE's
// own PNG loader makes, but with half the fresh memory: each row goes from the decoder into the
// image through one row's buffer, where JUCE's loader decodes the whole picture into a second
// picture's worth of memory first. On a virtual machine the first touch of fresh memory is the
// dearest part of decoding a large picture (the film strips of the first screens: 9 MB each
// way), so this halves their decode.
namespace PngPicture
{
    // The picture, or an invalid image for bytes that are no PNG or are damaged. Interlaced
    // pictures (which the skin painter never writes) go to JUCE's loader.
    juce::Image decode (const void* data, size_t size);
} // namespace PngPicture
