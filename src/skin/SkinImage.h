#pragma once

#include <juce_graphics/juce_graphics.h>

#include <SkinImages.h>

#include "EmbeddedPicture.h"
#include "PngPicture.h"

// A compiled-in skin image, shared through the image cache
// (skinImage (SkinImages::knob_strip_png, SkinImages::knob_strip_pngSize)). A PNG is decoded
// once; a picture kept raw (a ".rgb" or ".argb" skin file: the pictures of the first screens) is
// drawn from where it lies, with nothing to decode and no memory of its own.
inline juce::Image skinImage (const char* data, int size)
{
    const auto key = (juce::int64) (juce::pointer_sized_int) data;
    if (auto cached = juce::ImageCache::getFromHashCode (key); cached.isValid())
        return cached;
    const auto bytes = (size_t) juce::jmax (0, size);
    auto image = EmbeddedPicture::wrap (data, bytes);
    if (!image.isValid())
        image = PngPicture::decode (data, bytes);
    juce::ImageCache::addImageToCache (image, key);
    return image;
}

#define ZERVA_SKIN(name) skinImage (SkinImages::name, SkinImages::name##Size)

// A compiled-in picture kept raw, wrapped where it lies and not held by the image cache: for the
// large pictures one component draws (ZERVA_SKIN_RAW (about_picture_rgb)).
#define ZERVA_SKIN_RAW(name) EmbeddedPicture::wrap (SkinImages::name, (size_t) SkinImages::name##Size)
