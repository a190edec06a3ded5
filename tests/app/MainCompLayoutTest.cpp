// The main editor's construction, layout, settings entries and shutdown work.
#include "MainCompFixture.h"

#include "model/FileLocations.h"
#include "panels/ChMixerComp.h"
#include "widgets/KeyBrd.h"
#include "widgets/SmallWidgets.h"
#include "widgets/i_Control.h"

class MainCompLayout : public MainCompFixture
{
};

TEST_F (MainCompLayout, FirstEditorShowsTheModalAboutPanelAndASecondDoesNot)
{
    // With the panel asked for, the fixture clears aboutShown before building the editor; the
    // editor sets it again, which is checked below.
    auto& first = makeEditor (true);
    auto* about = first.screen<AboutPanel>();
    ASSERT_NE (about, nullptr);
    EXPECT_EQ (about->getBounds(), juce::Rectangle<int> (0, 0, 1024, 768));
    // It becomes modal once it is on screen, which a headless editor never is.
    EXPECT_TRUE (about->isVisible());
    EXPECT_FALSE (about->isCurrentlyModal());
    EXPECT_TRUE (about->isAlwaysOnTop());
    EXPECT_TRUE (about->startUpPanel);
    EXPECT_TRUE (windowSession().aboutShown);
    editor = nullptr;

    // The second editor is built directly, because makeEditor would write aboutShown itself and
    // hide what is tested here. The flag lives in the processor's window session, so it outlasts
    // the first editor and keeps the panel from being made again.
    editor = std::make_unique<MainComp> (*processor, MainComp::Role::pluginEditor);
    EXPECT_EQ (editor->screen<AboutPanel>(), nullptr);
    EXPECT_FALSE (editor->getKeyStrip().isVisible());
    EXPECT_FALSE (editor->screen<ChMixerComp>()->isVisible());
}

TEST_F (MainCompLayout, FixedSurfaceIsPlacedForTheSize)
{
    auto& main = makeEditor();
    struct Case
    {
        int width, height, keyStripTop;
    };
    // The keyboard strip rises in an editor too short for it at 315, so that its keys end at
    // the editor's bottom.
    for (const auto size : { Case{ 1024, 768, 308 }, Case{ 1200, 900, 315 }, Case{ 900, 700, 240 } })
    {
        SCOPED_TRACE (juce::String (size.width) + " x " + juce::String (size.height));
        main.setSize (size.width, size.height);
        EXPECT_EQ (main.getAppBar().getBounds(), juce::Rectangle<int> (16, 0, size.width, 64));
        EXPECT_EQ (main.getAppBar().windowTools.getBounds(), juce::Rectangle<int> (2, 1, 54, 22));
        // The footer keeps its place whatever the height.
        EXPECT_EQ (main.getFooter().getBounds(), juce::Rectangle<int> (16, 740, 1028, 20));
        EXPECT_EQ (main.getSidePanel (0).getBounds(), juce::Rectangle<int> (0, 0, 16, size.height));
        EXPECT_EQ (main.getSidePanel (1).getBounds(), juce::Rectangle<int> (size.width - 16, 0, 16, size.height));
        // The strip never gets narrower than it is in an editor 1024 wide: a width of 900 still
        // gives 1024 - 32 = 992, while 1200 gives 1168.
        EXPECT_EQ (main.keyStripRestBounds(),
                   juce::Rectangle<int> (16, size.keyStripTop, juce::jmax (size.width, 1024) - 32, 460));
        // The four numbers are x, y, width and height: the area between the two 16 pixel side
        // panels and below the 64 pixel bar, which is 16, 64, 992, 704 at 1024 x 768.
        EXPECT_EQ (main.contentArea(), juce::Array<int> ({ 16, 64, size.width - 32, size.height - 64 }));
    }
}

