/*
 * Checks the 64 stored arrangements as the host's programs: listing, recalling and renaming them,
 * and applying one that arrives as a settings chunk. A recall or a chunk goes through the
 * processor to the simulated instrument, and the cases wait until channel 16 has its program
 * before they compare the instrument, the control rows and the engine's cached mode. The helpers
 * build chunks whose program numbers differ from case to case, so that a wait cannot be satisfied
 * by what an earlier chunk left behind.
 */
#include "ProcessorFixture.h"

namespace
{
    // The programs the first arrangement gives to channels 1 to 16, in channel order; the last,
    // 1346, is the one the recall waits for.
    constexpr int edmPrograms[] = { 42,   542, 631,  600,  521,  1373, 508,  507,
                                    1267, 937, 1501, 1502, 1503, 1469, 1228, 1346 };

    juce::MemoryBlock settingsChunk (const ArrangementFormat::Record& record)
    {
        const auto bytes = ArrangementFormat::writeSettingsChunk (record);
        return { bytes.data(), bytes.size() };
    }

    // Builds on a default record so that the fields not written here stay valid. Fields 0..15 take
    // consecutive programs, 16 the setup and 17 the mode: a first program of 100 puts 115 on
    // channel 16.
    ArrangementFormat::Record arrangement (int mode, int setup, int firstProgram)
    {
        auto record = ArrangementFormat::defaultRecord (0);
        for (size_t c = 0; c < 16; ++c)
            ArrangementFormat::writeField (record, ArrangementFormat::fields[c], firstProgram + (int) c);
        ArrangementFormat::writeField (record, ArrangementFormat::fields[16], setup);
        ArrangementFormat::writeField (record, ArrangementFormat::fields[17], mode);
        return record;
    }
} // namespace

class ProcessorPrograms : public ProcessorFixture
{
protected:
    // Waits until the instrument holds the given program on channel 16, the last one sent.
    bool instrumentReached (int lastProgram)
    {
        return pumpUntil ([&] { return zerva.channelProgram (15) == lastProgram; });
    }
};

// Names come back at their full stored width of 24 characters, padding included, and an index
// outside 0..63 gives an empty name.
TEST_F (ProcessorPrograms, TheArrangementsAreTheProgramsWithTheirNames)
{
    auto& p = start();
    EXPECT_EQ (p.getNumPrograms(), 64);
    EXPECT_EQ (host.get<juce::String> ([&] { return p.getProgramName (0); }), "EDM                     ");
    EXPECT_EQ (p.getProgramName (2), "Rock                    ");
    EXPECT_EQ (p.getProgramName (63), "------------------------");
    EXPECT_EQ (p.getProgramName (64), "");
    EXPECT_EQ (p.getProgramName (-1), "");
}

TEST_F (ProcessorPrograms, RecallingAnArrangementLeavesTheInstrumentInItsModeAndPrograms)
{
    auto& p = start();
    // Clears what the start left in the queue, so that the last event read below belongs to the
    // recall.
    engine().midiEventQueue.drain();
    host.run ([&] { p.setCurrentProgram (0); });

    ASSERT_TRUE (instrumentReached (1346));
    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ (zerva.channelProgram (c), edmPrograms[c]) << c;
        // Each channel has 16 strip rows with the program at position 11, so channel 3 (c = 2) is
        // read from row 43.
        EXPECT_EQ (rowValue (c * 16 + 11), edmPrograms[c]) << c;
    }
    EXPECT_EQ (zerva.playingMode(), 1);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (engine().cachedPlayingMode.load(), 1);
    EXPECT_TRUE (engine().inputMuteFlag.load());
    EXPECT_EQ (engine().midiEventQueue.drain().back(), MidiEventWord::arrangementApplied);
}

TEST_F (ProcessorPrograms, AMultiModeArrangementSelectsItsSetup)
{
    auto& p = start();
    const auto chunk = settingsChunk (arrangement (2, 5, 100));
    host.run ([&] { p.setCurrentProgramStateInformation (chunk.getData(), (int) chunk.getSize()); });

    ASSERT_TRUE (instrumentReached (115));
    EXPECT_EQ (zerva.playingMode(), 2);
    EXPECT_EQ (zerva.currentSetup(), 5);
    for (int c = 0; c < 16; ++c)
        EXPECT_EQ (zerva.channelProgram (c), 100 + c) << c;
    EXPECT_EQ (engine().cachedPlayingMode.load(), 2);
    EXPECT_EQ (rowValue (2304), 5);
    // An applied chunk is not one of the 64 arrangements.
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (p.getProgramName (0), "EDM                     ");
}

