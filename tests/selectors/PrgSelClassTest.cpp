// The program window on its own: what a program load builds, the picture behind the panel, how
// the controls reach their rows and how the window follows row changes.
#include "app/MainCompFixture.h"
#include "model/BankClasses.h"
#include "selectors/PrgSelClass.h"
#include "support/TestPrograms.h"

namespace
{
    using TestPrograms::TableRow;
    // Byte offsets in a program record. install() writes the category number at 30, and at 157
    // either 'x' for an organ or 0 for any other program.
    constexpr int organMark = 157, categoryByte = 30;
    constexpr juce::uint32 fill = 0xFF131313;

    juce::Rectangle<int> boundsOf (const StsCont& c) { return c.getBounds(); }
} // namespace

// The fixture makes the processor but no window. A test installs a program and calls open() before
// it uses control(), visibleControls() or pixel(), since these go through the window pointer,
// which is null until then.
class ProgramWindow : public MainCompFixture
{
protected:
    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeProcessor();
    }

    void TearDown() override
    {
        // The window was built with a pointer to the engine, so it goes before the base class
        // tears down what the tests ran on.
        window = nullptr;
        MainCompFixture::TearDown();
    }

    // Puts a program of the given category, organ or not, with a parameter table into an
    // empty slot of the processor's own bank.
    int install (int id, int category, bool organ, std::vector<TableRow> table)
    {
        auto record = TestPrograms::make ({ { categoryByte, category }, { organMark, organ ? 'x' : 0 } }, {},
                                          TestPrograms::padded (table));
        // The id is the key in the store, so programs that must exist side by side need different
        // ids.
        engine().qor.programBank->store.replaceObject (id, record);
        return id;
    }

    // The window as the main editor opens it on a 1024 x 768 editor (or wider).
    PrgSelClass& open (int channel, int program, int editorWidth = 1024)
    {
        // One window serves repeated calls, so a second open() tests the change from the program
        // before. A test that needs a fresh window sets the pointer to null first, as the organ
        // picture test does.
        if (window == nullptr)
            window = std::make_unique<PrgSelClass> (&engine());
        engine().selectChannelProgram (program, channel);
        window->channel = channel;
        window->windowShown = true;
        window->windowWidth = editorWidth - 32;
        // Sixteen pixels stay free on both sides: 1024 - 32 = 992 wide from x 16 ends at 1008.
        window->setBounds (16, 126, editorWidth - 32, 642);
        window->loadProgram (channel, program);
        return *window;
    }

    StsCont& control (int i) { return *window->quickControls[i]; }

    // Goes through all the control slots and not just usedControlCount, so a control left visible
    // from an earlier program appears in the result.
    std::vector<int> visibleControls()
    {
        std::vector<int> shown;
        for (int i = 0; i < PrgSelClass::controlCount; ++i)
            if (control (i).isVisible())
                shown.push_back (i);
        return shown;
    }

    juce::Colour pixel (int x, int y) { return window->panelImage.getPixelAt (x, y); }

    std::unique_ptr<PrgSelClass> window;
};

//==============================================================================
TEST_F (ProgramWindow, AnOrdinaryProgramWithoutControllersShowsTheSevenStripControls)
{
    const int id = install (4001, 3, false, {});
    auto& w = open (15, id);

    EXPECT_EQ (w.usedControlCount, 7);
    EXPECT_EQ (visibleControls(), (std::vector<int>{ 0, 1, 2, 3, 4, 5, 6 }));
    struct Expected
    {
        juce::Rectangle<int> bounds;
        int position;
    };
    const Expected expected[] = {
        { { 320, 10, 50, 180 }, StripPosition::level },       { { 390, 115, 60, 80 }, StripPosition::pan },
        { { 480, 10, 140, 36 }, StripPosition::insertChain }, { { 480, 65, 140, 36 }, StripPosition::aux1Chain },
        { { 520, 115, 60, 80 }, StripPosition::aux1Level },   { { 650, 65, 140, 36 }, StripPosition::aux2Chain },
        { { 690, 115, 60, 80 }, StripPosition::aux2Level },
    };
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (boundsOf (control (i)), expected[i].bounds) << i;
        EXPECT_EQ (control (i).getItem(), ControlMap::stripRow (15, expected[i].position)) << i;
        EXPECT_EQ (control (i).channel, 15) << i;
        EXPECT_EQ (control (i).group, (int) RowScope::strip) << i;
    }
    // The loop above gets its expected rows from stripRow(). These literal numbers pin the mapping
    // itself, so a change there is noticed even if the window follows it.
    EXPECT_EQ (control (0).getItem(), 250);
    EXPECT_EQ (control (1).getItem(), 249);
    EXPECT_TRUE (control (1).lit) << "the Pan knob draws lit";
    EXPECT_EQ (control (0).getValue(), engine().controlMap.value (250)) << "every control shows its row";

    EXPECT_EQ (w.programDisplay.number, id);
    EXPECT_EQ (w.programDisplay.text3, "Ch. 16");
    EXPECT_EQ (w.programDisplay.text4, "Plio");
    EXPECT_EQ (w.programDisplay.getPosition(), juce::Point<int> (10, 10));
    EXPECT_EQ (w.hoverLabel.getBounds(), juce::Rectangle<int> (50, 176, 200, 14));
}

