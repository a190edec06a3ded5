#pragma once

#include "AssignBlock.h"

// What one key of a zone triggers: a MIDI controller with its values, or a chord of up to
// eight keys, as the key goes down or up.
class Multi_Key final : public ModeBlock
{
public:
    Multi_Key (EngineServices* device, const juce::String& title, int controllerIndex);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Key)
};
