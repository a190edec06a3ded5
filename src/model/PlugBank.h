#pragma once

#include <juce_core/juce_core.h>

// The processor's arrangement records.
class PlugBank final
{
public:
    PlugBank() = default;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (PlugBank)
};
