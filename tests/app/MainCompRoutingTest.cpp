// The router, the drain and the commands: slide thresholds, drain order, the mode check, the
// port panel and the caption-bar commands.
#include "MainCompFixture.h"

#include "midi_dialogs/MIDI_Setup.h"
#include "midi_dialogs/RecTrn.h"
#include "model/FileLocations.h"
#include "panels/ChMixerComp.h"
#include "widgets/KeyBrd.h"
#include "widgets/WheelCnt.h"

class MainCompRouting : public MainCompFixture
{
protected:
    // A footer gesture as the footer reports it.
    void footerGesture (int code, int dragY = 0)
    {
        auto& footer = editor->getFooter();
        footer.code = code;
        footer.dragY = dragY;
        editor->changeListenerCallback (&footer);
    }
};

TEST_F (MainCompRouting, FooterSlideShowsTheStripFrom171PixelsUp)
{
    auto& main = makeEditor();
    struct Case
    {
        int dragY;
        bool shown;
    };
    // Upward drags are negative. At -170 the strip goes back into hiding, at -171 it stays, and a
    // release without any movement hides it too.
    for (const auto c : { Case{ -170, false }, Case{ -171, true }, Case{ -300, true }, Case{ 0, false } })
    {
        SCOPED_TRACE (c.dragY);
        main.showKeyStrip (false);
        footerGesture (WindowToolCode::slidePress);
        // The press puts the strip's top at the footer's own top, 740, and makes it visible at
        // once, before anything is decided about keeping it.
        EXPECT_EQ (main.getKeyStrip().getY(), 740);
        EXPECT_TRUE (main.getKeyStrip().isVisible());
        footerGesture (WindowToolCode::slideDrag, c.dragY);
        // While dragged, the strip's top runs 20 pixels above the drag distance: for -171 it is
        // 740 - 171 - 20 = 549.
        EXPECT_EQ (main.getKeyStrip().getY(), 740 + c.dragY - 20);
        footerGesture (WindowToolCode::slideRelease, c.dragY);
        EXPECT_EQ (windowSession().keyStripShown, c.shown);
        EXPECT_EQ (main.getKeyStrip().isVisible(), c.shown);
        // Whether kept or hidden, the strip ends at its rest place, so that showing it later does
        // not start from where the drag stopped.
        EXPECT_EQ (main.getKeyStrip().getBounds(), main.keyStripRestBounds());
    }
}

TEST_F (MainCompRouting, FooterGesturesWhosePressWasMergedAwayStillShowTheStrip)
{
    auto& main = makeEditor();
    // JUCE merges change messages that are still waiting, so a quick gesture may arrive without
    // its press. A drag, or a release as below, must then bring up the strip by itself.
    footerGesture (WindowToolCode::slideDrag, -100);
    EXPECT_TRUE (main.getKeyStrip().isVisible());
    main.showKeyStrip (false);

    footerGesture (WindowToolCode::slideRelease, -250);
    EXPECT_TRUE (windowSession().keyStripShown);
    EXPECT_TRUE (main.getKeyStrip().isVisible());
}

TEST_F (MainCompRouting, FooterSlidesNothingWhileTheStripIsShown)
{
    auto& main = makeEditor();
    main.showKeyStrip (true);
    // With the strip hidden, a release at 0 leaves it hidden; with the strip shown, the same
    // release must not take it away.
    footerGesture (WindowToolCode::slideRelease, 0);
    EXPECT_TRUE (windowSession().keyStripShown);
    EXPECT_TRUE (main.getKeyStrip().isVisible());
}

TEST_F (MainCompRouting, StripLetGoAt449StaysAndAt450Hides)
{
    auto& main = makeEditor();
    auto& strip = main.getKeyStrip();
    // The top edge decides: 449 is the last position that keeps the strip, 450 the first that
    // hides it. Letting go at 200, above the rest place, also keeps it and brings it back down.
    for (const auto& [top, stays] : { std::pair{ 449, true }, std::pair{ 450, false }, std::pair{ 200, true } })
    {
        SCOPED_TRACE (top);
        main.showKeyStrip (true);
        strip.setTopLeftPosition (16, top);
        strip.code = KeyBrd::slideReleased;
        main.changeListenerCallback (&strip);
        EXPECT_EQ (windowSession().keyStripShown, stays);
        EXPECT_EQ (strip.isVisible(), stays);
        EXPECT_EQ (strip.getBounds(), main.keyStripRestBounds());
    }
}

