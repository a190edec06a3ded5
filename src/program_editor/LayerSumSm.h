#pragma once

#include "../widgets/MarvolenCont.h"

class EngineServices;

// One small row of the layer copy panel: a layer's number, name, level and key range. Its
// controls send nothing to the instrument; they only hold the values the row draws. A press on
// the row, or anything the level box reports, selects the row.
class ButtonLayerSm final : public juce::Component,
                            public juce::ChangeListener,
                            public juce::ChangeBroadcaster
{
public:
    static constexpr int rowWidth = 554, rowHeight = 32;

    ButtonLayerSm (EngineServices* device, int layerIndex);
    ~ButtonLayerSm() override;

    void mouseDown (const juce::MouseEvent&) override { sendChangeMessage(); }
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // The left edge of key k on the 301-pixel key strip: 28 pixels an octave.
    static int keyX (int key);

    EngineServices* device;
    const int layerIndex;
    juce::String layerName;
    juce::OwnedArray<MarvolenCont> controls;
    MarvolenCont* keyMap1 = nullptr;
    MarvolenCont* level = nullptr;
    MarvolenCont* keyZoneLow = nullptr;
    MarvolenCont* keyZoneHigh = nullptr;
    juce::Image keyStripImage, displayImage;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ButtonLayerSm)
};

// The 32 small layer rows of the layer copy panel, 40 pixels apart. A row that reports becomes
// the selected one, is highlighted, and the list tells the panel.
class LayerSumSm final : public juce::Component,
                         public juce::ChangeListener,
                         public juce::ChangeBroadcaster
{
public:
    static constexpr int rowCount = 32, rowPitch = 40;

    explicit LayerSumSm (EngineServices* device);
    ~LayerSumSm() override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics& g) override { g.fillAll (juce::Colour (0xff191919)); }
    void paintOverChildren (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    // Places the rows for a scroll position of the list.
    void scrollTo (int position);

    EngineServices* device;
    juce::OwnedArray<ButtonLayerSm> buttons;
    int layerCount = 0;
    int selected = 0;
    bool noSelection = true;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (LayerSumSm)
};
