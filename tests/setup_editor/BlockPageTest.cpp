/*
 * Checks the setup editor pages that stack one block per controller: which blocks a page has and
 * where they lie, how scrolling moves them, and what an edit, a value entry request or a change of
 * zone leads to. The tests get their pages from build(), which loads the zone, so any zone data a
 * test relies on has to be in the buffer before that call. Change messages are asynchronous, so
 * the tests dispatch them by hand before they look at positions, events or sent messages.
 */
#include "AssignBlockFixture.h"
#include "setup_editor/pages/BlockPage.h"

namespace
{
    using MakePage = std::function<std::unique_ptr<BlockPage> (MidiCntrState*)>;

    // The lambda's unique_ptr<Page> is converted to unique_ptr<BlockPage>, so Page has to derive
    // from BlockPage. This lets one case table hold factories for different page classes.
    template <typename Page> MakePage maker()
    {
        return [] (MidiCntrState* d) { return std::make_unique<Page> (d); };
    }
} // namespace

class BlockPageTest : public AssignBlockFixture
{
protected:
    // The page as the window places it, loaded for a zone.
    std::unique_ptr<BlockPage> build (const MakePage& make, int z = 0)
    {
        auto page = make (engine.get());
        // The order matters: the size comes first, then the content is placed in it, and the zone
        // is loaded last.
        page->setBounds (110, 160, 840, 500);
        page->placeContent();
        page->showZone (z);
        return page;
    }

    static juce::String blockYs (const BlockPage& page)
    {
        // The tops in list order, so that one text comparison covers the whole list; a page
        // without blocks gives an empty text.
        juce::StringArray ys;
        for (auto* b : page.blocks)
            ys.add (juce::String (b->getY()));
        return ys.joinIntoString (" ");
    }

    // Moves the page's scroll bar as a turned wheel does, then lets it go, as the mouse does.
    static void scrollTo (BlockPage& page, int position)
    {
        auto& bar = *page.scrollBar;
        bar.lastAction = LscrollClass::changing;
        // scrollBy takes a distance, so the target is turned into one: from 0 to 114 it is 114.
        // Listeners hear of the move only once the pending message is dispatched.
        bar.scrollBy (position - bar.position);
        bar.dispatchPendingMessages();
    }

    static void release (BlockPage& page)
    {
        auto& bar = *page.scrollBar;
        bar.mouseUp (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f, 0.0f, 0.0f,
                                       0.0f, 0.0f, &bar, &bar, juce::Time::getCurrentTime(), {},
                                       juce::Time::getCurrentTime(), 1, false));
        bar.dispatchPendingMessages();
    }
};

TEST_F (BlockPageTest, EachPageStacksItsControllersBlocks)
{
    struct Case
    {
        const char* name;
        MakePage make;
        const char* blocks;
        int width;
        bool scrolls;
    };
    // A block is written as title:controllerIndex, in list order. On a page with a scroll bar the
    // blocks are 780 wide instead of 840, which keeps them clear of the bar at x = 795. Overflow
    // does not decide whether there is a bar: five sliders take 5 * 76 = 380 of the page's 500
    // pixels and still have one.
    const Case cases[] = {
        { "wheel", maker<Setp_Wheel>(), "Pitch Up:0 Pitch Down:1 Mod Wheel:2", 840, false },
        { "slider", maker<Setp_Sliders>(), "Slider 1:4 Slider 2:5 Slider 3:6 Slider 4:7 Slider 5:14", 780, true },
        { "cc pedal", maker<Setp_CCPedal>(), "CC Pedal:8", 840, false },
        { "knob", maker<Setp_Knobs>(), "Knob 1:19 Knob 2:20 Knob 3:21 Knob 4:22 Knob 5:23", 780, true },
        { "pressure", maker<Setp_Pressure>(), "Pressure:3", 840, false },
        { "switch", maker<Setp_Switches>(),
          "Variation Sw.:4 Arp Sw.:3 Arp Latch:2 CC Sequencer:1 Switch 1:8 Switch 2:9 Switch 3:10 Switch 4:11 "
          "Switch 5:12",
          780, true },
        { "sw pedal", maker<Setp_PedalSW>(), "Pedal SW 1a:5 Pedal SW 1b:17 Pedal SW 2a:6 Pedal SW 2b:7", 840, false },
        { "pads", maker<Setp_Pads>(), "", 840, false },
        { "key trigger", maker<Setp_KeyTrig>(),
          "Key 1:18 Key 2:19 Key 3:20 Key 4:21 Key 5:22 Key 6:23 Key 7:24 Key 8:25 Key 9:26 Key 10:27 Key 11:28 "
          "Key 12:29",
          780, true },
    };
    for (const auto& c : cases)
    {
        auto page = build (c.make);
        juce::StringArray blocks;
        for (int i = 0; i < page->blocks.size(); ++i)
        {
            auto* b = page->blocks[i];
            blocks.add (b->title + ":" + juce::String (b->controllerIndex));
            EXPECT_EQ (b->getBounds(), juce::Rectangle<int> (0, 76 * i, c.width, 76)) << c.name << " " << i;
        }
        // For the pads page the loop above checks nothing, as there are no blocks; this comparison
        // with an empty text is what covers it.
        EXPECT_EQ (blocks.joinIntoString (" "), c.blocks) << c.name;
        EXPECT_EQ (page->blockCount, page->blocks.size());
        // Fatal on a mismatch, because the bar is dereferenced just below.
        ASSERT_EQ (page->scrollBar != nullptr, c.scrolls) << c.name;
        if (c.scrolls)
        {
            EXPECT_EQ (page->scrollBar->getBounds(), juce::Rectangle<int> (795, 10, 44, 460)) << c.name;
        }
    }
}