TEST_F (MainCompRouting, WheelsSendOnlyWhileTheStripIsShown)
{
    auto& main = makeEditor();
    ASSERT_TRUE (pumpUntil ([&] { return main.getFooter().getStatusText().endsWith ("ON-LINE"); }, 10000));
    // The start-up exchange with the instrument has to die down first, or its bytes would be
    // counted as sent by the wheel.
    settle (200);
    engine().currentChannel = 3;
    auto& wheel = *main.getKeyStrip().modulationWheel;
    wheel.value = 90.0f;
    EXPECT_EQ (sentAfter ([&] { main.changeListenerCallback (&wheel); }), "");
    main.showKeyStrip (true);
    // B2 is a control change on the third channel, 01 the modulation wheel, and 5A is 90, the
    // value set above.
    EXPECT_EQ (sentAfter ([&] { main.changeListenerCallback (&wheel); }), "B2015A");
}

TEST_F (MainCompRouting, DrainAppliesEveryMidiWordBeforeTheRowEventsOfTheSameRun)
{
    // No instrument: its answers to the start-up requests set the channels' programs from the
    // input thread whenever they come, and would land among the events made here.
    auto& main = makeEditor (false, false);
    drain();
    main.openScreen (ScreenCode::mixer);
    const int row = ControlMap::stripRow (0, StripPosition::program);
    engine().controlMap.setValue (row, 5);
    // The row event is queued first; the arrangement-applied word refreshes the strips from
    // the control map, and the row event must still win.
    engine().rowEventQueue.append (ControlEvent::make (ControlEvent::rowChanged, row, 0, 0, 7));
    // The map still says 5 and the row event says 7. Were the row event applied first, the refresh
    // from the map would put 5 back on the strip.
    engine().postMidiEvent (MidiEventWord::arrangementApplied);
    drain();
    EXPECT_EQ (main.screen<ChMixerComp>()->shownProgram (0), 7);
}

TEST_F (MainCompRouting, NoteOnRaisesTheMeterOnlyWhileTheMixerIsOpen)
{
    auto& main = makeEditor();
    drain();
    // The word is queued and drained within the call, so each note's effect can be checked before
    // the meter's timer has had a turn.
    auto noteOn = [&] (int velocity)
    {
        engine().midiEventQueue.append (MidiEventWord::make (0x90, 2, 60, velocity));
        main.handleAsyncUpdate();
    };
    auto& meter = main.screen<ChMixerComp>()->meter (2);
    // With the mixer closed the note is drained but leaves the meter at 0, so no meter runs for a
    // screen that is not open.
    noteOn (100);
    EXPECT_EQ (meter.level, 0);

    main.openScreen (ScreenCode::mixer);
    noteOn (100);
    EXPECT_EQ (meter.level, 100);
    EXPECT_TRUE (meter.isTimerRunning());
    // The timer is stopped by hand, so that if it runs after the next note, that note must have
    // started it.
    meter.stopTimer();
    // A weaker note neither lowers the level nor restarts the timer: 40 is below the 100 still
    // held. An equal one, as below, does restart it.
    noteOn (40);
    EXPECT_EQ (meter.level, 100);
    EXPECT_FALSE (meter.isTimerRunning());
    noteOn (100);
    EXPECT_TRUE (meter.isTimerRunning());
    meter.stopTimer();
}

