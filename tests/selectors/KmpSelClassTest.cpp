/*
 * Checks a key-map browser: which rows its category buttons list, how keypad and knob step or
 * select, and where its children are placed. SetUp fills a bank of four maps and opens the browser
 * on channel index 2 with map 7 selected. A press changes the grid or the display, words() passes
 * the grid's pending words on, and reports holds what the browser sends out. The opening leaves
 * words pending, so tests that compare words call words() once beforehand.
 */
#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "selectors/KmpSelClass.h"
#include "support/BankImageBuilder.h"
#include "support/ScreenReports.h"
#include "widgets/MouseDriver.h"
#include "widgets/WindowSession.h"

namespace
{
    constexpr int categoryByte = 50;

    // Builds a record of 60 bytes, so the category at byte 50 lies inside it.
    juce::MemoryBlock keyMap (const char* name, int category)
    {
        auto record = BankImageBuilder::namedRecord (name, 60);
        record[categoryByte] = (char) category;
        return record;
    }

    // A key-map browser opened as the main editor opens it, on a small bank: 1 of category 0,
    // 2 and 7 of category 3, 4100 of category 3 in the user range.
    class KeyMapBrowser : public ::testing::Test
    {
    protected:
        void SetUp() override
        {
            BankImageBuilder maps (ObjTypeCode::keyMap);
            maps.object (1, keyMap ("Straight", 0))
                .object (2, keyMap ("Split C4", 3))
                .object (7, keyMap ("Octaves", 3))
                .object (4100, keyMap ("My Map", 3));
            device.qor.keyMaps.store.parseImage (ObjTypeCode::keyMap, maps.build(), 8192);
            open (2, 7);
        }

        // Makes a new grid on each call, but the "ALL" button just once: appending it again would
        // leave two buttons with id 200 in the category list.
        void open (int channel, int number, int width = 992)
        {
            browser.typeCode = SelectorTypeCode::keyMaps;
            auto& grid = browser.replaceGrid (&device.qor.keyMaps.store);
            grid.applyStandardConfiguration (SelectorTypeCode::keyMaps, channel);
            grid.homeRectangle = { 0, 0, 274, 476 };
            grid.setBounds (grid.homeRectangle);
            grid.addChangeListener (&browser);
            if (browser.allButton == nullptr)
            {
                browser.allButton = &browser.appendCategoryButton ("ALL", 200);
                browser.allButton->addButtonListener (&browser);
            }
            ObjectBrowser::setHome (*browser.allButton, { 370, 136, 54, 34 });
            browser.allButton->setVisible (true);
            // Clears the display before the selection below, so nothing shown earlier can remain.
            browser.display.setObjectInfo (0, 0, 0, {}, {}, {}, {});
            browser.display.setVisible (true);
            grid.loadObjectList (4, 0);
            grid.selectObject (number, false);
            browser.showAt (16, 126, width, 642);
        }

        juce::String words()
        {
            browser.changeListenerCallback (browser.grid.get());
            juce::StringArray out;
            for (auto w : reports.take())
                out.add (juce::String::toHexString ((juce::int64) w).paddedLeft ('0', 16).toUpperCase());
            return out.joinIntoString (" ");
        }

        // Searches one list only, because ids repeat between lists: 200 is "ALL" among the
        // categories and the previous key on the keypad.
        static StsBut& find (juce::OwnedArray<StsBut>& list, int id)
        {
            for (auto* b : list)
                if (b->getButtonId() == id)
                    return *b;
            throw std::runtime_error ("no button");
        }
        StsBut& key (int id) { return find (browser.keypad, id); }
        StsBut& category (int id) { return find (browser.categoryButtons, id); }

        // A press as the button would deliver it; the category buttons that stay hidden are
        // pressed the same way, to show what their ids would list.
        static void press (StsBut& button) { MouseDriver::press (button, 5, 5); }

        // Declared in order of use: the browser needs device and screens, and reports needs the
        // browser, so destruction in reverse order never leaves one without what it refers to.
        MidiCntrState device;
        ScreenHistory screens;
        KmpSelClass browser{ &device, screens };
        ScreenReports reports{ browser };
    };
} // namespace

TEST_F (KeyMapBrowser, CategoryButtonsListByTheirIds)
{
    struct Case
    {
        int id;
        juce::Array<int> rows;
    };
    // Id 0 lists the maps below the user range and id 1 those in it. From 100 on, the id is 100
    // plus the category, so 103 gives category 3 from both ranges and 120 finds none. 200 lists
    // everything.
    const Case cases[] = {
        { 0, { 1, 2, 7 } },
        { 1, { 4100 } },
        { 2, {} },
        { 19, {} },
        { 25, {} },
        { 33, {} },
        { 103, { 2, 7, 4100 } },
        { 120, {} },
        { 200, { 1, 2, 7, 4100 } },
    };
    words();
    for (const auto& c : cases)
    {
        press (category (c.id));
        EXPECT_EQ (browser.grid->ids, c.rows) << c.id;
        // Listing drops the selection, even where map 7 is in the new list, and reports nothing.
        EXPECT_EQ (browser.grid->selectedRow, -1) << c.id;
        EXPECT_EQ (words(), "") << c.id;
        EXPECT_TRUE (category (c.id).isLit()) << c.id;
        // litCategory is a position in categoryButtons, not a button id.
        EXPECT_EQ (browser.categoryButtons[browser.litCategory], &category (c.id));
    }
    EXPECT_EQ (ObjectBrowser::categoryListMode (3), 5);
    EXPECT_EQ (ObjectBrowser::categoryListMode (SelectorTypeCode::keyMaps), 2);
}

