#pragma once

#include "../events/ControlEvent.h"
#include "../widgets/LscrollClass.h"
#include "../widgets/MarvolenCont.h"

class EngineServices;

// One layer row of the program editor: the layer's number and name, its key maps, level and
// key zone, with a keyboard strip that marks the zone. Its controls send their own changes;
// the row keeps the zone ordered on screen and passes value-entry requests on.
class ButtonLayerClass final : public juce::Component,
                               public juce::ChangeListener,
                               public juce::ChangeBroadcaster
{
public:
    static constexpr int rowWidth = 898, rowHeight = 46;

    enum Control
    {
        keyMap1Index,
        keyMap2Index,
        levelIndex,
        keyZoneLowIndex,
        keyZoneHighIndex,
        controlCount
    };

    ButtonLayerClass (EngineServices* device, int layerIndex);
    ~ButtonLayerClass() override;

    // Binds the controls to the channel and this layer and shows the layer's bytes.
    void load (int channel, const juce::MemoryBlock& layer);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // The name a layer shows: its name bytes, or its first key map's text for a placeholder name.
    static juce::String layerNameOf (const juce::MemoryBlock& layer);

    EngineServices* device;
    const int layerIndex;
    juce::String layerName;
    juce::OwnedArray<MarvolenCont> controls;
    MarvolenCont *keyMap1 = nullptr, *keyMap2 = nullptr, *level = nullptr, *keyZoneLow = nullptr,
                 *keyZoneHigh = nullptr;
    juce::Array<ControlEvent::Word> events;
    int eventControl = 0;
    juce::Image keyStripImage, displayImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerClass)
};

// The scrolling list of the program editor's 32 layer rows; it scrolls by whole rows and
// passes the rows' value-entry requests on.
class LayerSumCont final : public juce::Component,
                           public juce::ChangeListener,
                           public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 32, rowPitch = 50;
    static constexpr int visibleRows = 7;

    explicit LayerSumCont (EngineServices* device);
    ~LayerSumCont() override;

    // Shows the channel's layers: count rows (at most 32) filled from the edit buffer, back at the top.
    void load (int channel);
    // The rows in sight and the scroll bar for a layer count, back at the top.
    void showRows (int count);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // The control whose value-entry request was passed on last; null when out of range.
    MarvolenCont* entryControl() const;

    EngineServices* device;
    juce::OwnedArray<ButtonLayerClass> rows;
    LscrollClass scrollBar;
    int scrollOffset = 0;
    juce::Array<ControlEvent::Word> events;
    int eventRow = 0;
    int eventControl = 0;

private:
    void placeRows();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumCont)
};
