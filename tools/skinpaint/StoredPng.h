#pragma once

#include <juce_graphics/juce_graphics.h>

// A PNG whose pixels are stored, not compressed: every row unfiltered, the image data in
// deflate's stored blocks. It is about four times the size of a compressed one but decodes
// several times faster, which is what a picture the window's first paint waits for needs.
// RGB images are written as 8-bit RGB, every other format as 8-bit RGBA.
juce::MemoryBlock storedPng (const juce::Image& image);
