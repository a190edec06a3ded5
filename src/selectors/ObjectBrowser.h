#pragma once

#include "../widgets/BigKnob.h"
#include "../widgets/ControlListeners.h"
#include "../widgets/LCD_Comp.h"
#include "../widgets/StsBut.h"
#include "../widgets/StsGrid.h"
#include "SelectorCodes.h"
#include "SelectorKeypad.h"

class MidiCntrState;

// What the object browsers (key maps, songs, algorithms, intonation tables, shift and velocity
// patterns) share: a grid that their opener builds for each opening, a keypad that types a
// number into the display, steppers and a knob that move the grid, category buttons that
// narrow it, the placement of all of it on a content block centred in width, and the parking
// when it is hidden. The grid's words go unchanged to an event list that the main editor
// empties; "OK" asks for the browser to close.
class ObjectBrowser : public juce::Component,
                      public juce::ChangeListener,
                      public stsbutListener,
                      public juce::ChangeBroadcaster
{
public:
    static constexpr int contentWidth = 950;
    static constexpr int contentHeight = 598;
    static constexpr int builtCategoryCount = 45;

    ObjectBrowser (MidiCntrState* device, int screenCode, const juce::String& title);
    ~ObjectBrowser() override;

    // Brings the browser to the front, records its screen code, places every child on the
    // content block centred in the width and takes the bounds. Children keep their home
    // rectangles, so a second call with the same width puts everything where the first did.
    void showAt (int x, int y, int width, int height);
    // Keeps the bounds for the browser's return, hides it and moves it out of sight.
    void park (juce::Point<int> parking);

    // Replaces the grid with a fresh one on the given store (the browser listens to it).
    StsGrid& replaceGrid (ObjStore* store);
    // Shows an object's number and name on the display (which clears a typed number).
    void showObject (int number);

    // Gives a button its home rectangle in content-block coordinates, where showAt puts it.
    static void setHome (StsBut& button, juce::Rectangle<int> home);

    // The list mode of a category button's request, by the browser's type code.
    static int categoryListMode (int typeCode);

    void mouseDown (const juce::MouseEvent&) override {}
    void mouseDrag (const juce::MouseEvent&) override {}
    void paint (juce::Graphics&) override;
    void resized() override {}
    void changeListenerCallback (juce::ChangeBroadcaster* source) override;
    void stsbutClicked (StsBut* source, int buttonId) override;

    MidiCntrState* device;
    const int screenCode;
    const juce::String title;
    int typeCode = 0;
    bool shown = false;
    // The bounds it had when it was last hidden; the main editor brings it back there.
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, contentWidth, contentHeight };
    juce::Rectangle<int> gridFrame, lcdBackdrop;
    int listMode = 0;
    int listArg = 0;
    int litCategory = 0;
    juce::Array<ControlEvent::Word> events;

    std::unique_ptr<StsGrid> grid;
    BigKnob knob;
    LCD_Comp display{ LCD_Comp::compact, 212, 103 };
    // EDIT, LIBRARY, OK; "1" to "9", "Clear", "0", "Enter", previous, next; the filter buttons.
    juce::OwnedArray<StsBut> commands, keypad, categoryButtons;
    StsBut* okButton = nullptr;
    // The id-25 and "ALL" buttons that the first opening appends to the category buttons.
    StsBut* idButton = nullptr;
    StsBut* allButton = nullptr;

    // Appends a button to the category buttons, as its opener does.
    StsBut& appendCategoryButton (const juce::String& text, int id);

private:
    void pressCategory (StsBut& button);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ObjectBrowser)
};