TEST_F (KeyMapBrowser, ButtonsThatShareAnIdKeepTheirOwnMeaning)
{
    words();
    // "ALL" lists again and never steps; previous steps and never lists.
    press (*browser.allButton);
    EXPECT_EQ (words(), "");
    press (category (103));
    // No row is selected after the listing, so there is nothing to step back from; the next key
    // below then takes the first row, map 2.
    press (key (200));
    EXPECT_EQ (browser.grid->ids, juce::Array<int> ({ 2, 7, 4100 }));
    EXPECT_EQ (words(), "");
    press (key (201));
    EXPECT_EQ (words(), "000E008508520002 0007008508520002");

    // "6" types; EDIT and LIBRARY, which carry 6 too, do nothing.
    press (key (6));
    // Had either button typed its 6, the entry would read 66 or more.
    press (*browser.commands[0]);
    press (*browser.commands[1]);
    EXPECT_EQ (browser.display.entryNumber, 6);
    EXPECT_EQ (words(), "");

    // "OK" asks to close, with every field 0; "0" types.
    press (*browser.okButton);
    // Taken straight from reports, without the grid's callback, so the word can come from the
    // press alone. This local hides the helper words() for the rest of the test.
    const auto words = reports.take();
    EXPECT_EQ (words.size(), 1);
    EXPECT_EQ (words[0], ControlEvent::make (SelectorEventKind::close, 0, 0, 0, 0));
    // 6 followed by 0 makes 60, so OK has left the entry open.
    press (key (0));
    EXPECT_EQ (browser.display.entryNumber, 60);
}

TEST_F (KeyMapBrowser, EnterFindsATypedNumberAmongAllKeyMaps)
{
    words();
    // The list now holds map 4100 alone, so Enter can reach map 7 only by listing all maps again.
    press (category (1));
    press (key (7));
    press (key (100));
    EXPECT_EQ (browser.grid->ids, juce::Array<int> ({ 1, 2, 7, 4100 }));
    EXPECT_EQ (words(), "000E008508520007 0007008508520007");
    EXPECT_TRUE (browser.display.showEntry);

    // Key 99 clears the 7 typed before; without it the 5 would make 75. Map 5 does not exist, so
    // Enter drops the selection, reports nothing and keeps the typed text.
    press (key (99));
    press (key (5));
    press (key (100));
    EXPECT_EQ (browser.grid->selectedRow, -1);
    EXPECT_EQ (words(), "");
    EXPECT_EQ (browser.display.entryText, "5");
}

TEST_F (KeyMapBrowser, TheKnobStepsOneRowPerMessage)
{
    words();
    // Map 7 is in row 2 of the full list, so one step back selects map 2.
    browser.knob.direction = -1;
    browser.changeListenerCallback (&browser.knob);
    EXPECT_EQ (words(), "000E008508520002 0007008508520002");
}

TEST_F (KeyMapBrowser, ChildrenSitOnTheCentredBlockAndStayThereOnALaterPlacement)
{
    // The block is 950 wide, and (992 - 950) / 2 = 21. The children add that to their own places,
    // as in 370 + 21 = 391 for "ALL".
    EXPECT_EQ (browser.contentBlock.getX(), 21);
    EXPECT_EQ (browser.display.getBounds(), juce::Rectangle<int> (181, 44, 216, 48));
    EXPECT_EQ (browser.gridFrame, juce::Rectangle<int> (51, 132, 274, 476));
    EXPECT_EQ (browser.knob.getBounds(), juce::Rectangle<int> (675, 30, 120, 120));
    // A place of -1000 in the block keeps this button off the screen while it still exists.
    EXPECT_EQ (browser.commands[1]->getX(), 21 - 1000);
    EXPECT_EQ (browser.allButton->getBounds(), juce::Rectangle<int> (391, 136, 54, 34));
    EXPECT_EQ (screens.current, ScreenCode::keyMaps);

    juce::Array<juce::Rectangle<int>> first;
    for (auto* child : browser.getChildren())
        first.add (child->getBounds());
    // Each placement must start from the places within the block. Adding the offset to the current
    // bounds would push every child another 21 to the right.
    browser.showAt (16, 126, 992, 642);
    for (int i = 0; i < browser.getNumChildComponents(); ++i)
        EXPECT_EQ (browser.getChildComponent (i)->getBounds(), first[i]) << i;
    EXPECT_EQ (screens.previous, ScreenCode::keyMaps);

    struct Offset
    {
        int width, x0;
    };
    // A narrower window does not shrink the block, which then starts left of the edge. The
    // division truncates toward zero: 949 gives -1 / 2 = 0, and 948 gives -1.
    for (const auto& o : { Offset{ 950, 0 }, Offset{ 949, 0 }, Offset{ 948, -1 }, Offset{ 900, -25 } })
    {
        browser.showAt (16, 126, o.width, 642);
        EXPECT_EQ (browser.contentBlock.getX(), o.x0) << o.width;
    }
}

TEST_F (KeyMapBrowser, ParkingKeepsTheBoundsForTheReturn)
{
    browser.park ({ -3300, -3000 });
    EXPECT_FALSE (browser.isVisible());
    EXPECT_EQ (browser.getBounds(), juce::Rectangle<int> (-3300, -3000, 50, 50));
    // The parked bounds do not overwrite the home rectangle, which still holds the place of the
    // last showing.
    EXPECT_EQ (browser.homeRectangle, juce::Rectangle<int> (16, 126, 992, 642));

    juce::Image image (juce::Image::ARGB, 100, 100, true);
    image.clear (image.getBounds(), juce::Colours::magenta);
    {
        juce::Graphics g (image);
        browser.paint (g);
    }
    EXPECT_EQ (image.getPixelAt (50, 50), juce::Colours::magenta);
}