TEST_F (MainCompLayout, TabsAreBuiltInListOrderAndPlacedLeftToRight)
{
    auto& bar = makeEditor().getAppBar();
    const int ids[] = { 301, 302, 77, 967, 816, 817, 888 };
    // List order is not screen order: tabs 4 and 5, at 262 and 363, stand between tab 1 at 141 and
    // tab 2 at 484. Code that takes an index must not read it as a position from the left.
    const int xs[] = { 40, 141, 484, 555, 262, 363, 626 };
    for (int i = 0; i < 7; ++i)
    {
        EXPECT_EQ (bar.tab (i).getButtonId(), ids[i]);
        EXPECT_EQ (bar.tab (i).getX(), xs[i]);
        EXPECT_TRUE (bar.tab (i).isVisible());
    }
    EXPECT_EQ (bar.settingsButton.getBounds(), juce::Rectangle<int> (2, 18, 36, 36));
}

TEST_F (MainCompLayout, PlayingModeLightsItsTab)
{
    struct Case
    {
        int mode;
        bool programLit, multiLit;
    };
    // Mode 3 belongs to neither tab, so both must stay dark.
    for (const auto c : { Case{ 1, true, false }, Case{ 2, false, true }, Case{ 3, false, false } })
    {
        makeProcessor();
        // The mode is set before the editor exists, so the lit tab shows what the editor takes
        // over while it is built. makeEditor keeps this processor, because it makes one only when
        // there is none.
        processor->getEngine().controlMap.setValue (DraxonAudioProcessor::playingModeRow, c.mode);
        auto& bar = makeEditor().getAppBar();
        EXPECT_EQ (bar.tab (AppBar::programTab).isLit(), c.programLit) << c.mode;
        EXPECT_EQ (bar.tab (AppBar::multiTab).isLit(), c.multiLit) << c.mode;
        // The editor was built on a reference to the processor and has to go first, as in the
        // fixture's TearDown.
        editor = nullptr;
        processor = nullptr;
    }
}

TEST_F (MainCompLayout, ResizeStoresWidthAndHeightAsSettingsSixAndSeven)
{
    auto& main = makeEditor();
    // The size has to differ from the fixture's 1024 x 768, as JUCE calls resized only when the
    // size really changes.
    main.setSize (1016, 740);
    EXPECT_EQ (engine().settings[6], "1016");
    EXPECT_EQ (engine().settings[7], "740");
}

TEST_F (MainCompLayout, ShortSettingsArePaddedBeforeTheSizeIsStored)
{
    auto& main = makeEditor();
    // Three entries are too few for indexes 6 and 7. The list must grow to eight, with the old
    // entries left at their places.
    engine().settings = juce::StringArray ({ "a", "b", "c" });
    main.setSize (1100, 800);
    ASSERT_EQ (engine().settings.size(), 8);
    EXPECT_EQ (engine().settings[2], "c");
    EXPECT_EQ (engine().settings[6], "1100");
    EXPECT_EQ (engine().settings[7], "800");

    // With exactly six entries the width and height simply follow as the seventh and eighth, with
    // no filler between them.
    engine().settings = juce::StringArray ({ "0", "1", "2", "3", "4", "5" });
    main.setSize (1000, 700);
    EXPECT_EQ (engine().settings, juce::StringArray ({ "0", "1", "2", "3", "4", "5", "1000", "700" }));
}

TEST_F (MainCompLayout, ResizeHidesAShownKeyboardStrip)
{
    auto& main = makeEditor();
    main.showKeyStrip (true);
    ASSERT_TRUE (main.getKeyStrip().isVisible());
    main.setSize (1030, 770);
    EXPECT_FALSE (windowSession().keyStripShown);
    EXPECT_FALSE (main.getKeyStrip().isVisible());
}

TEST_F (MainCompLayout, NarrowEditorStillGetsAFullWidthKeyboardStrip)
{
    auto& main = makeEditor();
    main.setSize (800, 700);
    // The strip is 1024 - 32 = 992 wide and so runs past the right edge of this 800 pixel editor;
    // its top is 700 - 460 = 240.
    main.showKeyStrip (true);
    // Raised so that its keys end at the editor's bottom.
    EXPECT_EQ (main.getKeyStrip().getBounds(), juce::Rectangle<int> (16, 240, 992, 460));
}