TEST_F (MainCompRouting, PitchBendMovesTheStripWheelOnlyOnTheCurrentChannel)
{
    auto& main = makeEditor();
    drain();
    engine().currentChannel = 1;
    // The bend value is put in from bit 7 upwards, here 100. Channel index 4 is not the current
    // channel, which is 1 and so index 0, and the wheel stays at its centre, 64.
    engine().postMidiEvent (MidiEventWord::make (0xE0, 4, 0, 0) | (100u << 7));
    drain();
    EXPECT_EQ ((int) main.getKeyStrip().pitchWheel->value, 64);
    engine().postMidiEvent (MidiEventWord::make (0xE0, 0, 0, 0) | (100u << 7));
    drain();
    EXPECT_EQ ((int) main.getKeyStrip().pitchWheel->value, 100);
}

TEST_F (MainCompRouting, TwoModeRowEventsLeadToOneCheckAfterTheLast)
{
    auto& main = makeEditor();
    drain();
    engine().controlMap.setValue (DraxonAudioProcessor::playingModeRow, 2);
    engine().postRowEvent (DraxonAudioProcessor::playingModeRow, 2);
    // The queue is drained by hand, so the loop gets no chance to run the timer before the pending
    // row and the interval are checked.
    main.handleAsyncUpdate();
    EXPECT_EQ (main.getPendingRow(), DraxonAudioProcessor::playingModeRow);
    EXPECT_TRUE (main.isTimerRunning());
    EXPECT_EQ (main.getTimerInterval(), MainComp::modeCheckDelayMs);

    // The second event restarts the wait rather than queueing a second check.
    engine().postRowEvent (DraxonAudioProcessor::playingModeRow, 2);
    main.handleAsyncUpdate();
    EXPECT_EQ (main.getTimerInterval(), MainComp::modeCheckDelayMs);

    // The check is run at once instead of waiting out the delay. It must stop the timer and clear
    // the pending row, or the same change would be checked again.
    main.timerCallback();
    EXPECT_FALSE (main.isTimerRunning());
    EXPECT_EQ (main.getPendingRow(), 0);
    // The editor never set a mode itself, so the outside change leaves the user on the mixer.
    EXPECT_TRUE (main.isOpen (ScreenCode::mixer));

    main.closeAllScreens();
    // With no row pending, a further tick does nothing; otherwise it would open the mixer again
    // after the user had closed it.
    main.timerCallback();
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
}

TEST_F (MainCompRouting, ModeTheEditorSetItselfChangesNothingAtTheCheck)
{
    // No instrument, whose answers could change the channels' programs under the check.
    auto& main = makeEditor (false, false);
    main.setMode (1);
    // The mode's row event is drained here rather than by the loop: one turn of a loaded loop
    // may drain it and run the check too, and the pending check would never be seen.
    main.handleAsyncUpdate();
    ASSERT_EQ (main.getPendingRow(), 2305);
    ASSERT_TRUE (pumpUntil ([&] { return main.getPendingRow() == 0; }, 2000));
    // The mode found at the check is the one the editor set itself, so the program selector stays
    // open, whereas an outside change led to the mixer in the test above.
    EXPECT_TRUE (main.isOpen (ScreenCode::programSelector));
}

TEST_F (MainCompRouting, PortPanelClosedFromItsOwnButtonOutlivesTheCall)
{
    auto& main = makeEditor();
    pressTab (AppBar::midiTab);
    auto* panel = main.screen<MIDI_Setup>();
    ASSERT_NE (panel, nullptr);
    portsFile().deleteFile();

    // OK reports 203 to the editor from inside the button's own call.
    MouseDriver::press (panel->okButton, 5, 5);
    // The editor has let go of the panel, but the panel must live until its button's call returns,
    // so it is deleted by a posted message, which settle lets run.
    EXPECT_EQ (main.screen<MIDI_Setup>(), nullptr);
    EXPECT_FALSE (main.isOpen (ScreenCode::midiSetup));
    EXPECT_TRUE (portsFile().existsAsFile());
    settle();
}

