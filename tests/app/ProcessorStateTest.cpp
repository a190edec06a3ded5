/*
 * Checks what the processor saves and restores: the whole bank as the plug-in state, one
 * arrangement as the current program's state, and the bank file read at start. Bank data is a
 * 27-byte header followed by 64 records of 300 bytes, and a settings chunk is a 29-byte header and
 * one record. The cases feed in chunks and files of the wrong size or kind and compare the store,
 * the control rows and the MIDI sent. A bank chunk replaces the store and leaves the current
 * program index alone, while a settings chunk changes live rows and leaves the store alone.
 */
#include "ProcessorFixture.h"

namespace
{
    juce::MemoryBlock stateOf (DraxonAudioProcessor& p)
    {
        juce::MemoryBlock m;
        p.getStateInformation (m);
        return m;
    }

    // Makes a block of the given size that starts with the text and is filled up with one
    // character, so that bytes taken from it can be recognised in the store. Text longer than the
    // block is cut off.
    juce::MemoryBlock bytes (const char* text, size_t size, char fill)
    {
        juce::MemoryBlock m (size);
        m.fillWith ((uint8_t) fill);
        m.copyFrom (text, 0, std::min (size, strlen (text)));
        return m;
    }

    // The store as it is without a bank file, 64 * 300 = 19200 bytes; the cases compare against it
    // to see which bytes were replaced.
    const auto defaults = ArrangementFormat::defaultStore();

    juce::File arrangementBankFile() { return programFolderFile ("preset bank.zervaarrbank"); }
} // namespace

using ProcessorState = ProcessorFixture;

TEST_F (ProcessorState, TheStateIsTheWholeBankOfArrangements)
{
    auto& p = start();
    const auto state = host.get<juce::MemoryBlock> ([&] { return stateOf (p); });
    // 27 header bytes and 64 * 300 bytes of records make 19227.
    ASSERT_EQ (state.getSize(), 19227u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) state.getData(), 27), "Zerva_Plugin_BankVersion100");
    EXPECT_EQ (juce::MemoryBlock (state.begin() + 27, 300), engine().plugBank.record (0));

    // Restoring what was saved leaves the bank as it was.
    p.changeProgramName (9, "Changed");
    host.run ([&] { p.setStateInformation (state.getData(), (int) state.getSize()); });
    EXPECT_EQ (stateOf (p), state);
    // Program 9 became current through the renaming; restoring the bank brings the old name back
    // but does not move the index.
    EXPECT_EQ (p.getCurrentProgram(), 9);
}

TEST_F (ProcessorState, ABankChunkIsTakenByItsTagAndNeverReadPastItsSize)
{
    auto& p = start();
    juce::MemoryBlock full;
    {
        auto tagged = bytes ("Zerva_Plugin_BankVersion999", 19227, 'Q');
        full = tagged;
    }

    struct Case
    {
        const char* name;
        juce::MemoryBlock data;
        int size;
        int changedBytes; // how many bytes of the store the chunk replaces
    };
    // The part after the header is taken as far as it goes and no further than the store: 19225 -
    // 27 = 19198 bytes, while 25000 bytes still give 19200. The tag ends before the version text,
    // so another version is accepted, and 16 bytes are one too few to hold it.
    const Case cases[] = {
        { "another version text", full, 19227, 19200 },
        { "two bytes short", full, 19225, 19198 },
        { "longer than a bank", bytes ("Zerva_Plugin_Bank", 25000, 'Q'), 25000, 19200 },
        { "header only", full, 27, 0 },
        { "shorter than the tag", full, 16, 0 },
        { "negative size", full, -5, 0 },
        { "a settings chunk", bytes ("ZervaPluginSettingsVersion100", 329, 'Q'), 329, 0 },
        { "foreign bytes", bytes ("Zerva_Plugin_Bonk", 19227, 'Q'), 19227, 0 },
    };
    for (const auto& c : cases)
    {
        // Each case starts from the defaults again, otherwise the Q bytes of the case before would
        // be counted too.
        engine().plugBank.setStoreToDefaults();
        // The data lives in a block of exactly the size given, so a read past it is caught.
        juce::MemoryBlock exact (c.data.getData(), (size_t) juce::jmax (0, c.size));
        host.run ([&] { p.setStateInformation (exact.getData(), c.size); });

        const auto store = engine().plugBank.storeCopy();
        ASSERT_EQ (store.getSize(), 19200u) << c.name;
        // Counts the bytes that are Q now and were not before. A default byte that is already Q
        // cannot show a change, so the expected number below leaves such bytes out in the same
        // way.
        int changed = 0;
        for (size_t i = 0; i < store.getSize(); ++i)
            changed += store[i] == 'Q' && defaults[i] != 'Q';
        const int expectedChanged = [&]
        {
            int n = 0;
            for (int i = 0; i < c.changedBytes; ++i)
                n += defaults[(size_t) i] != 'Q';
            return n;
        }();
        EXPECT_EQ (changed, expectedChanged) << c.name;
    }
    // A null pointer with a believable size must be turned away before anything is read through
    // it.
    p.setStateInformation (nullptr, 19227);
    EXPECT_EQ (engine().plugBank.storeSize(), 19200u);
}

