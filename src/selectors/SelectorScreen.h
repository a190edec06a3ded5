#pragma once

#include "../events/SelectorCodes.h"
#include "../widgets/BigKnob.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "SelectorKeypad.h"
#include "../widgets/Screen.h"

class EngineServices;

// What the FX chain selector and the object browsers share: a grid that their opener builds
// for each opening, whose words go unchanged to an event list that the main editor reads and
// empties; a display; a keypad that types a number into it, and steppers and a knob that move
// the grid. The screens build and place these children themselves, each in its own order.
class SelectorScreen : public juce::Component,
                       public juce::ChangeListener,
                       public stsbutListener,
                       public Screen
{
public:
    SelectorScreen (EngineServices* device, int displayMode, int displayWidth, int displayHeight);
    ~SelectorScreen() override;

    // Replaces the grid with a fresh one on the given store (the screen listens to it).
    StsGrid& replaceGrid (const ObjStore* store);

    // A press or a drag on the screen's own surface does nothing.
    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;

    EngineServices* device;
    std::unique_ptr<StsGrid> grid;
    BigKnob knob;
    LCD_Comp display;
    juce::OwnedArray<StsBut> keypad;

protected:
    // Whether it shows itself; the main editor asks its host instead.
    bool shown = false;
    // Acts on a press of one of the keypad's buttons; false for any other button.
    bool pressKeypad (StsBut* source);
    // Queues the close request, every other field 0, and tells the main editor.
    void queueClose();

private:
    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (SelectorScreen)
};
