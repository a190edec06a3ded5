/*
 * Exercises a program selector opened on channel index 3, from its layout and painting to the
 * events it reports. Buttons, knob, display, grid and favourites popup are operated as a user
 * would, and the recorder, which is itself the listener here, turns the resulting events into
 * text. A selection on this side is a request: the typed entry stays until setChannelProgram()
 * brings the answer. Several tests lean on what an earlier step left behind, such as a filter or a
 * selected row, so their order matters.
 */
#include "SelectorFixture.h"

#include "model/FileLocations.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/FavBut.h"
#include "widgets/MarvolenCont.h"
#include "widgets/MouseDriver.h"

class ProgramSelector : public SelectorFixture
{
protected:
    ProgramSelector()
    {
        selector.setScreenListener (&recorder);
        selector.setBounds (16, 126, 992, 642);
        // As the main editor opens it on channel index 3.
        selector.channel = 3;
        // The selector and its grid each hold the channel, so both are set; the 3 returns as the
        // fourth number of the expected events.
        selector.grid.channel = 3;
        // Matches the listing loaded on the next line. The favourites test checks that a recall
        // comes back to this same pair.
        selector.lastListing = { 4, 0 };
        selector.grid.loadObjectList (4, 0);
    }

    void press (StsBut* button)
    {
        ASSERT_NE (button, nullptr);
        MouseDriver::press (*button, 5, 5);
        MouseDriver::release (*button, 5, 5);
        settle();
    }

    // Does not press the clear key first, so a test that enters two numbers has to see the first
    // entry closed in between.
    void typeAndEnter (const char* digits)
    {
        for (auto* d = digits; *d != 0; ++d)
            press (selector.keypadButton (*d == '0' ? 10 : *d - '1'));
        press (selector.keypadButton (11));
    }

    StsBut* minus() { return selector.keypadButton (13); }
    StsBut* plus() { return selector.keypadButton (12); }

    iPrgSelClass selector{ &engine };
    Recorder recorder;
};

TEST_F (ProgramSelector, ChildrenSitAtTheirHomesWhateverTheScreenSize)
{
    struct Case
    {
        const char* name;
        juce::Component* child;
        juce::Rectangle<int> bounds;
        bool visible;
    };
    // Bounds are relative to the selector. CLOSE has a home but is hidden, while category 0 is
    // parked at -1000 and still counts as visible, since isVisible() reads a flag and not the
    // position.
    const Case cases[] = {
        { "grid", &selector.grid, { 40, 24, 310, 544 }, true },
        { "display", &selector.display, { 376, 22, 280, 150 }, true },
        { "knob", &selector.knob, { 680, 28, 120, 110 }, true },
        { "EDIT", selector.actionButton (iPrgSelClass::editAction), { 516, 190, 86, 36 }, true },
        { "CLOSE", selector.actionButton (iPrgSelClass::closeAction), { 500, 530, 86, 36 }, false },
        { "FAVORITES", selector.actionButton (iPrgSelClass::favouritesAction), { 824, 500, 84, 36 }, true },
        { "PARAMETERS", selector.actionButton (iPrgSelClass::parametersAction), { 720, 190, 100, 36 }, true },
        { "ALL", selector.bankButton (iPrgSelClass::allBanks), { 400, 288, 70, 34 }, true },
        { "USER", selector.bankButton (iPrgSelClass::userBank), { 400, 380, 70, 34 }, true },
        { "5", selector.keypadButton (4), { 864, 64, 46, 34 }, true },
        { "Enter", selector.keypadButton (11), { 922, 136, 46, 34 }, true },
        { "-", minus(), { 680, 136, 46, 34 }, true },
        { "category 0", selector.categoryButton (0), { -1000, -1000, 86, 34 }, true },
        { "ORGAN", selector.categoryButton (4), { 516, 336, 86, 34 }, true },
        { "MISC", selector.categoryButton (10), { 618, 432, 86, 34 }, true },
    };
    // The first width is the fixture's own, the others are wider and narrower. The children must
    // neither move nor scale, even though a height of 500 ends above CLOSE at y 530.
    for (int width : { 992, 1400, 600 })
    {
        selector.setSize (width, 500);
        for (const auto& c : cases)
        {
            EXPECT_EQ (c.child->getBounds(), c.bounds) << c.name << " at width " << width;
            EXPECT_EQ (c.child->isVisible(), c.visible) << c.name;
        }
    }
    EXPECT_EQ (selector.categoryButton (0)->getText(), "- - - - -");
    EXPECT_EQ (selector.categoryButton (5)->getText(), "STRINGS/PAD");
}

