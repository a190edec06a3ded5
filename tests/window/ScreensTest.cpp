#include "WindowFlow.h"

#include "app/DraxonAudioProcessor.h"
#include "controlmap/ControlMap.h"
#include "events/ScreenCode.h"
#include "midi/EventQueues.h"
#include "panels/ChMixerComp.h"
#include "panels/kontrols.h"
#include "selectors/StpSelClass.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/KeyBrd.h"
#include "widgets/WheelCnt.h"

// The caption bar's tabs and the footer, as the user switches modes and screens.
using Screens = WindowFlow;

namespace
{
    // What the instrument is told for each playing mode.
    const juce::StringArray programModeMessages{ "B06E0C", "B06F00", "B07000", "B07100", "B0720B", "B07640", "B07701" };
    const juce::StringArray multiModeMessages{ "B06E0C", "B06F00", "B07000", "B07100", "B0720B", "B07640", "B07702" };
} // namespace

TEST_F (Screens, ProgramAndMultiSwitchTheModeTheTabsAndTheSelector)
{
    startInProgramMode();
    auto& main = app.mainComp();
    ASSERT_NE (main.screen<iPrgSelClass>(), nullptr);
    EXPECT_TRUE (main.screen<iPrgSelClass>()->isShowing()) << "Program mode shows the program selector";
    // The footer's connection text is not covered by the selector.
    ASSERT_TRUE (app.pumpUntil ([&] { return footerText().endsWith ("ON-LINE"); }));
    auto& footer = main.getFooter();
    auto* atText = main.getComponentAt (footer.getPosition() + juce::Point<int> (40, 9));
    EXPECT_TRUE (atText == &footer || footer.isParentOf (atText))
        << (atText != nullptr ? atText->getName() + " covers it" : juce::String ("nothing there"));
    EXPECT_LE (main.screen<iPrgSelClass>()->getBottom(), footer.getY());
    app.screenshot ("tabs", "PROGRAM: the program selector under the mixer band, ON-LINE below it");

    auto from = mark();
    clickTab (AppBar::multiTab);
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::multiTab).isLit(); }));
    EXPECT_FALSE (tab (AppBar::programTab).isLit());
    EXPECT_TRUE (waitForAllSince (from, multiModeMessages));
    ASSERT_NE (main.screen<StpSelClass>(), nullptr);
    EXPECT_TRUE (app.pumpUntil ([&] { return main.screen<StpSelClass>()->isShowing(); }));
    EXPECT_FALSE (main.screen<iPrgSelClass>()->isShowing());
    EXPECT_EQ (app.processor().parameterValue (DraxonAudioProcessor::playingModeRow), 2);
    app.screenshot ("tabs", "MULTI: the setup selector");

    from = mark();
    clickTab (AppBar::programTab);
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::programTab).isLit(); }));
    EXPECT_FALSE (tab (AppBar::multiTab).isLit());
    EXPECT_TRUE (waitForAllSince (from, programModeMessages));
    EXPECT_TRUE (app.pumpUntil ([&] { return main.screen<iPrgSelClass>()->isShowing(); }));
    EXPECT_FALSE (main.screen<StpSelClass>()->isShowing());
}

TEST_F (Screens, KeysShowsTheStripAndItsWheelsPlayTheCurrentChannel)
{
    startInProgramMode();
    auto& main = app.mainComp();
    auto& strip = main.getKeyStrip();
    EXPECT_FALSE (strip.isShowing());

    clickTab (AppBar::keysTab);
    ASSERT_TRUE (app.pumpUntil ([&] { return strip.isShowing(); }));
    EXPECT_TRUE (app.windowSession().keyStripShown);
    EXPECT_EQ (strip.getBounds(), main.keyStripRestBounds());
    EXPECT_LE (strip.getBottom(), main.getHeight()) << "the keys end inside the window";
    app.screenshot ("keys", "KEYS: the keyboard strip with its wheels");

    const int channel = app.engine().currentChannel.load();
    ASSERT_GE (channel, 1);
    const auto status = [&] (int kind) { return juce::String::toHexString (kind | (channel - 1)).toUpperCase(); };

    // The modulation wheel turned by the mouse wheel: its value, as a controller 1.
    auto& modulation = *strip.modulationWheel;
    auto from = mark();
    app.wheel (modulation, modulation.getLocalBounds().getCentre(), 0.5f);
    ASSERT_TRUE (app.pumpUntil ([&] { return modulation.value > 0.0f; }));
    const auto modulationMessage =
        status (0xB0) + "01" + juce::String::toHexString ((int) modulation.value).paddedLeft ('0', 2).toUpperCase();
    EXPECT_TRUE (waitForAllSince (from, { modulationMessage })) << sentSince (from).joinIntoString (" ");

    // The pitch wheel dragged up bends up, and springs back to the centre when let go.
    auto& pitch = *strip.pitchWheel;
    from = mark();
    const auto centre = pitch.getLocalBounds().getCentre();
    app.drag (pitch, centre, centre.translated (0, -60));
    EXPECT_TRUE (app.pumpUntil ([&] { return pitch.value == (float) WheelCnt::centre; }));
    // The instrument hears the return to the centre last.
    app.pumpUntil ([&] { return sentSince (from).strings.getLast() == status (0xE0) + "0040"; });
    const auto pitchSent = sentSince (from);
    ASSERT_FALSE (pitchSent.isEmpty());
    const auto bent = [&]
    {
        for (const auto& m : pitchSent)
            if (m.startsWith (status (0xE0)) && m.getHexValue32() % 256 > 0x40)
                return true;
        return false;
    };
    EXPECT_TRUE (bent()) << pitchSent.joinIntoString (" ");
    EXPECT_EQ (pitchSent[pitchSent.size() - 1], status (0xE0) + "0040")
        << "back at the centre: " << pitchSent.joinIntoString (" ");
    app.screenshot ("keys", "after the wheels were played");

    clickTab (AppBar::keysTab);
    EXPECT_TRUE (app.pumpUntil ([&] { return !strip.isShowing(); }));
    EXPECT_FALSE (app.windowSession().keyStripShown);
}

