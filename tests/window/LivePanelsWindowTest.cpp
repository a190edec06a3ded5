// The live panels in the real window against the simulated instrument: the mixer, the
// controllers panel, the keyboard player and the parameter table viewer.
#include <gtest/gtest.h>

#include "app/AboutPanel.h"
#include "app/AppBar.h"
#include "app/AppFoot.h"
#include "controlmap/ControlMap.h"
#include "panels/ChMixerComp.h"
#include "panels/VinfoPclass.h"
#include "panels/kontrols.h"
#include "support/WholeWindowHarness.h"
#include "widgets/i_Control.h"

class LivePanelsOnTheInstrument : public ::testing::Test
{
protected:
    void SetUp() override
    {
        app.start();
        app.waitUntilNothingIsModal();
        // The start-up panel goes with a click, which puts the window in Program mode; the
        // input is muted for a while after every mode change.
        if (auto* about = app.find<AboutPanel>())
            app.click (*about);
        ASSERT_TRUE (app.pumpUntil ([&] { return app.mainComp().isOpen (ScreenCode::programSelector); }, 3000));
        // The instrument's answer is heard only once the mode change's mute has ended.
        ASSERT_TRUE (app.pumpUntil ([&] { return !app.engine().inputMuteFlag.load(); }, 5000));
        app.engine().sendIdentityRequest();
        ASSERT_TRUE (app.pumpUntil ([&] { return app.engine().instrumentIdentified.load(); }));
    }

    void openTab (int role)
    {
        app.click (app.mainComp().getAppBar().tab (role));
        app.pumpFor (100);
    }

    bool sentStartingWith (const Bytes& prefix)
    {
        return app.waitForSent (
            [prefix] (const Bytes& m)
            { return m.size() >= prefix.size() && std::equal (prefix.begin(), prefix.end(), m.begin()); });
    }

    WholeWindowHarness app;
};

TEST_F (LivePanelsOnTheInstrument, TheMixerFollowsTheInstrumentAndSendsTheUsersMoves)
{
    openTab (AppBar::mixerTab);
    auto* mixer = app.mainComp().screen<ChMixerComp>();
    ASSERT_TRUE (app.pumpUntil ([&] { return mixer->isShowing(); }));

    app.instrument().playProgramChange (4, 9);
    app.instrument().playNote (2, 60, 110);
    EXPECT_TRUE (app.pumpUntil ([&] { return mixer->shownProgram (4) == 9; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return mixer->meter (2).level > 0; }));
    EXPECT_EQ (mixer->channelHeader.slots[4]->numberText, "0009");

    // Dragging channel 1's level fader sets its row and sends it.
    auto& fader = *mixer->strip (0).controls[StripPosition::level];
    const int row = ControlMap::stripRow (0, StripPosition::level);
    const int before = app.engine().controlMap.value (row);
    app.instrument().clearReceived();
    app.drag (fader, { 20, 100 }, { 20, 40 });
    EXPECT_TRUE (app.pumpUntil ([&] { return app.engine().controlMap.value (row) != before; }));
    EXPECT_EQ (fader.getValue(), app.engine().controlMap.value (row));
    // The move reaches the instrument through the output thread.
    EXPECT_TRUE (app.pumpUntil ([&] { return !app.sentToInstrument().empty(); }));
    app.screenshot ("mixer", "the mixer with live programs and a note meter");
}

TEST_F (LivePanelsOnTheInstrument, TheControllersPanelFollowsAndSendsControllers)
{
    openTab (AppBar::controlsTab);
    auto* panel = app.mainComp().screen<kontrols>();
    ASSERT_NE (panel, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return panel->isShowing(); }));

    app.instrument().playController (0, 24, 100);
    app.instrument().playController (5, 26, 64);
    app.instrument().playController (0, 1, 90);
    app.instrument().playPitchBend (3, 127 * 128);
    EXPECT_TRUE (app.pumpUntil ([&] { return panel->sliders[4]->getValue() == 100; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return panel->strips[5]->getValue (6) == 64; }));
    EXPECT_TRUE (
        app.pumpUntil ([&] { return panel->strips[0]->getValue (ChannelCntrClass::modulationIndicator) == 90; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return panel->strips[3]->getValue (ChannelCntrClass::pitchIndicator) == 127; }));

    app.instrument().clearReceived();
    app.click (*panel->switches[5]);
    EXPECT_TRUE (sentStartingWith ({ 0xB0, 86, 127 }));
    app.click (*panel->channelButtons[2]);
    EXPECT_EQ (panel->shownChannel, 2);
    app.drag (*panel->sliders[4], { 20, 150 }, { 20, 60 });
    EXPECT_TRUE (sentStartingWith ({ 0xB2, 24 }));
    app.click (*panel->channelButtons[0]);
    app.screenshot ("controllers panel", "controllers of channel 1 with live strips");
}

