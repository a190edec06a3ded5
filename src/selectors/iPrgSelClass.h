#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid_Prg.h"
#include "BankButtons.h"
#include "SelectorCodes.h"

class MidiCntrState;

// The program selector of one channel: the program grid with its bank buttons. Every word its
// grid queues goes to its listeners unchanged; a double click in the grid asks for the program
// window (kind 25).
class iPrgSelClass final : public juce::Component,
                           public juce::ChangeListener,
                           public stsbutListener,
                           public PrGridListener
{
public:
    static constexpr int userBank = BankButtons::userBank;

    explicit iPrgSelClass (MidiCntrState* device);
    ~iPrgSelClass() override;

    void addListener (iPrgSelListener* listener) { listeners.add (listener); }
    void removeListener (iPrgSelListener* listener) { listeners.remove (listener); }

    // Places the children inside the content block.
    void layoutChildren();
    // When channel is this selector's, shows the program as the channel's.
    void setChannelProgram (int channel, int program);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;
    void prGridEvent (StsGrid_Prg* grid, int code, int id) override;

    MidiCntrState* device;
    StsGrid_Prg grid;
    BankButtons bankButtons;
    int channel = 0;
    int program = 1;
    int listMode = 4;
    int listArg = 0;
    bool shown = false;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, 950, 598 };

private:
    void report (ControlEvent::Word word);

    ControlListenerList<iPrgSelListener> listeners;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (iPrgSelClass)
};