TEST_F (MainCompRouting, ReceiveDataWritesBothFilesAndOpensTheReceiveWindow)
{
    auto& main = makeEditor();
    pressTab (AppBar::midiTab);
    // Both files are deleted so that their return can only come from the button press.
    portsFile().deleteFile();
    settingsFile().deleteFile();
    MouseDriver::press (main.screen<MIDI_Setup>()->receiveButton, 5, 5);
    EXPECT_TRUE (portsFile().existsAsFile());
    EXPECT_TRUE (settingsFile().existsAsFile());
    ASSERT_NE (main.screen<RecTrn>(), nullptr);
    // The window starts below the bar but keeps the full 768 height, so its last 64 pixels lie
    // below the editor's edge.
    EXPECT_EQ (main.screen<RecTrn>()->getBounds(), juce::Rectangle<int> (0, 64, 1024, 768));
    settle();

    // While objects are received, the tabs do nothing.
    pressTab (AppBar::mixerTab);
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));

    MouseDriver::press (main.screen<RecTrn>()->getCloseButton(), 5, 5);
    settle();
    EXPECT_EQ (main.screen<RecTrn>(), nullptr);
    EXPECT_FALSE (main.isOpen (ScreenCode::receiveWindow));
}

TEST_F (MainCompRouting, AnyTabOnlyClosesAnOpenPortPanel)
{
    auto& main = makeEditor();
    pressTab (AppBar::midiTab);
    portsFile().deleteFile();
    // The press is used up by closing the port panel, which writes the ports file as OK does; the
    // mixer does not open from it.
    pressTab (AppBar::mixerTab);
    EXPECT_EQ (main.screen<MIDI_Setup>(), nullptr);
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
    EXPECT_TRUE (portsFile().existsAsFile());
}

TEST_F (MainCompRouting, PortChoiceSendsTheIdentityRequestAndWritesTheSettings)
{
    auto& main = makeEditor();
    pressTab (AppBar::midiTab);
    settingsFile().deleteFile();
    // Devices count from 1 in this selection, so 0 is no input. The identity request can then get
    // no answer, which is why the footer ends off line.
    main.midiSetupCommand (MIDI_Setup::inputChosen, 0);
    EXPECT_EQ (main.screen<MIDI_Setup>()->selectedInput, 0);
    EXPECT_FALSE (main.screen<MIDI_Setup>()->inputLamp);
    EXPECT_TRUE (settingsFile().existsAsFile());
    drain();
    EXPECT_EQ (main.getFooter().getStatusText(), "OFF-LINE");
}

TEST_F (MainCompRouting, CommandsWhileThePortPanelIsClosedAreIgnored)
{
    auto& main = makeEditor();
    settingsFile().deleteFile();
    // A late command from a panel already closed must have no effect, and the settings file that
    // stays missing shows it.
    main.midiSetupCommand (MIDI_Setup::thirdChosen, 0);
    EXPECT_FALSE (settingsFile().existsAsFile());
}

TEST_F (MainCompRouting, KeysTwiceShowsThenHidesTheStripAndAboutToggles)
{
    auto& main = makeEditor();
    pressTab (AppBar::keysTab);
    EXPECT_TRUE (main.getKeyStrip().isVisible());
    pressTab (AppBar::keysTab);
    EXPECT_FALSE (main.getKeyStrip().isVisible());

    pressTab (AppBar::aboutTab);
    ASSERT_NE (main.screen<AboutPanel>(), nullptr);
    // Opened from its tab, the panel has no timer armed and stays until the tab is pressed again.
    EXPECT_FALSE (main.screen<AboutPanel>()->timerArmed);
    pressTab (AppBar::aboutTab);
    EXPECT_EQ (main.screen<AboutPanel>(), nullptr);
    settle();
}

TEST_F (MainCompRouting, StartUpPanelClosesIntoProgramModeWhenTheInstrumentAnswered)
{
    auto& main = makeEditor (true);
    ASSERT_TRUE (pumpUntil ([&] { return engine().instrumentIdentified.load(); }, 10000));
    // The panel's check is run by hand once the instrument has answered, so the test does not
    // depend on the panel's own timing.
    main.screen<AboutPanel>()->runConnectionCheck();
    ASSERT_TRUE (pumpUntil ([&] { return main.screen<AboutPanel>() == nullptr; }, 2000));
    EXPECT_FALSE (main.isOpen (ScreenCode::about));
    // Closing the start-up panel sets mode 1, which opens the program selector and lights its tab.
    EXPECT_EQ (main.getModeSetLast(), 1);
    EXPECT_TRUE (main.isOpen (ScreenCode::programSelector));
    EXPECT_TRUE (main.getAppBar().tab (AppBar::programTab).isLit());
}

