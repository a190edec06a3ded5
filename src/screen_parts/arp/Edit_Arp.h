#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "ArpPresetChooser.h"
#include "Arp_Cont.h"

class EngineServices;

// The arpeggiator page that a program or setup editor opens over its whole area: the panel,
// and over it, while the user picks one, the preset chooser. Each preset chosen goes to the
// instrument through the panel, which then asks for the whole record again.
//
// For a channel's program the page follows the channel's edit buffer itself and loads each
// arpeggiator record stored there; a setup editor hands its zone's record to the panel.
class Edit_Arp final : public juce::Component,
                       public juce::ChangeListener,
                       public juce::ChangeBroadcaster
{
public:
    static constexpr int listRowHeight = 34;

    Edit_Arp (EngineServices& device, ArpTarget target);
    ~Edit_Arp() override;

    void paint (juce::Graphics&) override {}
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Gives the page and its panel the bounds (0, 0, width, height).
    void fillArea (int width, int height);

    APC_Container* getChooser() const noexcept { return chooser.get(); }

    EngineServices& device;
    Arp_Cont panel;

private:
    void openChooser();
    void closeChooser();
    void retireChooser();
    void readChooserEvents();
    void takeStoredRecord();

    std::unique_ptr<APC_Container> chooser;
    // The channel whose edit buffer a program target follows (-1 for a zone), and how many
    // records the buffer had announced when the page last looked.
    int followedChannel = -1;
    uint32_t recordsSeen = 0;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Edit_Arp)
};