TEST_F (LivePanelsOnTheInstrument, TheKeyboardPlayerLeavesNoNoteSounding)
{
    auto& player = app.mainComp().getFooter().keyPlayer;
    app.engine().currentChannel = 1;
    player.grabKeyboardFocus();
    ASSERT_TRUE (app.pumpUntil ([&] { return player.hasKeyboardFocus (false); }));
    app.instrument().clearReceived();
    app.pressKey (juce::KeyPress ('z'));
    EXPECT_TRUE (sentStartingWith ({ 0x90, 36, 100 }));
    // The key is let go after the octave and the channel moved: the note it started ends.
    app.pressKey (juce::KeyPress ('p'));
    app.engine().currentChannel = 4;
    player.getPeer()->handleKeyUpOrDown (false);
    EXPECT_TRUE (sentStartingWith ({ 0x80, 36, 0 }));

    // A key still held when the focus goes is released with it. The focus is taken again first:
    // the start-up's late screen changes can still move it while this test runs.
    player.grabKeyboardFocus();
    ASSERT_TRUE (app.pumpUntil ([&] { return player.hasKeyboardFocus (false); }));
    app.pressKey (juce::KeyPress ('x'));
    EXPECT_TRUE (sentStartingWith ({ 0x93, 50, 100 }));
    player.giveAwayKeyboardFocus();
    EXPECT_TRUE (sentStartingWith ({ 0x83, 50, 0 }));
    for (const auto& held : player.heldKeys)
        EXPECT_LT (held.note, 0);
}

TEST_F (LivePanelsOnTheInstrument, TheViewerListsATableAndSendsAnEdit)
{
    auto& engine = app.engine();
    app.mainComp().openScreen (ScreenCode::vptViewer, { 0, 0 });
    auto* viewer = app.mainComp().screen<VinfoPclass>();
    ASSERT_NE (viewer, nullptr);
    ASSERT_TRUE (app.pumpUntil ([&] { return viewer->isShowing(); }));
    ASSERT_GE (engine.qor.editBuffers[0]->vptBlockSize(), 20) << "the instrument's program 1 carries a table";
    EXPECT_TRUE (vptGrid::cellText (engine, 0, 0, 0).isNotEmpty());
    app.screenshot ("parameter table viewer", "program 1's virtual parameter table on channel 1");

    app.click (viewer->grid); // selects a row; the value cell asks for the value entry panel
    app.clickAt (viewer->grid, { 735, 10 });
    ASSERT_TRUE (app.pumpUntil ([&] { return app.find<i_Control>() != nullptr; }));
    app.screenshot ("parameter table viewer", "the value entry panel over the viewer");

    // The value the panel hands back goes out as a parameter message and shows in the table.
    app.instrument().clearReceived();
    viewer->parameterControl.setParamValueNotify (64, true, true);
    EXPECT_TRUE (sentStartingWith ({ 0xB0, 118, 64 }));
    EXPECT_TRUE (app.pumpUntil ([&] { return app.instrument().tableEdit (0, 0, 1) == 64; }));
    EXPECT_TRUE (app.pumpUntil ([&] { return vptGrid::cellText (engine, 0, 0, 5) == "64"; }));
}

TEST_F (LivePanelsOnTheInstrument, ThePanelsStayWholeWhileTheInstrumentFloodsThem)
{
    openTab (AppBar::controlsTab);
    auto* panel = app.mainComp().screen<kontrols>();
    ASSERT_NE (panel, nullptr);
    // Controllers and notes on all 16 channels while the panel repaints.
    for (int round = 0; round < 8; ++round)
    {
        app.instrument().flood (500);
        for (int c = 0; c < 16; ++c)
            app.instrument().playNote (c, 40 + round, 30 + round * 10);
        app.pumpFor (20);
    }
    app.instrument().playController (0, 24, 77);
    EXPECT_TRUE (app.pumpUntil ([&] { return panel->sliders[4]->getValue() == 77; }, 20000));
    openTab (AppBar::mixerTab);
    app.instrument().playNote (9, 60, 127);
    // The meter falls by 8 every 60 ms from the note's 127: a busy machine can miss the 127 itself,
    // but not the few steps above the flood's loudest note (100).
    EXPECT_TRUE (app.pumpUntil ([&] { return app.mainComp().screen<ChMixerComp>()->meter (9).level > 100; }));
    EXPECT_TRUE (app.window().isShowing());
}