TEST_F (BlockPageTest, ScrollingMovesTheListAndLettingGoRestsItOnAWholeRow)
{
    struct Case
    {
        const char* name;
        MakePage make;
        int position;
        const char* whileMoving;
        const char* atRest;
    };
    // While the bar moves, the top of block i is 76 * i minus the scrolled distance. Letting go
    // rounds that distance to whole rows, an exact half going to the smaller number: 114 is 1.5
    // rows and rests at 76, while 115 rests at 152. The result is capped at the last block: 420
    // would round to six rows, but five blocks stop at 4 * 76 = 304.
    const Case cases[] = {
        { "slider 100", maker<Setp_Sliders>(), 100, "-100 -24 52 128 204", "-76 0 76 152 228" },
        { "slider half a row", maker<Setp_Sliders>(), 114, "-114 -38 38 114 190", "-76 0 76 152 228" },
        { "slider past half", maker<Setp_Sliders>(), 115, "-115 -39 37 113 189", "-152 -76 0 76 152" },
        // At its end the list has moved every row away; at rest the last block stays in view.
        { "slider end", maker<Setp_Sliders>(), 420, "-420 -344 -268 -192 -116", "-304 -228 -152 -76 0" },
        { "switch 120", maker<Setp_Switches>(), 120, "-120 -44 32 108 184 260 336 412 488",
          "-152 -76 0 76 152 228 304 380 456" },
        { "switch 38", maker<Setp_Switches>(), 38, "-38 38 114 190 266 342 418 494 570",
          "0 76 152 228 304 380 456 532 608" },
        // One key trigger step moves the list two pixels; the end rests on the twelfth block.
        { "key end", maker<Setp_KeyTrig>(), 440, "-880 -804 -728 -652 -576 -500 -424 -348 -272 -196 -120 -44",
          "-836 -760 -684 -608 -532 -456 -380 -304 -228 -152 -76 0" },
        { "key 19", maker<Setp_KeyTrig>(), 19, "-38 38 114 190 266 342 418 494 570 646 722 798",
          "0 76 152 228 304 380 456 532 608 684 760 836" },
        { "key 20", maker<Setp_KeyTrig>(), 20, "-40 36 112 188 264 340 416 492 568 644 720 796",
          "-76 0 76 152 228 304 380 456 532 608 684 760" },
    };
    for (const auto& c : cases)
    {
        // A new page for each case, so that no scroll position carries over from the one before.
        auto page = build (c.make);
        scrollTo (*page, c.position);
        EXPECT_EQ (blockYs (*page), c.whileMoving) << c.name;
        release (*page);
        EXPECT_EQ (blockYs (*page), c.atRest) << c.name;
        // Only the list snaps to a row: let go at 100, the blocks rest 76 pixels up while the bar
        // still says 100.
        EXPECT_EQ (page->scrollBar->position, c.position) << c.name << ": the bar stays where it was let go";
    }
}

