#pragma once

#include "../events/ControlEvent.h"
#include "../widgets/MarvolenCont.h"

class EngineServices;

// The FX page of both program editors: the FX chain of each of the program's three effect
// slots, the AUX sends with their type and pre/post routing, and the modulation amounts. Each
// control sends its own change; the page loads them from the channel's edit buffer, keeps the
// edit buffer in step with what was sent, keeps each send's unit and range in step with its
// type and passes value-entry requests on (for the chain boxes, to the FX chain selector).
class ProgComm_FXCont final : public juce::Component,
                              public juce::ChangeListener,
                              public juce::ChangeBroadcaster
{
public:
    static constexpr int pageWidth = 944, pageHeight = 106;

    // Control indices, in table order.
    enum Control
    {
        insertChain,
        aux1Send,
        aux2Send,
        aux1Modulation,
        aux2Modulation,
        aux1Chain,
        aux2Chain,
        aux1SendType,
        aux2SendType,
        insertOutput,
        aux1Output,
        aux2Output,
        aux1PrePost,
        aux2PrePost,
        controlCount
    };

    explicit ProgComm_FXCont (EngineServices* device);
    ~ProgComm_FXCont() override;

    // Shows the channel's FX settings and binds every control to the channel.
    void refresh (int channel);
    juce::Image renderBackground() const;

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EngineServices* device;
    int channel = 0;
    juce::Array<ControlEvent::Word> events;
    int entryIndex = 0;
    juce::OwnedArray<MarvolenCont> controls;
    float scale = 1.0f;

private:
    // A send shows dB (type 0, up to 120) or percent (type 1, up to 100) and reloads its level.
    void configureSend (int slot, int sendType, const juce::MemoryBlock& data);
    juce::MemoryBlock programData() const;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_FXCont)
};
