#pragma once

#include <juce_graphics/juce_graphics.h>

// The skin: framed panel backgrounds of any size, composed from edge strips, corners, a
// header and a body texture.
class FeelAndLook final
{
public:
    FeelAndLook() = default;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (FeelAndLook)
};
