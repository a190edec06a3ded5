#pragma once

#include <juce_core/juce_core.h>

// The text of bytes read from outside (a file, a device name), up to the first zero byte:
// UTF-8 when they are valid UTF-8, else one character per byte as ISO 8859-1. JUCE's own conversions trust the bytes
// and read past the end of a truncated sequence, so nothing from outside goes through them as is.
juce::String textFromBytes (const void* bytes, size_t size);
