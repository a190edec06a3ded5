#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/MarvolenCont.h"
#include "../widgets/StsBut.h"
#include "ProgComm_FXCont.h"
#include "arp/Edit_Arp.h"

class MidiCntrState;

// What the ordinary and the organ-mode program editor share towards the main editor: the
// channel they edit, the words they report (close, info, value entry, write, copy), their
// FX page, their arpeggiator page and their command buttons (CLOSE first).
class ProgramEditorBase : public juce::Component,
                          public stsbutListener,
                          public juce::ChangeBroadcaster
{
public:
    static constexpr int blockWidth = 950;
    static constexpr int blockHeight = 516;

    ProgramEditorBase (MidiCntrState* device, bool organ, int screenCode, const juce::String& title);
    ~ProgramEditorBase() override;

    // True when the channel's program is an organ-mode program.
    static bool isOrganProgram (MidiCntrState& engine, int ch);

    // Shows the channel's program; returns at once for the other kind of program.
    void open (int channel, const juce::Array<int>& area);
    // Back to the editor's first page.
    void showFirstPage() {}

    void paint (juce::Graphics&) override;
    void resized() override {}
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    const bool organ;
    const int screenCode;
    const juce::String title;
    int channel = 0;
    bool isOpen = false;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, blockWidth, blockHeight };
    juce::Array<ControlEvent::Word> events;
    // The control whose value entry was asked for last.
    MarvolenCont* heldControl = nullptr;
    ProgComm_FXCont fxPage;
    std::unique_ptr<Edit_Arp> arpPage;
    juce::OwnedArray<StsBut> commandButtons;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgramEditorBase)
};