TEST_F (ProgramWindow, ProgramControllersFillTheGridBySubsystemThenInTableOrder)
{
    // In a table row the first number is the subsystem and the last the controller. Controller 5
    // stands first in the table but belongs to subsystem 2, so it must come after 12, 80 and 64 of
    // subsystem 1.
    const int id =
        install (4002, 2, false, { { 2, 1, 0, 5 }, { 1, 2, 0, 12 }, { 1, 3, 0, 80 }, { 1, 4, 0, 64 }, { 4, 5, 0, 3 } });
    auto& w = open (0, id);

    struct Expected
    {
        int controller;
        juce::Rectangle<int> bounds;
        int look;
    };
    // Columns are 88 pixels apart from x 20, so the fourth place is at 20 + 3 * 88 = 284. Knobs
    // are 80 high and switches 50, with the same top edge.
    const Expected expected[] = {
        { 12, { 20, 230, 74, 80 }, StsCont::knob },
        { 80, { 108, 230, 74, 50 }, StsCont::pushSwitch },
        { 64, { 196, 230, 74, 50 }, StsCont::pushSwitch },
        { 5, { 284, 230, 74, 80 }, StsCont::knob }, // "Aux 1" after every "Synth" controller
        { 3, { 372, 230, 74, 80 }, StsCont::knob },
    };
    ASSERT_EQ (w.usedControlCount, 7 + (int) std::size (expected));
    for (int i = 0; i < (int) std::size (expected); ++i)
    {
        auto& c = control (7 + i);
        EXPECT_EQ (c.getItem(), ControlMap::controllerRow (0, expected[i].controller)) << i;
        EXPECT_EQ (boundsOf (c), expected[i].bounds) << i;
        EXPECT_EQ (c.group, (int) RowScope::controller) << i;
        EXPECT_TRUE (c.isVisible()) << i;
    }
}

TEST_F (ProgramWindow, FiftyListedControllersLeaveOutAllButTheFirstFortyThree)
{
    std::vector<TableRow> table;
    for (int c = 33; c < 83; ++c)
        table.push_back ({ 1, c, 0, c });
    auto& w = open (1, install (4005, 1, false, table));

    // 50 slots less the 7 strip controls leave 43 places, so the last controller shown is 33 + 42
    // = 75, at index 49.
    EXPECT_EQ (w.usedControlCount, PrgSelClass::controlCount);
    EXPECT_EQ (control (7).getItem(), ControlMap::controllerRow (1, 33));
    EXPECT_EQ (control (49).getItem(), ControlMap::controllerRow (1, 75));
    // The last place, 42 counted from 0, is 3 * 11 + 9: the tenth column of the fourth row in a
    // grid of eleven columns. Rows 90 apart put it at 230 + 3 * 90 = 500.
    EXPECT_EQ (boundsOf (control (49)).getPosition(), juce::Point<int> (20 + 88 * 9, 500));
}

TEST_F (ProgramWindow, AnOrganProgramShowsDrawbarsAndSwitchesAndNoControllerTwice)
{
    const int id = install (4006, 4, true, { { 1, 1, 0, 12 }, { 1, 2, 0, 74 } });
    auto& w = open (15, id);

    EXPECT_EQ (w.programDisplay.text4, "Vux");
    EXPECT_EQ (w.panelKind, PrgSelClass::organPanelKind);
    // 7 strip controls, 9 drawbars at 7 to 15, 9 switches at 16 to 24 and controller 74 at 25 make
    // 26. Controller 12 from the table adds none because an organ control already works it.
    EXPECT_EQ (w.usedControlCount, 26);
    EXPECT_EQ (w.firstSwitchIndex, 16);
    EXPECT_EQ (boundsOf (control (0)), juce::Rectangle<int> (10, 200, 50, 180));
    EXPECT_EQ (control (7).getItem(), 2188) << "the 16' drawbar on channel 16";
    EXPECT_EQ (boundsOf (control (7)), juce::Rectangle<int> (360, 212, 35, 178));
    EXPECT_TRUE (control (7).image1.isValid()) << "a drawbar has its handle";
    EXPECT_EQ (control (16).getItem(), 2256) << "the Brake switch";
    EXPECT_EQ (control (16).alternateOnColour, 1);
    EXPECT_EQ (boundsOf (control (24)), juce::Rectangle<int> (878, 130, 52, 34));
    EXPECT_EQ (control (25).getItem(), ControlMap::controllerRow (15, 74));
    EXPECT_EQ (boundsOf (control (25)), juce::Rectangle<int> (372, 36, 74, 80));

    // Back to an ordinary program: the organ's controls go, Level moves back.
    open (15, install (4007, 4, false, {}));
    // Program 4007 has category 4 as well but no organ mark, so the mark and not the category
    // decides which panel is built. The window is the same one, so leftovers of the organ would be
    // listed here.
    EXPECT_EQ (visibleControls(), (std::vector<int>{ 0, 1, 2, 3, 4, 5, 6 }));
    EXPECT_EQ (boundsOf (control (0)), juce::Rectangle<int> (320, 10, 50, 180));
}

