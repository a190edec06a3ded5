#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/LscrollClass.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "LayerSumSm.h"
#include "../widgets/Screen.h"
#include "../events/ScreenCode.h"

class EngineServices;

// The layer copy panel: the user picks a stored program in the list, then one of its layers,
// and that layer replaces the target layer of the channel's program at once (and goes to the
// instrument). CLOSE only tells the main editor that the panel is done.
class Prg_Copy final : public juce::Component,
                       public juce::ChangeListener,
                       public stsbutListener,
                       public Screen
{
public:
    int getScreenCode() const override { return ScreenCode::layerCopy; }
    static constexpr int boxWidth = 950;
    static constexpr int panelHeight = 768;

    Prg_Copy (EngineServices* device, int channel, int targetLayer);
    ~Prg_Copy() override;

    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    // Reloads the program list and shows the panel over the content area's width, from the
    // top of the main editor.
    void showOver (int contentX, int contentWidth);

    juce::String statusText() const;

    // The layers of a program record that can be shown: its count byte, at most 32 and at
    // most as many as start inside the record.
    static int layersHeld (const juce::MemoryBlock& program);
    // Layer i of a program record, cut short where the record ends.
    static juce::MemoryBlock layerBlock (const juce::MemoryBlock& program, int layer);

    // What a row shows of one layer record.
    struct LayerShown
    {
        int level, keyZoneLow, keyZoneHigh, keyMap;
        juce::String name; // printable characters only
    };
    static LayerShown layerShown (const juce::MemoryBlock& layer);

    EngineServices* device;
    const int channel;
    const int targetLayer;
    bool sourceChosen = false;
    int sourceProgram = -1;
    juce::String sourceName;
    juce::MemoryBlock sourceData; // the chosen program's record
    StsGrid grid;
    LayerSumSm layerList;
    LscrollClass scrollBar;
    juce::Label statusLabel;
    StsBut closeButton{ "CLOSE", StsButId::close, false, 20, 12.0f };
    juce::Rectangle<int> contentBlock, gridBounds;

private:
    bool shown = false;
    void chooseSource (int program);
    void copySelectedLayer();

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (Prg_Copy)
};