TEST_F (ProgramSelector, KeypadEnterCommitsAListedNumberAndNothingElse)
{
    typeAndEnter ("300");
    EXPECT_EQ (recorder.take(), "14 11 11 3 300, 7 11 11 3 300");
    EXPECT_EQ (selector.display.entryText, "300"); // until the main editor answers

    // Plays the main editor's answer for channel 3, which ends the display's entry mode.
    selector.setChannelProgram (3, 300);
    EXPECT_FALSE (selector.display.showEntry);

    // 9999 is not among the programs, so Enter reports nothing, leaves the digits showing and
    // leaves no row selected.
    typeAndEnter ("9999");
    EXPECT_EQ (recorder.take(), "");
    EXPECT_EQ (selector.display.entryText, "9999");
    EXPECT_EQ (selector.grid.selectedRow, -1);
}

TEST_F (ProgramSelector, FiltersLightOneButtonAndListTheirPrograms)
{
    struct Case
    {
        StsBut* button;
        std::vector<int> listed;
    };
    // The order matters: ORGAN comes right after USER and still lists 300, which USER does not, so
    // a category replaces the bank filter instead of narrowing it. PIANO likewise spans both banks
    // with 1, 2, 3 and 4100.
    const Case cases[] = {
        { selector.bankButton (iPrgSelClass::factoryBank), { 1, 2, 3, 300, 301 } },
        { selector.bankButton (iPrgSelClass::userBank), { 4100 } },
        { selector.categoryButton (organCategory), { 300 } },
        { selector.categoryButton (pianoCategory), { 1, 2, 3, 4100 } },
        { selector.bankButton (iPrgSelClass::allBanks), { 1, 2, 3, 300, 301, 4100 } },
    };
    for (const auto& c : cases)
    {
        press (c.button);
        EXPECT_EQ (std::vector<int> (selector.grid.ids.begin(), selector.grid.ids.end()), c.listed)
            << c.button->getText();
        // Banks and categories are counted together, because lighting a button in one group must
        // also darken the lit one in the other.
        int lit = 0;
        for (int place = 0; place < 3; ++place)
            lit += selector.bankButton (place)->isLit() ? 1 : 0;
        for (int k = 0; k < iPrgSelClass::categoryButtonCount; ++k)
            lit += selector.categoryButton (k)->isLit() ? 1 : 0;
        EXPECT_EQ (lit, 1) << c.button->getText();
        EXPECT_TRUE (c.button->isLit()) << c.button->getText();
    }
    EXPECT_EQ (recorder.take(), ""); // listing selects nothing
}

TEST_F (ProgramSelector, StepsAndTheKnobCommitButNeverFromAnUnselectedList)
{
    selector.grid.selectObject (300, false);
    settle();
    // Discards what selecting 300 reported, so that the next check holds only the step to 301.
    recorder.take();

    press (plus());
    EXPECT_EQ (recorder.take(), "14 11 11 3 301, 7 11 11 3 301");
    // Filtering drops the selection. Minus then has nothing to step from and stays silent, while
    // plus starts at the first listed program, 1.
    press (selector.bankButton (iPrgSelClass::factoryBank));
    press (minus()); // nothing selected since the filter
    EXPECT_EQ (recorder.take(), "");
    press (plus());
    EXPECT_EQ (recorder.take(), "14 11 11 3 1, 7 11 11 3 1");

    selector.knob.direction = -1;
    selector.knob.sendChangeMessage();
    // sendChangeMessage() is asynchronous, and a second call before delivery merges with the
    // first, so the knob is seen to turn once.
    selector.knob.sendChangeMessage(); // coalesced: one step
    settle();
    EXPECT_EQ (recorder.take(), "7 11 11 3 1"); // at the top: re-committed
}

TEST_F (ProgramSelector, ActionsTheDisplayAndADoubleClickReport)
{
    // Row 3 * 16 + 11 = 59 of the control map holds the program of channel index 3.
    const int programRow = 3 * 16 + 11;
    engine.controlMap.setValue (programRow, 7); // absent
    // With program 7, which does not exist here, in the map, EDIT and INFO both stay silent. Once
    // the row holds 300 they report, and INFO alone carries the program number in its event.
    press (selector.actionButton (iPrgSelClass::editAction));
    press (selector.actionButton (iPrgSelClass::infoAction));
    EXPECT_EQ (recorder.take(), "");

    engine.controlMap.setValue (programRow, 300);
    press (selector.actionButton (iPrgSelClass::editAction));
    press (selector.actionButton (iPrgSelClass::infoAction));
    press (selector.actionButton (iPrgSelClass::parametersAction));
    EXPECT_EQ (recorder.take(), "15 0 11 3 0, 16 300 11 3 0, 25 0 11 3 0");

    MouseDriver::press (selector.display, 50, 50);
    // Messages are delivered after the press and again after the release, so the two cannot merge
    // into one. The click and the double-click together must give three of the events that
    // PARAMETERS gives.
    settle();
    MouseDriver::release (selector.display, 50, 50);
    settle();
    selector.grid.mouseDoubleClick (MouseDriver::at (selector.grid, 50, 10));
    EXPECT_EQ (recorder.take(), "25 0 11 3 0, 25 0 11 3 0, 25 0 11 3 0");
}