//==============================================================================
TEST_F (ProgramWindow, TheFirstWindowOnACategoryZeroProgramHasItsPicture)
{
    // The window is new and the category is 0, so a kind of zero must not pass for a picture
    // already rendered.
    const int id = install (4008, 0, false, {});
    open (0, id);
    EXPECT_NE (pixel (500, 40), juce::Colour (fill)) << "the band behind the strip controls";
    EXPECT_NE (pixel (985, 40), juce::Colour (fill)) << "the band's last column stretched to the edge";
    EXPECT_NE (pixel (980, 205), juce::Colour (fill)) << "the separator across the full width";
    EXPECT_EQ (pixel (500, 300), juce::Colour (fill));

    // A second program of the same kind keeps the picture; another category renders anew.
    const auto rendered = window->panelImage;
    open (0, install (4009, 0, false, {}));
    // juce::Image compares the shared pixel data by identity, not pixel by pixel. Equal means
    // nothing was rendered again, and unequal means a new image even if it looked alike. Holding
    // the old image keeps its data alive, so a new one cannot sit at the same address.
    EXPECT_TRUE (window->panelImage == rendered);
    open (0, install (4010, 6, false, {}));
    EXPECT_FALSE (window->panelImage == rendered);
}

TEST_F (ProgramWindow, TheOrganPictureStartsBelowAStripAndCarriesTheCaptions)
{
    const int id = install (4011, 4, true, {});
    // 1,024 pixels cut the picture at the right edge; 1,200 carry its last column to the edge.
    for (const int editorWidth : { 1056, 1232 })
    {
        // A new window for each width, so the second picture cannot be the one rendered for the
        // first. open() takes off 32, which gives windows of 1024 and 1200 pixels.
        window = nullptr;
        open (2, id, editorWidth);
        for (const int x : { 0, 300, 900 })
            EXPECT_EQ (pixel (x, 5), juce::Colour (fill)) << "rows 0 to 11 stay plain";
        EXPECT_NE (pixel (300, 40), juce::Colour (fill));
        EXPECT_NE (pixel (window->getWidth() - 4, 40), juce::Colour (fill)) << editorWidth;

        // Each footage caption stands under its drawbar in the organ's ink.
        for (int bar = 7; bar < 16; ++bar)
        {
            // The search box is 35 pixels wide, like a drawbar, and starts at y 390, where the
            // drawbar ends (212 + 178). The fill's blue is 0x13, so a blue above 0x80 means
            // something was drawn there.
            bool inked = false;
            for (int y = 390; y < 402 && !inked; ++y)
                for (int x = window->slotX[bar] - 2; x < window->slotX[bar] + 33 && !inked; ++x)
                    inked = pixel (x, y).getBlue() > 0x80;
            EXPECT_TRUE (inked) << bar;
        }
    }
}