// The slide starts on the footer's bare part, left of the computer-keyboard player, on a screen
// that leaves the footer free (the program selector reaches down over it).
TEST_F (Screens, AFooterSlideFarEnoughUpKeepsTheStripShown)
{
    startInProgramMode();
    auto& main = app.mainComp();
    auto& footer = main.getFooter();
    auto& strip = main.getKeyStrip();
    clickTab (AppBar::mixerTab);
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<ChMixerComp>() != nullptr && main.screen<ChMixerComp>()->isShowing(); }));
    const juce::Point<int> grip (300, 10);
    ASSERT_EQ (main.getComponentAt (footer.getPosition() + grip), &footer);

    struct Case
    {
        int rise;
        bool stays;
    };
    // The strip stays when let go 171 pixels or more above the footer's top.
    for (const auto c : { Case{ 120, false }, Case{ 300, true } })
    {
        app.drag (footer, grip, grip.translated (0, -c.rise));
        EXPECT_TRUE (app.pumpUntil (
            [&] { return app.windowSession().keyStripShown == c.stays && strip.isVisible() == c.stays; }))
            << "a rise of " << c.rise << ": code " << footer.code << ", drag y " << footer.dragY;
        EXPECT_EQ (strip.getBounds(), main.keyStripRestBounds()) << c.rise;
    }
    app.screenshot ("keys", "the strip slid up from the footer over the mixer");
}

TEST_F (Screens, MixerAndControlsTabsShowTheirPanels)
{
    startInProgramMode();
    auto& main = app.mainComp();

    clickTab (AppBar::mixerTab);
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<ChMixerComp>() != nullptr && main.screen<ChMixerComp>()->isShowing(); }));
    EXPECT_TRUE (main.isOpen (ScreenCode::mixer));
    EXPECT_FALSE (main.screen<iPrgSelClass>()->isShowing()) << "the mixer takes the content area alone";
    app.screenshot ("panels", "MIXER");

    clickTab (AppBar::controlsTab);
    ASSERT_TRUE (
        app.pumpUntil ([&] { return main.screen<kontrols>() != nullptr && main.screen<kontrols>()->isShowing(); }));
    EXPECT_FALSE (main.screen<ChMixerComp>()->isShowing());
    EXPECT_TRUE (main.isOpen (ScreenCode::controllers));
    app.screenshot ("panels", "CONTROLS");

    clickTab (AppBar::mixerTab);
    EXPECT_TRUE (app.pumpUntil ([&] { return main.screen<ChMixerComp>()->isShowing(); }));
    EXPECT_FALSE (main.screen<kontrols>()->isShowing());
}

// A host, or an arrangement applied by the engine, changes the playing mode behind the
// editor's back: the editor closes what it showed and leaves the user on the mixer, with the
// tabs telling the new mode.
TEST_F (Screens, AnArrangementAppliedFromOutsideEndsOnTheMixer)
{
    startInProgramMode();
    auto& main = app.mainComp();
    ASSERT_TRUE (main.screen<iPrgSelClass>()->isShowing());

    app.processor().setParameterValue (DraxonAudioProcessor::playingModeRow, 2);
    app.engine().postMidiEvent (MidiEventWord::arrangementApplied);

    // Program mode shows the mixer as a band over the selector; the check after the mode
    // change leaves the mixer alone on the screen.
    ASSERT_TRUE (app.pumpUntil (
        [&] {
            return app.windowSession().screens.current == ScreenCode::mixer &&
                   !main.isOpen (ScreenCode::programSelector);
        }));
    EXPECT_TRUE (main.screen<ChMixerComp>()->isShowing());
    EXPECT_FALSE (main.screen<iPrgSelClass>()->isVisible());
    EXPECT_EQ (main.screen<ChMixerComp>()->getHeight(), main.contentArea()[3]);
    EXPECT_TRUE (app.pumpUntil ([&] { return tab (AppBar::multiTab).isLit(); }));
    EXPECT_FALSE (tab (AppBar::programTab).isLit());
    app.screenshot ("panels", "on the mixer after an arrangement set Multi mode");
}

// The instrument floods the window with controllers (its input thread) while the panels that
// show them are open on the message thread: the panels keep up and end on the last values.
TEST_F (Screens, TheOpenPanelsKeepUpWithAFloodFromTheInstrument)
{
    startInProgramMode();
    ASSERT_TRUE (waitUntilInputListens());
    auto& main = app.mainComp();
    for (const auto role : { AppBar::controlsTab, AppBar::mixerTab })
    {
        clickTab (role);
        app.instrument().flood (3000);
        app.instrument().playProgramChange (2, 5);
        app.instrument().playController (0, 7, 99 - role);
        EXPECT_TRUE (app.pumpUntil (
            [&] { return app.engine().controlMap.value (ControlMap::controllerRow (0, 7)) == 99 - role; }, 30000))
            << role;
        EXPECT_TRUE (app.pumpUntil (
            [&] { return app.processor().parameterValue (ControlMap::stripRow (2, StripPosition::program)) == 5; }))
            << role;
    }
    EXPECT_TRUE (main.screen<ChMixerComp>()->isShowing());
    app.screenshot ("panels", "the mixer after a flood of controllers and a program change on channel 3");
}