TEST_F (MainCompLayout, AboutPanelKeepsTheSidePanelsWhereTheyAre)
{
    auto& main = makeEditor (true);
    const auto left = main.getSidePanel (0).getBounds();
    const auto right = main.getSidePanel (1).getBounds();
    // While the about panel is open, a resize leaves the side panels alone: they keep their places
    // for 1024 x 768 although the editor is now 1200 x 900.
    main.setSize (1200, 900);
    EXPECT_EQ (main.getSidePanel (0).getBounds(), left);
    EXPECT_EQ (main.getSidePanel (1).getBounds(), right);
}

TEST_F (MainCompLayout, EveryLayoutParksTheValueEntryPanel)
{
    auto& main = makeEditor();
    MarvolenCont control (&engine());
    control.setRange (0, 10);
    main.openScreen (ScreenCode::valueEntry, { 0, 0, 0, 0, &control });
    // The layout is called directly, without a change of size, to show that any layout pass closes
    // the entry.
    main.layoutScreens();
    EXPECT_FALSE (main.isOpen (ScreenCode::valueEntry));
    bool parked = false;
    // Once closed, the entry is still a child of the editor, only hidden and moved off the
    // surface, so it is looked for by type among the children.
    for (auto* child : main.getChildren())
        if (auto* entry = dynamic_cast<i_Control*> (child))
            parked = entry->getBounds() == juce::Rectangle<int> (-500, -500, 50, 50) && !entry->isVisible();
    EXPECT_TRUE (parked);
}

TEST_F (MainCompLayout, ApplicationEditorWritesSettingsAndBanksAndClosesThePorts)
{
    makeEditor();
    // The file is deleted first, so that finding it afterwards proves the editor's destructor
    // wrote it.
    settingsFile().deleteFile();
    editor = nullptr;
    EXPECT_TRUE (settingsFile().existsAsFile());
    for (const auto& file : { programDataFile(), setupDataFile(), fxChainDataFile(), keyMapDataFile(), patIntDataFile(),
                              patShiftDataFile(), patVelDataFile(), songDataFile(), algDataFile() })
        EXPECT_TRUE (file.existsAsFile()) << file.getFileName();
    // The processor outlives the editor here, so the engine can still be asked; its port holder is
    // gone because the application's editor closes the ports as it shuts down.
    EXPECT_EQ (engine().getPortHolder(), nullptr);
}

TEST_F (MainCompLayout, PluginEditorLeavesFilesAndPortsToTheProcessor)
{
    // Only the role differs from the test above. A host may close and reopen the editor while the
    // processor goes on working, so the ports have to survive it.
    makeEditor (false, true, MainComp::Role::pluginEditor);
    settingsFile().deleteFile();
    editor = nullptr;
    EXPECT_FALSE (settingsFile().existsAsFile());
    EXPECT_FALSE (programDataFile().existsAsFile());
    EXPECT_NE (engine().getPortHolder(), nullptr);
}

TEST_F (MainCompLayout, EditorBuildSendsTheIdentityRequestAndTheFooterGoesOnLine)
{
    auto& main = makeEditor();
    // The answer comes back through the loopback devices and the message loop, hence the long
    // limit. The check for a name keeps a bare \": ON-LINE\" with an empty device name from
    // passing.
    ASSERT_TRUE (pumpUntil (
        [&]
        {
            return main.getFooter().getStatusText() == engine().getDeviceName() + ": ON-LINE" &&
                   engine().getDeviceName().isNotEmpty();
        },
        10000));
}

TEST_F (MainCompLayout, EventsQueuedBeforeTheEditorListensAreDrainedByItsFirstUpdate)
{
    makeProcessor();
    engine().setDeviceName ("Early Device");
    // At this point no editor is listening, so the word can only wait in the queue until one is
    // built.
    engine().postMidiEvent (MidiEventWord::identityReplyReceived);
    // The editor's own identity request follows; no answer is let through before the check.
    zerva.setSilent (true);
    auto& main = makeEditor();
    // An empty queue is the proof that the editor's first update took the early word, as no later
    // event is needed to set it off.
    ASSERT_TRUE (pumpUntil ([&] { return engine().midiEventQueue.size() == 0; }, 5000));
    settle();
    EXPECT_EQ (main.getFooter().getStatusText(), "OFF-LINE");
}