//==============================================================================
TEST_F (ProgramWindow, ControlsSetTheirRowsButTheChainBoxesOnlyShow)
{
    const int id = install (4012, 2, false, { { 1, 1, 0, 3 }, { 1, 2, 0, 74 } });
    auto& w = open (4, id);
    auto& map = engine().controlMap;

    // A knob of controller 74, dragged up, sends every value as the row's controller.
    auto& knob = control (8);
    ASSERT_EQ (knob.getItem(), ControlMap::controllerRow (4, 74));
    // This value has to lie at least 10 below the row's maximum, because a clipped drag would not
    // reach before + 10.
    const int before = knob.getValue();
    const auto sent = sentAfter (
        [&]
        {
            // Twenty pixels up give ten steps, two pixels a step.
            MouseDriver::press (knob, 37, 40);
            MouseDriver::dragTo (knob, 37, 20);
            MouseDriver::release (knob, 37, 20);
        });
    EXPECT_EQ (map.value (knob.getItem()), before + 10);
    EXPECT_EQ (knob.getValue(), before + 10) << "the control shows the value at once";
    // B4 is the MIDI status of a control change on the fifth channel, index 4, and 4A is 74 in
    // hex.
    EXPECT_TRUE (sent.startsWith ("B44A")) << sent;

    // Controller 3 shares the AUX 1 chain's position among its rows, and works.
    auto& three = control (7);
    const auto sentByThree = sentAfter (
        [&]
        {
            MouseDriver::press (three, 37, 40);
            MouseDriver::dragTo (three, 37, 30);
            MouseDriver::release (three, 37, 30);
        });
    EXPECT_TRUE (sentByThree.startsWith ("B403")) << sentByThree;
    EXPECT_EQ (map.value (three.getItem()), three.getValue());

    // The FX chain boxes change nothing.
    for (const int box : { w.insertBoxIndex, w.aux1BoxIndex, w.aux2BoxIndex })
    {
        auto& c = control (box);
        const int chain = map.value (c.getItem());
        EXPECT_EQ (sentAfter ([&] { MouseDriver::click (c, 20, 25); }), "") << box;
        EXPECT_EQ (map.value (c.getItem()), chain) << box;
    }
}

TEST_F (ProgramWindow, TheHoverCaptionNamesTheControllerUnderThePointer)
{
    auto& w = open (0, install (4013, 2, false, { { 1, 1, 0, 74 } }));
    auto& knob = control (7);
    engine().controlMap.setNameCode (knob.getItem(), {});
    knob.mouseEnter (MouseDriver::at (knob, 5, 5));
    EXPECT_EQ (w.hoverLabel.text, "MIDI 74") << "a controller row without a name";
    knob.mouseExit (MouseDriver::at (knob, 5, 5));
    EXPECT_EQ (w.hoverLabel.text, "");

    engine().controlMap.setNameCode (knob.getItem(), "Cutoff");
    knob.mouseEnter (MouseDriver::at (knob, 5, 5));
    EXPECT_EQ (w.hoverLabel.text, "Cutoff");
}

TEST_F (ProgramWindow, FollowsItsChannelsRowsAndReloadsOnceAfterABurst)
{
    const int first = install (4014, 2, false, {}), second = install (4015, 5, false, {});
    auto& w = open (3, first);

    const int level = engine().controlMap.maxValue (ControlMap::stripRow (3, StripPosition::level)) - 3;
    // parameterChanged() is called directly on the window, so the test sees its reaction alone.
    w.parameterChanged (ControlMap::stripRow (3, StripPosition::level), level);
    EXPECT_EQ (control (0).getValue(), level);
    w.parameterChanged (ControlMap::stripRow (2, StripPosition::level), level - 5);
    EXPECT_EQ (control (0).getValue(), level) << "another channel's row";
    w.parameterChanged (ControlMap::stripRow (2, StripPosition::program), second);
    EXPECT_FALSE (w.isRefreshPending()) << "another channel's program";

    // Two program changes close together: only the second one is loaded. They come in one go,
    // with no turn of the message loop between them: the window's wait is shorter than a loaded
    // machine may take for any turn of the loop, and a timer started anew may fire early.
    w.parameterChanged (ControlMap::stripRow (3, StripPosition::program), first + 100);
    EXPECT_TRUE (w.isRefreshPending());
    w.parameterChanged (ControlMap::stripRow (3, StripPosition::program), second);
    // Looked at in each turn of the loop, so a load of the first program would be caught even if
    // the second replaced it later.
    bool sawFirst = false;
    ASSERT_TRUE (pumpUntil (
        [&]
        {
            sawFirst = sawFirst || w.program == first + 100;
            return !w.isRefreshPending();
        },
        2000));
    EXPECT_FALSE (sawFirst);
    EXPECT_EQ (w.program, second);
    EXPECT_EQ (w.programDisplay.number, second);
    EXPECT_EQ (w.panelKind, 5);

    // A selection for another channel reloads nothing.
    w.scheduleRefresh (7, first);
    // Waits until no refresh is pending before looking, since a wrong reload would come only after
    // the wait.
    ASSERT_TRUE (pumpUntil ([&] { return !w.isRefreshPending(); }, 2000));
    EXPECT_EQ (w.program, second);
}

TEST_F (ProgramWindow, APressOnTheDisplayPutsTheWindowOutOfSight)
{
    auto& w = open (0, install (4016, 1, false, {}));
    // Made visible beforehand, so that the check below tests the press and not the state open()
    // left.
    w.setVisible (true);
    MouseDriver::click (w.programDisplay, 20, 20);
    settle();
    EXPECT_FALSE (w.isVisible());
    EXPECT_TRUE (w.windowShown) << "the window stays open for the main editor";
}