TEST_F (ProcessorState, TheCurrentProgramStateIsBuiltFromTheLiveValues)
{
    auto& p = start();
    p.changeProgramName (5, "Live");
    // Program 77 goes to channel index 2, the third channel, which is why field 2 is read back
    // below.
    engine().selectChannelProgram (77, 2);

    const auto chunk = host.get<juce::MemoryBlock> (
        [&]
        {
            juce::MemoryBlock m;
            p.getCurrentProgramStateInformation (m);
            return m;
        });
    // 29 header bytes and one record of 300. The record begins with its name, padded to 24
    // characters, so the name sits at offset 29.
    ASSERT_EQ (chunk.getSize(), 329u);
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) chunk.getData(), 29), "ZervaPluginSettingsVersion100");
    EXPECT_EQ (juce::String::fromUTF8 ((const char*) chunk.getData() + 29, 24), "Live                    ");
    const auto record = ArrangementFormat::settingsChunkRecord ((const uint8_t*) chunk.getData(), chunk.getSize());
    ASSERT_TRUE (record);
    EXPECT_EQ (ArrangementFormat::readField (record->data(), 300, ArrangementFormat::fields[2]), 77);
    // The stored arrangement is not touched.
    EXPECT_EQ (ArrangementFormat::readField ((const uint8_t*) engine().plugBank.record (5).getData(), 300,
                                             ArrangementFormat::fields[2]),
               1);
}

TEST_F (ProcessorState, ASettingsChunkSetsItsRowsAndNoOtherAndKeepsTheBank)
{
    auto& p = start();
    auto record = ArrangementFormat::defaultRecord (1);
    ArrangementFormat::writeField (record, ArrangementFormat::fields[20], 200); // AUX 1 modulation
    const auto chunk = ArrangementFormat::writeSettingsChunk (record);

    // Every row is noted before the chunk is applied, so that the rows it changes can be found by
    // comparison instead of being listed by hand.
    std::vector<int> before;
    for (int row = 0; row < 2314; ++row)
        before.push_back (rowValue (row));
    const auto bankBefore = stateOf (p);

    host.run ([&] { p.setCurrentProgramStateInformation (chunk.data(), (int) chunk.size()); });

    juce::Array<int> changed;
    for (int row = 0; row < 2314; ++row)
        if (rowValue (row) != before[(size_t) row])
            changed.add (row);
    for (const int row : changed)
    {
        // Programs sit at position 11 of each channel's 16 strip rows; rows 2304 to 2311 are the
        // setup, the mode and the two AUX overrides. With the allowance for rows that follow a
        // program, the rows that must hold still here are 2312 and 2313, the setup's bank and
        // number.
        const bool arrangementRow = (row < 256 && row % 16 == 11) || (row >= 2304 && row <= 2311);
        // Selecting a program also sets its channel's strip and named controller rows.
        const bool followsTheProgram = row < 2304;
        EXPECT_TRUE (arrangementRow || followsTheProgram) << row;
    }
    EXPECT_EQ (rowValue (11), 54);
    // Field 20 lands in row 2308, position 4 of the global rows that start at 2304.
    EXPECT_EQ (rowValue (2308), 200);
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (stateOf (p), bankBefore);
}