TEST_F (MainCompRouting, StartUpPanelWithoutAnAnswerStartsThePortScan)
{
    // Without selected ports no answer can come, so the check has to fall through to the scan.
    auto& main = makeEditor (true, false);
    engine().instrumentIdentified = false;
    main.screen<AboutPanel>()->runConnectionCheck();
    EXPECT_NE (main.screen<AboutPanel>()->getScanPanel(), nullptr);
    EXPECT_TRUE (engine().portScanFlag);

    // A click closes the panel and its scan; the scan flag keeps its value.
    MouseDriver::press (*main.screen<AboutPanel>(), 500, 500);
    ASSERT_TRUE (pumpUntil ([&] { return main.screen<AboutPanel>() == nullptr; }, 2000));
    EXPECT_TRUE (engine().portScanFlag);
    settle();
}

TEST_F (MainCompRouting, MixerProgramClickOpensTheProgramSelectorOfItsChannel)
{
    auto& main = makeEditor();
    main.openScreen (ScreenCode::mixer);
    auto& mixer = *main.screen<ChMixerComp>();
    juce::ignoreUnused (mixer);
    // The event names channel index 6, while the current channel counts from 1 and becomes 7.
    main.screenEvent ({ ScreenCode::mixer, ControlEvent::make (12, 0, ChMixerComp::programPosition, 6, 1) });
    EXPECT_EQ (engine().currentChannel.load(), 7);
    EXPECT_TRUE (main.isOpen (ScreenCode::programSelector));
}

TEST_F (MainCompRouting, BrowsingAProgramSendsNothingAndCommittingSendsIt)
{
    auto& main = makeEditor();
    ASSERT_TRUE (pumpUntil ([&] { return main.getFooter().getStatusText().endsWith ("ON-LINE"); }, 10000));
    settle (200);
    const int row = ControlMap::stripRow (2, StripPosition::program);
    // Selecting only writes the control map, so a user can look through programs without changing
    // the sound; the commit below writes the map and sends as well.
    const auto browse = ControlEvent::make (SelectorEventKind::select, 0, SelectorTypeCode::programs, 2, 5);
    EXPECT_EQ (sentAfter ([&] { main.programSelectorEvent (browse); }), "");
    EXPECT_EQ (engine().controlMap.value (row), 5);

    const auto commit = ControlEvent::make (SelectorEventKind::commit, 0, SelectorTypeCode::programs, 2, 6);
    EXPECT_NE (sentAfter ([&] { main.programSelectorEvent (commit); }), "");
    EXPECT_EQ (engine().controlMap.value (row), 6);

    // Kinds a selector does not send change nothing.
    const auto other = ControlEvent::make (20, 0, SelectorTypeCode::programs, 2, 9);
    EXPECT_EQ (sentAfter ([&] { main.programSelectorEvent (other); }), "");
    EXPECT_EQ (engine().controlMap.value (row), 6);
}

TEST_F (MainCompRouting, SetupCloseEndsOnTheSetupSelectorInMultiMode)
{
    auto& main = makeEditor();
    main.setMode (2);
    main.openScreen (ScreenCode::mixer);
    // The mixer is open when the selector closes, so the test shows that closing a setup in mode 2
    // leads back to the setup selector and not to the screen last seen.
    main.setupSelectorEvent (ControlEvent::make (SelectorEventKind::close, 0, SelectorTypeCode::setups, 0, 3));
    EXPECT_FALSE (main.isOpen (ScreenCode::mixer));
    EXPECT_TRUE (main.isOpen (ScreenCode::setupSelector));
    EXPECT_EQ (processor->cachedPlayingMode, 2);
    EXPECT_TRUE (engine().inputMuteFlag);
}
