#pragma once

#include "SelectorScreen.h"

struct ScreenHistory;

// What the object browsers (key maps, songs, algorithms, intonation tables, shift and velocity
// patterns) share: a grid built afresh for each opening, a keypad that types a
// number into the display, steppers and a knob that move the grid, category buttons that
// narrow it, the placement of all of it on a content block centred in width, and the parking
// when it is hidden. The grid's words go unchanged to an event list that the main editor
// empties; "OK" asks for the browser to close.
class ObjectBrowser : public SelectorScreen
{
public:
    int getScreenCode() const override { return screenCode; }
    static constexpr int contentWidth = 950;
    static constexpr int contentHeight = 598;
    // Below the caption bar and the channel strips above the content block.
    static constexpr int screenTop = 126;
    // Thirteen rows of 34 pixels.
    static constexpr int gridHeight = 442;
    // The filter buttons a browser builds: ids 0 to 19, 25, 32, 33 and "ALL"; the key-map and
    // velocity-pattern browsers add a button for each category value (ids 100 to 120) before
    // "ALL".
    static constexpr int builtCategoryCount = 24;
    static constexpr int builtCategoryCountWithValues = 45;

    enum class CategoryValues
    {
        none,
        built
    };

    ObjectBrowser (EngineServices* device, ScreenHistory& screens, int screenCode, const juce::String& title,
                   CategoryValues categoryValues = CategoryValues::none);

    // What the editor that hosts the browser gives it once, as it makes it: the store its grid
    // lists, its object type, whether it gets the id-25 and "ALL" buttons, and where it waits
    // while closed.
    struct Hosting
    {
        const ObjStore* store = nullptr;
        int typeCode = 0;
        bool withButtons = false;
        juce::Point<int> parking;
    };
    Hosting hosting;

    // A new grid on the hosting's store, listing every object of the channel with the opened
    // object selected; shown below the caption bar's band.
    void openScreen (const ScreenArgs& args, const ScreenStage& stage) override;
    void closeScreen() override;
    void layoutScreen (const ScreenStage& stage) override;

    // Brings the browser to the front, records its screen code, places every child on the
    // content block centred in the width and takes the bounds. Children keep their home
    // rectangles, so a second call with the same width puts everything where the first did.
    void showAt (int x, int y, int width, int height);
    // Keeps the bounds for the browser's return, hides it and moves it out of sight.
    void park (juce::Point<int> parking);

    // Shows an object's number and name on the display (which clears a typed number).
    void showObject (int number);

    // Gives a button its home rectangle in content-block coordinates, where showAt puts it.
    static void setHome (StsBut& button, juce::Rectangle<int> home);

    // The list mode of a category button's request, by the browser's type code.
    static int categoryListMode (int typeCode);

    void paint (juce::Graphics&) override;
    void resized() override {}
    void stsbutClicked (StsBut* source, int buttonId) override;

    ScreenHistory& screens;
    const int screenCode;
    const juce::String title;
    int typeCode = 0;
    // The bounds it had when it was last hidden; the main editor brings it back there.
    juce::Rectangle<int> homeRectangle;
    juce::Rectangle<int> contentBlock{ 0, 0, contentWidth, contentHeight };
    juce::Rectangle<int> gridFrame, lcdBackdrop;
    // Where showAt puts the display in the content block: beside the knob in most browsers.
    juce::Point<int> displayHome{ 160, 44 };
    int listMode = 0;
    int listArg = 0;
    int litCategory = 0;

    // EDIT, LIBRARY, OK; the filter buttons. The keypad holds "1" to "9", "Clear", "0",
    // "Enter", previous and next.
    juce::OwnedArray<StsBut> commands, categoryButtons;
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
