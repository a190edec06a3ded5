#pragma once

#include <array>

#include "AssignBlock.h"

// One section of the ribbon: its response (configuration, spring, centre; bytes of the
// setup's common part) and its controller assignment (an entry of the first zone's controller
// list). It has no mode: its page reads and writes its fields.
class Multi_Ribbon final : public AssignBlock
{
public:
    static constexpr int fieldCount = 9;

    // section: 0, 1 or 2.
    Multi_Ribbon (EngineServices* device, const juce::String& title, int section);

private:
    std::array<BlockFieldRow, fieldCount> rows;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Multi_Ribbon)
};
