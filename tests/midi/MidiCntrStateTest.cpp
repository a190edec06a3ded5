/*
 * Starts the engine in a temporary home and checks the state that initialise leaves behind. Tests
 * that depend on saved settings write the settings file first and then initialise a new engine,
 * because the start is where the file's values are checked, kept or reset. The last test needs no
 * start: it drives the input mute directly and measures how long it holds.
 */
#include <gtest/gtest.h>

#include "midi/MidiCntrState.h"
#include "model/FileLocations.h"
#include "model/SettingsFile.h"
#include "support/TempHome.h"
#include "support/TimerClock.h"

namespace
{
    // Builds on the defaults, so a test names just the entries it cares about, and replaces the
    // whole file. Call it before initialise.
    void writeSettings (std::initializer_list<std::pair<int, const char*>> changes)
    {
        auto entries = SettingsFile::defaults();
        for (const auto& [index, value] : changes)
            entries.set (index, value);
        settingsFile().getParentDirectory().createDirectory();
        settingsFile().replaceWithText (SettingsFile::join (entries));
    }
} // namespace

class EngineStart : public ::testing::Test
{
protected:
    // Declared before the engine so that it is built first and destroyed last: the engine lives
    // entirely inside the temporary home.
    TempHome home;
    MidiCntrState engine;
};

TEST_F (EngineStart, AFreshStartHasProgramOneOnEveryChannel)
{
    engine.initialise();

    EXPECT_TRUE (settingsFile().existsAsFile());
    EXPECT_EQ (engine.settings.size(), 87);
    EXPECT_EQ (engine.currentChannel.load(), 1);
    EXPECT_EQ (engine.noteTable.size(), 128);

    const auto programOne = engine.qor.programBank->store.extractObject (1);
    // Without this, sixteen empty buffers would match an empty record and the loop below would
    // prove nothing.
    ASSERT_FALSE (programOne.isEmpty());
    ASSERT_EQ (engine.qor.editBuffers.size(), 16);
    for (int channel = 0; channel < 16; ++channel)
    {
        EXPECT_EQ (engine.qor.editBuffers[channel]->getProgramData(), programOne) << channel;
        EXPECT_EQ (engine.lastSelectedProgram.get (channel), 1);
    }
    EXPECT_EQ (engine.qor.setupEditBuffer->getSetupData(), engine.qor.setupBank->store.extractObject (1));
    EXPECT_EQ (engine.qor.currentSetup, 1);
    EXPECT_EQ (engine.qor.master->masterBlocks[3].getSize(), 200u);
    EXPECT_EQ (engine.controlMap.size(), 2314);
    EXPECT_EQ (engine.controlMap.value (ControlMap::globalRow (0)), 1) << "setup 1 is chosen at start";
}

TEST_F (EngineStart, TheSavedChannelIsCheckedButTheProgramStartsOnChannelOne)
{
    // Each pair is the saved text and the entry after the start: 16 is the highest channel kept,
    // while 0, 17 and text without a number become 1.
    const std::pair<const char*, const char*> cases[] = {
        { "7", "7" }, { "16", "16" }, { "0", "1" }, { "abc", "1" }, { "17", "1" }
    };
    for (const auto& [saved, kept] : cases)
    {
        writeSettings ({ { 42, saved } });
        MidiCntrState e;
        e.initialise();
        EXPECT_EQ (e.settings[42], kept) << saved;
        EXPECT_EQ (e.currentChannel.load(), 1) << saved;
    }
}

TEST_F (EngineStart, OptionsAreResetUnlessMarked)
{
    writeSettings ({ { 10, "333" }, { 11, "5" }, { 17, "9" }, { 18, "7" } });
    engine.initialise();
    EXPECT_EQ (engine.settings[11], "5");
    EXPECT_EQ (engine.settings[17], "9");
    EXPECT_EQ (engine.optionValues.size(), 7);
    EXPECT_EQ (engine.optionValues.get (0), 5);
    EXPECT_EQ (engine.optionValues.get (6), 7) << "entry 18 is the seventh option; 17 is not one";

    // Entry 10 is the mark. With 332 instead of 333 the start resets the options (5 becomes 0, 9
    // becomes 402) and writes 333 into the entry.
    writeSettings ({ { 10, "332" }, { 11, "5" }, { 17, "9" } });
    MidiCntrState reset;
    reset.initialise();
    EXPECT_EQ (reset.settings[10], "333");
    EXPECT_EQ (reset.settings[11], "0");
    EXPECT_EQ (reset.settings[17], "402");
    EXPECT_EQ (reset.optionValues.get (0), 0);
}

TEST_F (EngineStart, InputMuteLastsFromTheLastStart)
{
    engine.startInputMute (1000);
    makeTimerThreadClockStale();
    // Read before the call, so a slow call under load can only lengthen what the test measures.
    const auto secondStart = juce::Time::getMillisecondCounterHiRes();
    engine.startInputMute (2000);
    EXPECT_TRUE (engine.inputMuteFlag.load());

    // Well past the first period, the restart keeps the input muted.
    pumpFor (1300);
    // At 1300 ms the first period of 1000 ms has run out, so a mute still timed from the first
    // call would already be off.
    EXPECT_TRUE (engine.inputMuteFlag.load());
    EXPECT_TRUE (pumpUntil ([this] { return !engine.inputMuteFlag.load(); }, 3000));

    // The full two seconds from the second start, even on a timer thread that woke long ago.
    const auto muted = juce::Time::getMillisecondCounterHiRes() - secondStart;
    EXPECT_GE (muted, 2000.0);
    EXPECT_LT (muted, 3000.0);
}
