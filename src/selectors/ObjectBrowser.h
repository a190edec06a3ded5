#pragma once

#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "SelectorCodes.h"

class MidiCntrState;

// What the six object browsers (songs, algorithms, key maps, intonation tables, shift and
// velocity patterns) share: a grid that their opener builds for each opening, the display of
// the chosen object, their buttons and an event list that the main editor empties.
class ObjectBrowser : public juce::Component,
                      public juce::ChangeListener,
                      public stsbutListener,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int contentWidth = 950;

    ObjectBrowser (MidiCntrState* device, int screenCode, const juce::String& title);
    ~ObjectBrowser() override;

    // Visible, its screen code recorded, its content block centred in the width.
    void showAt (int x, int y, int width, int height);

    // Replaces the grid with a fresh one on the given store (the browser listens to it).
    StsGrid& replaceGrid (ObjStore* store);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    const int screenCode;
    const juce::String title;
    int typeCode = 0;
    std::unique_ptr<StsGrid> grid;
    // Made once by the first opening; later openings reuse them.
    StsBut* idButton = nullptr;
    StsBut* allButton = nullptr;
    juce::OwnedArray<StsBut> buttons;
    LCD_Comp display{ 0, 212, 103 };
    int listMode = 4;
    int listArg = 0;
    bool shown = false;
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, contentWidth, 598 };
    juce::Array<ControlEvent::Word> events;

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjectBrowser)
};