TEST_F (ProgramSelector, TheDisplayShowsTheChannelsProgramOnly)
{
    struct Case
    {
        int channel, program;
        int number, category;
        juce::String name, title, mark;
    };
    // The cases run in order on one selector: the last addresses channel 2, so the display must
    // keep program 301 from the case before it. The title counts channels from one, so index 3
    // reads "Ch. 4".
    const Case cases[] = {
        { 3, 300, 300, organCategory, "Tonewheel", "Ch. 4", "Vux" },
        { 3, 2, 2, pianoCategory, "Piano 2", "Ch. 4", "Plio" },
        { 3, 301, 301, 0, "Plain", "Ch. 4", "Plio" },
        { 2, 300, 301, 0, "Plain", "Ch. 4", "Plio" }, // another channel: unchanged
    };
    for (const auto& c : cases)
    {
        selector.setChannelProgram (c.channel, c.program);
        const auto& d = selector.display;
        EXPECT_EQ (d.number, c.number) << c.program;
        EXPECT_EQ (d.category, c.category) << c.program;
        // Trimmed, so that blanks around the name do not affect the comparison.
        EXPECT_EQ (d.name.trim(), c.name) << c.program;
        EXPECT_EQ (d.text3, c.title) << c.program;
        EXPECT_EQ (d.text4, c.mark) << c.program;
    }
}

TEST_F (ProgramSelector, NothingIsPaintedUntilShown)
{
    for (bool shown : { false, true })
    {
        if (shown)
            selector.layoutScreen ({ { 16, 64, 992, 704 }, { 0, 0, 1024, 798 }, 740 });
        else
            selector.closeScreen();
        // The image starts out transparent, so an alpha of 0 after paint() means that nothing was
        // drawn at that point.
        juce::Image image (juce::Image::ARGB, 200, 200, true);
        juce::Graphics g (image);
        selector.paint (g);
        EXPECT_EQ (image.getPixelAt (100, 100).getAlpha(), shown ? 255 : 0) << shown;
    }
}

TEST_F (ProgramSelector, FavouritesRecallAssignAndClose)
{
    juce::MemoryBlock bytes (96, true);
    // Three bytes a slot, a kind and then the number with its high byte first: 0, 1, 44 is kind 0
    // with 1 * 256 + 44 = 300, and 1, 0, 12 is kind 1 with 12.
    const uint8_t entries[] = { 0, 1, 44, 1, 0, 12 }; // program 300, setup 12
    bytes.copyFrom (entries, 0, sizeof (entries));
    favoritesFile().getParentDirectory().createDirectory();
    favoritesFile().replaceWithData (bytes.getData(), bytes.getSize());

    EXPECT_EQ (selector.getFavorites(), nullptr);
    press (selector.actionButton (iPrgSelClass::favouritesAction));
    auto* favourites = selector.getFavorites();
    ASSERT_NE (favourites, nullptr);
    EXPECT_TRUE (favourites->isVisible());
    EXPECT_EQ (favourites->getBounds(), selector.getLocalBounds());

    // Filters 300 out of the list, so the recall in slot 0 has to load the full listing again
    // before it can select the program.
    press (selector.bankButton (iPrgSelClass::userBank)); // program 300 is not listed here
    auto tap = [&] (int slot)
    {
        auto& s = favourites->slot (slot);
        MouseDriver::press (s, 5, 5);
        MouseDriver::release (s, 5, 5);
        settle();
    };
    tap (0);
    EXPECT_EQ (recorder.take(), "14 11 11 3 300, 7 11 11 3 300");
    EXPECT_EQ (selector.lastListing, (Listing{ 4, 0 }));
    EXPECT_EQ (favourites->highlightedSlot(), 0);
    tap (1);
    // A slot of the other kind selects nothing here. It is reported as a 24 event with the kind,
    // 1, second and the number, 12, last.
    EXPECT_EQ (recorder.take(), "24 1 11 3 12");

    // Plays a hold on slot 9. The event asks for a value, and the selector must remember the slot
    // until the number control changes.
    favourites->slot (9).eventCode = LcdEventCode::held;
    favourites->slot (9).sendChangeMessage();
    settle();
    EXPECT_EQ (recorder.take(), "19 0 11 3 0");
    // The value-entry panel sets the number control; the slot is assigned and the program chosen.
    favourites->getNumberControl().setParamValueNotify (2, true, true);
    settle();
    EXPECT_EQ (recorder.take(), "14 11 11 3 2, 7 11 11 3 2");
    EXPECT_EQ (favourites->slot (9).number, 2);

    press (&favourites->getCloseButton());
    EXPECT_FALSE (favourites->isVisible());
    // Closing also moves the popup off the selector to an empty rectangle, besides hiding it, and
    // reports nothing.
    EXPECT_EQ (favourites->getBounds(), juce::Rectangle<int> (-100, -100, 0, 0));
    EXPECT_EQ (recorder.take(), "");
}
