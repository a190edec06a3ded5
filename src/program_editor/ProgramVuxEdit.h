#pragma once

#include "B3drawers.h"
#include "ProgramEditorBase.h"

// The program editor of a channel whose program is in organ mode: the FX page and the nine
// drawbars, which take their positions from the program's parameter table when it opens.
class ProgramVuxEdit final : public ProgramEditorBase
{
public:
    ProgramVuxEdit (EngineServices* device, ScreenHistory& screens);

    void resized() override {}

    // The parameter-table entries of a program that name a controller (1-127): the controller
    // and the entry's value, lowered to 127. A table shorter than 20 bytes, or of fewer than 2
    // entries, lists nothing.
    static void listTableControllers (const juce::MemoryBlock& program, juce::Array<int>& controllers,
                                      juce::Array<int>& values);

    // The drawbars follow their controller rows.
    void engineRowEvent (const ScreenRowEvent& event) override;

    B3drawers drawbars;

private:
    void loadPages() override;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramVuxEdit)
};
