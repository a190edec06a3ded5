#pragma once

#include <juce_graphics/juce_graphics.h>

#include <SkinImages.h>

#include "EmbeddedPicture.h"

// A compiled-in skin image, decoded once and shared through the image cache
// (skinImage (SkinImages::knob_strip_png, SkinImages::knob_strip_pngSize)).
inline juce::Image skinImage (const char* data, int size) { return juce::ImageCache::getFromMemory (data, size); }

#define ZERVA_SKIN(name) skinImage (SkinImages::name, SkinImages::name##Size)

// A compiled-in picture kept raw (a ".rgb" skin file), drawn from where it lies: nothing to decode
// (ZERVA_SKIN_RAW (about_picture_rgb)).
#define ZERVA_SKIN_RAW(name) EmbeddedPicture::wrap (SkinImages::name, (size_t) SkinImages::name##Size)
