#pragma once

#include <juce_graphics/juce_graphics.h>

// A picture compiled into the program as raw pixels, in the layout JUCE keeps an RGB image in
// memory: drawn straight from the program's own read-only pages, with nothing decoded and no
// memory of its own until something draws into it (it then takes a copy first).
//
// The raw form is written by the skin painter (rawPicture): a 16-byte header ("ZRGB" for an RGB
// picture, "ZARG" for one with an alpha channel, in JUCE's premultiplied layout; then width and
// height as 32-bit little-endian numbers, then four bytes of zero) and the rows, top first, each a
// whole number of 4 bytes long.
namespace EmbeddedPicture
{
    // The bytes of the raw form of the image in the given format (RGB: its alpha, if any,
    // dropped; ARGB: kept).
    juce::MemoryBlock rawPicture (const juce::Image& image, juce::Image::PixelFormat format = juce::Image::RGB);

    // The image held in a raw form, or an invalid image if the bytes are not one.
    juce::Image wrap (const void* data, size_t size);
} // namespace EmbeddedPicture
