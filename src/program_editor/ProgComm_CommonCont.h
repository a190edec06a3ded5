#pragma once

#include "../events/ControlEvent.h"
#include "../widgets/MarvolenCont.h"

class EngineServices;

// The common page of the program editor: pitch-bend ranges, output gain and pan, drum remap
// and the monophonic group of the channel's program. Each control sends its own changes; the
// page loads them from the channel's edit buffer, keeps the edit buffer in step with what was
// sent, shows the monophonic settings only where they apply and passes value-entry requests on.
class ProgComm_CommonCont final : public juce::Component,
                                  public juce::ChangeListener,
                                  public juce::ChangeBroadcaster
{
public:
    static constexpr int pageWidth = 944, pageHeight = 106;

    // Control indices, in table order.
    enum Control
    {
        bendUp,
        bendDown,
        rate,
        outGain,
        outPanMode,
        outPan,
        globals,
        monophonic,
        legatoPlay,
        portamento,
        attack,
        drumRemap,
        song,
        monoSampleXfade,
        controlCount
    };

    explicit ProgComm_CommonCont (EngineServices* device);
    ~ProgComm_CommonCont() override;

    void refresh (int channel);
    void updateVisibility();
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

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ProgComm_CommonCont)
};