TEST_F (ProcessorPrograms, ModeZeroCountsAsProgramModeAndAnUnknownModeSendsNoMode)
{
    auto& p = start();
    // Multi mode first, so that a mode sent afterwards shows.
    const auto multi = settingsChunk (arrangement (2, 3, 200));
    p.setCurrentProgramStateInformation (multi.getData(), (int) multi.getSize());
    ASSERT_TRUE (instrumentReached (215));

    // The record asks for setup 9, but with mode 3 neither a mode nor a setup goes out: the
    // instrument stays in Multi mode on setup 3, while the sixteen programs are still sent.
    const auto unknown = settingsChunk (arrangement (3, 9, 300));
    engine().midiEventQueue.drain();
    p.setCurrentProgramStateInformation (unknown.getData(), (int) unknown.getSize());
    ASSERT_TRUE (instrumentReached (315));
    EXPECT_EQ (zerva.playingMode(), 2);
    EXPECT_EQ (zerva.currentSetup(), 3);
    EXPECT_EQ (engine().cachedPlayingMode.load(), 2);
    EXPECT_EQ (engine().midiEventQueue.drain().back(), MidiEventWord::arrangementApplied);

    // Mode 0 must move the instrument from 2 to 1, which shows only because it is still in Multi
    // mode from the first chunk.
    const auto zero = settingsChunk (arrangement (0, 9, 400));
    p.setCurrentProgramStateInformation (zero.getData(), (int) zero.getSize());
    ASSERT_TRUE (instrumentReached (415));
    EXPECT_EQ (zerva.playingMode(), 1);
    EXPECT_EQ (rowValue (2305), 1);
}

TEST_F (ProcessorPrograms, ProgramNumbersOutsideTheBankChangeNothing)
{
    auto& p = start();
    // Renaming makes program 4 current, so a bad index that fell back to program 0 would be
    // noticed.
    p.changeProgramName (4, "Four");
    const auto state = [&]
    {
        juce::MemoryBlock m;
        p.getStateInformation (m);
        return m;
    };
    const auto before = state();

    const auto sent = sentAfter (
        [&]
        {
            host.run (
                [&]
                {
                    // 64 is the first index past the bank, and -1 the last one before it.
                    for (const int n : { 64, -1, 1000 })
                    {
                        p.setCurrentProgram (n);
                        p.changeProgramName (n, "Nowhere");
                    }
                });
        });
    EXPECT_EQ (sent, "");
    EXPECT_EQ (p.getCurrentProgram(), 4);
    EXPECT_EQ (state(), before);
}

TEST_F (ProcessorPrograms, RenamingMakesTheProgramCurrentWithoutApplyingIt)
{
    auto& p = start();
    // Nothing may be sent: the name and the current index change, while the instrument keeps its
    // sound.
    EXPECT_EQ (sentAfter ([&] { p.changeProgramName (7, "X"); }), "");
    EXPECT_EQ (p.getCurrentProgram(), 7);
    EXPECT_EQ (p.getProgramName (7), "X                       ");
}

TEST_F (ProcessorPrograms, ABuiltRecordCarriesTheBytesOfTheArrangementLastRecalled)
{
    auto& p = start();
    auto marked = engine().plugBank.record (3);
    // Byte 250 serves as a marker that no row value supplies; it can reach the built record only
    // from the recalled arrangement.
    marked[250] = 77;
    engine().plugBank.setRecord (3, marked);
    p.setCurrentProgram (3);

    juce::Array<int> values;
    for (int row = 0; row < 2314; ++row)
        values.add (rowValue (row));
    juce::MemoryBlock out;
    // The name and the index 9 differ from the recalled program 3 on purpose: the marker must come
    // from the arrangement last recalled, not from the one at the index given.
    engine().plugBank.parametersToRecord (out, values, "Nine", 9);
    EXPECT_EQ ((uint8_t) out[250], 77);
}
