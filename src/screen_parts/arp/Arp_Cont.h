#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "../../events/ArpTarget.h"
#include "../../widgets/ControlListeners.h"
#include "../../widgets/LscrollClass.h"
#include "../../widgets/MarvolenCont.h"
#include "../../widgets/StsBut.h"
#include "../../widgets/ZoneKeyClass.h"
#include "SeqArp_Cont.h"

class EngineServices;

// Indexes of the arpeggiator panel's controls (0 is built but never used).
namespace ArpControl
{
    enum : int
    {
        beats = 1,
        duration,
        durationMode,
        durationPattern,
        keyZoneHigh,
        keyZoneLow,
        latch,
        limitOption,
        mode,
        numberSteps,
        playOrder,
        amount,
        shiftLimit,
        shiftMode,
        shiftPattern,
        state,
        tempo,
        fraction,
        velocity,
        fixedVelocity,
        velocityPattern,
        preset,
        syncType,
        count
    };
} // namespace ArpControl

// The arpeggiator settings of one target (a channel's program or a setup zone): its parameter
// controls, the "Arp Preset" box, the key-range strip, the step sequencer with its scroll bar
// and CLOSE. Every control sends its own change; the panel never reads the instrument's values
// itself but asks for the whole record (requestArpState), which its owner hands to setArpData.
class Arp_Cont final : public juce::Component,
                       public juce::ChangeListener,
                       public stsbutListener,
                       public juce::ChangeBroadcaster,
                       private juce::Timer
{
public:
    Arp_Cont (EngineServices& device, ArpTarget target);
    ~Arp_Cont() override;

    void mouseDown (const juce::MouseEvent&) override;
    void paint (juce::Graphics&) override;
    void resized() override;
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* button, int id) override;

    void requestArpState();
    void setArpData (const juce::MemoryBlock& record);

    MarvolenCont& control (int index) { return *controls[index]; }
    juce::Label* getHint() const noexcept { return hint.get(); }

    EngineServices& device;
    const ArpTarget target;
    juce::OwnedArray<MarvolenCont> controls;
    MarvolenCont presetBox;
    ZoneKeyClass zoneStrip;
    StsBut closeButton;
    SeqArp_Cont sequencer;
    LscrollClass scrollBar;
    juce::Array<ControlEvent::Word> events;
    int valueEntryIndex = 0;
    const int visibleSteps = 16;
    const float fontScale = 1.0f;

private:
    void buildControls();
    void timerCallback() override;
    bool handleControl (int k);
    void followUp (int k);
    void applyLayout (int modeValue);
    void applyScrollRule();
    void updateFractionVisibility();
    void showHint();
    void drawOwnLabel (juce::Graphics& g, const MarvolenCont& c, juce::Colour colour, float height);

    std::unique_ptr<juce::Label> hint;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Arp_Cont)
};