TEST_F (BlockPageTest, TheKnobPagesWheelMovesTheListTwentyPixels)
{
    auto page = build (maker<Setp_Knobs>());
    page->scrollBar->mouseWheelMove (juce::MouseEvent (juce::Desktop::getInstance().getMainMouseSource(), {}, {}, 0.0f,
                                                       0.0f, 0.0f, 0.0f, 0.0f, page->scrollBar.get(),
                                                       page->scrollBar.get(), juce::Time::getCurrentTime(), {},
                                                       juce::Time::getCurrentTime(), 1, false),
                                     { 0.0f, 1.0f, false, false, false });
    page->scrollBar->dispatchPendingMessages();
    // No release follows the wheel, so the list is not rounded to a row: the second block stands
    // at 76 - 20 = 56.
    EXPECT_EQ (blockYs (*page), "-20 56 132 208 284");
}

TEST_F (BlockPageTest, ANewModeAsksForTheZoneOfThatBlockOnly)
{
    // These are the controller indexes of the page's five blocks; for controller 6, the third
    // block, the parameter is 67. They are written before build() so that the blocks load them.
    for (const int controller : { 4, 5, 6, 7, 14 }) // every slider is off in zone 3
        zone (2).setEntryParam (controller * 10 + 7, -1);
    auto page = build (maker<Setp_Sliders>(), 2);
    auto& third = *page->blocks[2];
    ASSERT_EQ (third.mode, -1);

    const auto sent = sentAfter (
        [&]
        {
            third.modeField().setParamValueNotify (0, true, true);
            third.modeField().dispatchPendingMessages();
        });
    // The 6 in the address is the controller index of Slider 3, the edited block.
    EXPECT_EQ (parameterMessages (sent), "2:2:6:14=0");
    EXPECT_EQ (zoneRequests (sent), "2");
    EXPECT_EQ (visibleOf (third.controls), "0 1 2 3 4 5 6");
    // Asking for the zone changes nothing in the other blocks by itself: they stay off.
    for (int b : { 0, 1, 3, 4 })
        EXPECT_EQ (page->blocks[b]->mode, -1) << b;

    // Another field's change asks for nothing.
    const auto again = sentAfter (
        [&]
        {
            third.controls[2]->setParamValueNotify (10, true, true);
            third.controls[2]->dispatchPendingMessages();
        });
    EXPECT_EQ (zoneRequests (again), "");
}

TEST_F (BlockPageTest, AValueEntryRequestNamesItsBlockAndField)
{
    auto page = build (maker<Setp_Knobs>(), 1);
    bool told = false;
    // The listener keeps a reference, so the flag is declared before it and outlives it.
    struct Flag : juce::ChangeListener
    {
        bool& flag;
        explicit Flag (bool& f)
            : flag (f)
        {
        }
        void changeListenerCallback (juce::ChangeBroadcaster*) override { flag = true; }
    } listener (told);
    page->addChangeListener (&listener);

    auto& exitValue = *page->blocks[3]->controls[6];
    exitValue.postValueEntryRequest (exitValue.binding.address.subIndex, 0);
    // The message takes two hops: the control's has to be handled first, since it gives the page
    // the request that the page then announces to its own listener.
    exitValue.dispatchPendingMessages();
    page->dispatchPendingMessages();
    EXPECT_TRUE (told);
    // The listener is destroyed before the page, which was declared earlier, so it is removed
    // while both still exist.
    page->removeChangeListener (&listener);

    EXPECT_EQ (page->entryBlock(), 3);
    EXPECT_EQ (page->entryField(), 6);
    EXPECT_EQ (page->valueEntryControl(), &exitValue);
    ASSERT_EQ (page->events.size(), 1);
    EXPECT_EQ (ControlEvent::kind (page->events[0]), MarvolenContEventKind::valueEntryRequest);
    // The request has moved and was not copied: the page's queue holds it and the control's own is
    // empty.
    EXPECT_TRUE (exitValue.events.isEmpty());
}

TEST_F (BlockPageTest, ShowingAnotherZoneReloadsEveryBlockForIt)
{
    zone (4).setSlotParam (1207, 1); // Switch 5 plays a chord in zone 5
    auto page = build (maker<Setp_Switches>(), 0);
    auto& switch5 = *page->blocks[8];
    // Read from the page and not assumed, so the return to zone 0 is compared with whatever the
    // buffer holds there.
    const int zone0Mode = switch5.mode;
    page->showZone (4);
    EXPECT_EQ (page->zone, 4);
    EXPECT_EQ (switch5.mode, 1);
    // The binding has to follow the zone as well, or an edit would still be addressed to the zone
    // shown before.
    EXPECT_EQ (switch5.modeField().binding.address.part, 4);
    page->showZone (0);
    EXPECT_EQ (switch5.mode, zone0Mode);
}
