#pragma once

#include <juce_graphics/juce_graphics.h>

#include <SkinImages.h>

#include "EmbeddedPicture.h"
#include "PngPicture.h"
#include "SkinDecodeAhead.h"

// A compiled-in skin image, decoded once and shared through the image cache
// (skinImage (SkinImages::knob_strip_png, SkinImages::knob_strip_pngSize)). One decoded ahead
// on SkinDecodeAhead's thread goes into the cache under the key the cache gives it itself.
inline juce::Image skinImage (const char* data, int size)
{
    const auto key = (juce::int64) (juce::pointer_sized_int) data;
    if (auto cached = juce::ImageCache::getFromHashCode (key); cached.isValid())
        return cached;
    if (auto ahead = SkinDecodeAhead::take (data); ahead.isValid())
    {
        juce::ImageCache::addImageToCache (ahead, key);
        return ahead;
    }
    auto decoded = PngPicture::decode (data, (size_t) juce::jmax (0, size));
    juce::ImageCache::addImageToCache (decoded, key);
    return decoded;
}

#define ZERVA_SKIN(name) skinImage (SkinImages::name, SkinImages::name##Size)

// A compiled-in picture kept raw (a ".rgb" skin file), drawn from where it lies: nothing to decode
// (ZERVA_SKIN_RAW (about_picture_rgb)).
#define ZERVA_SKIN_RAW(name) EmbeddedPicture::wrap (SkinImages::name, (size_t) SkinImages::name##Size)