TEST_F (ProcessorState, IncompleteOrForeignSettingsChunksAreIgnored)
{
    auto& p = start();
    const auto full = ArrangementFormat::writeSettingsChunk (ArrangementFormat::defaultRecord (2));
    const auto bank = stateOf (p);
    // A complete chunk has 329 bytes, so 328 is one short and 29 is the header without a record. A
    // chunk that is not complete has no effect at all, not even for the fields that did arrive.
    for (const int size : { 328, 29, 18, 0, -1 })
    {
        juce::MemoryBlock exact (full.data(), (size_t) juce::jmax (0, size));
        EXPECT_EQ (sentAfter ([&] { p.setCurrentProgramStateInformation (exact.getData(), size); }), "") << size;
    }
    // A bank state is long enough but carries another tag: it begins with Zerva_Plugin, a settings
    // chunk with ZervaPlugin.
    EXPECT_EQ (sentAfter ([&] { p.setCurrentProgramStateInformation (bank.getData(), (int) bank.getSize()); }), "");
    EXPECT_NE (rowValue (11), 14);
}

//==============================================================================
TEST_F (ProcessorState, WithoutABankFileTheDefaultArrangementsAreThere)
{
    auto& p = start();
    EXPECT_EQ (engine().plugBank.storeCopy(), juce::MemoryBlock (defaults.data(), defaults.size()));
    EXPECT_EQ (p.getCurrentProgram(), 0);
    EXPECT_EQ (engine().cachedPlayingMode.load(), 1);
    EXPECT_EQ (p.editorWidth, 1028);
    EXPECT_EQ (p.editorHeight, 730);
}

TEST_F (ProcessorState, ABankFileGivesItsArrangementsOverTheDefaults)
{
    struct Case
    {
        const char* name;
        juce::MemoryBlock file;
        int replacedBytes;
    };
    // A file may hold fewer records than the bank: 327 bytes are the header and one record, which
    // replaces the first 300 bytes and leaves the other 63 records at their defaults. Bytes beyond
    // 19227 are ignored.
    const Case cases[] = {
        { "a whole bank", bytes ("Zerva_Plugin_BankVersion100", 19227, 'Q'), 19200 },
        { "one record", bytes ("Zerva_Plugin_BankVersion100", 327, 'Q'), 300 },
        { "a longer file", bytes ("Zerva_Plugin_BankVersion100", 30000, 'Q'), 19200 },
        { "foreign bytes", bytes ("PK", 19227, 'Q'), 0 },
        { "empty", {}, 0 },
    };
    for (const auto& c : cases)
    {
        // The file has to be in place before start(), because the bank is read while the processor
        // starts.
        arrangementBankFile().replaceWithData (c.file.getData(), c.file.getSize());
        auto& p = start();
        const auto store = engine().plugBank.storeCopy();
        ASSERT_EQ (store.getSize(), 19200u) << c.name;
        // The first byte, the last byte of the first record and the last byte of the store: with a
        // one-record file the first two are replaced and the third is not.
        for (const int position : { 0, 299, 19199 })
        {
            const bool replaced = position < c.replacedBytes;
            EXPECT_EQ ((char) store[(size_t) position], replaced ? 'Q' : (char) defaults[(size_t) position])
                << c.name << " " << position;
        }
        EXPECT_EQ (p.getCurrentProgram(), 0);
        // Lets the processor go, so that the next round starts a new one with its own file.
        processor = nullptr;
    }
}

TEST_F (ProcessorState, AFolderInPlaceOfTheBankFileCountsAsNoFile)
{
    // A directory under the bank file's name exists but cannot be read as a file; the start must
    // go on with the defaults.
    arrangementBankFile().createDirectory();
    start();
    EXPECT_EQ (engine().plugBank.storeCopy(), juce::MemoryBlock (defaults.data(), defaults.size()));
}
