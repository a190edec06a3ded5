#pragma once

#include <juce_core/juce_core.h>

// The data requests in their 12-byte placeholder layout, for the engine's System Exclusive
// sender. Empty for a channel or zone outside 0-15.
juce::MemoryBlock makeProgramRequest (int channel);
juce::MemoryBlock makeSetupHeaderRequest();
juce::MemoryBlock makeSetupCommonRequest();
juce::MemoryBlock makeSetupZoneRequest (int zone);
