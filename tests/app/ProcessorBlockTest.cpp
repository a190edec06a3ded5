/*
 * Runs MIDI and audio through the processor's block call on a host thread and checks what comes
 * out. MIDI is taken out of the host's buffer and turned into 32-bit event words in the engine's
 * queue, with one announcement to the state listeners for each event. It goes no further from
 * there: the instrument and the control map stay as they were. Audio with a matching input passes
 * through, and an output with no input is cleared. Each test calls start() first, because the
 * engine belongs to the processor.
 */
#include "ProcessorFixture.h"

namespace
{
    // Writes each word as eight upper-case hex digits with blanks between. No words give an empty
    // text, which is how the cases below express that a message is dropped.
    juce::String wordsText (const std::vector<uint32_t>& words)
    {
        juce::StringArray texts;
        for (const auto w : words)
            texts.add (juce::String::toHexString ((int) w).paddedLeft ('0', 8).toUpperCase());
        return texts.joinIntoString (" ");
    }

    // Counts the announcements and remembers which thread made them.
    struct CountingListener final : stateListener
    {
        // The count is atomic because it is raised on the host thread and read on the test's. The
        // thread id is a plain member, so read it only after the call that announces has ended.
        void stateChanged() override
        {
            ++calls;
            lastThread = std::this_thread::get_id();
        }
        std::atomic<int> calls{ 0 };
        std::thread::id lastThread;
    };
} // namespace

class ProcessorBlock : public ProcessorFixture
{
protected:
    // Runs one block with the given MIDI on the host thread; returns the words it queued.
    juce::String wordsFor (const std::vector<Bytes>& messages)
    {
        // All messages go in at sample 0; the buffer keeps events of equal time in the order they
        // were added.
        juce::MidiBuffer midi;
        for (const auto& m : messages)
            midi.addEvent (m.data(), (int) m.size(), 0);
        juce::AudioBuffer<float> audio (0, 64);
        // Empties the queue first, so the words returned belong to this block alone.
        engine().midiEventQueue.drain();
        host.run ([&] { processor->processBlock (audio, midi); });
        // The block must consume the MIDI, or the host would pass it on behind the plug-in.
        EXPECT_TRUE (midi.isEmpty());
        return wordsText (engine().midiEventQueue.drain());
    }
};

TEST_F (ProcessorBlock, HostMidiBecomesEventWords)
{
    start();
    // A word holds the message type, the channel and two data bytes: note 60 with velocity 100 on
    // the first channel is 90 00 3C 64. Pitch bend joins its data into 14 bits, so { 0, 64 } gives
    // 64 * 128 = 8192, or 2000 in hex, and { 127, 127 } gives 16383, or 3FFF.
    struct Case
    {
        const char* name;
        Bytes message;
        const char* words;
    };
    const Case cases[] = {
        { "note on", { 0x90, 60, 100 }, "90003C64" },
        { "note on without velocity", { 0x91, 64, 0 }, "80014000" },
        { "note off keeps no velocity", { 0x85, 64, 33 }, "80054000" },
        { "pitch bend centre", { 0xE0, 0, 64 }, "E0002000" },
        { "pitch bend top", { 0xE3, 127, 127 }, "E0033FFF" },
        { "modulation wheel", { 0xB4, 1, 90 }, "B004015A" },
        { "bank select LSB", { 0xB0, 32, 3 }, "B0002003" },
        { "another controller", { 0xB2, 7, 100 }, "B0020764" },
        { "program change", { 0xC6, 12 }, "C0060C00" },
        { "bank select MSB", { 0xB0, 0, 1 }, "" },
        { "channel pressure", { 0xD0, 40 }, "" },
        { "polyphonic aftertouch", { 0xA0, 60, 40 }, "" },
        { "system exclusive", { 0xF0, 0x7E, 0x7F, 0x06, 0x01, 0xF7 }, "" },
        { "clock", { 0xF8 }, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (wordsFor ({ c.message }), c.words) << c.name;
}

TEST_F (ProcessorBlock, AllNotesOffReleasesEveryNoteOfItsChannel)
{
    start();
    const auto words = juce::StringArray::fromTokens (wordsFor ({ { 0xB2, 123, 0 } }), " ", "");
    // The controller's own word comes first, then a note off for each of the 128 notes, 129 in
    // all. Word n therefore releases note n - 1, and word 128 releases note 127, 7F in hex.
    ASSERT_EQ (words.size(), 129);
    EXPECT_EQ (words[0], "B0027B00");
    EXPECT_EQ (words[1], "80020000");
    EXPECT_EQ (words[2], "80020100");
    EXPECT_EQ (words[128], "80027F00");
}

TEST_F (ProcessorBlock, EventsKeepTheBlocksOrderAndAreAnnouncedOnTheHostThread)
{
    start();
    CountingListener listener;
    engine().addStateListener (&listener);
    EXPECT_EQ (wordsFor ({ { 0x90, 60, 100 }, { 0xE0, 0, 64 }, { 0x80, 60, 0 } }), "90003C64 E0002000 80003C00");
    EXPECT_EQ (listener.calls.load(), 3);
    EXPECT_NE (listener.lastThread, std::this_thread::get_id());
    // The listener lives on this test's stack, so it must be taken off the engine before it goes
    // out of scope.
    engine().removeStateListener (&listener);
}

TEST_F (ProcessorBlock, NothingReachesTheInstrumentOrTheModel)
{
    start();
    // Takes a copy of all the rows before the block, so that a change anywhere is found, not only
    // in the rows for volume or program.
    std::vector<int> before;
    for (int row = 0; row < 2314; ++row)
        before.push_back (rowValue (row));
    EXPECT_EQ (sentAfter ([&] { wordsFor ({ { 0xB0, 7, 99 }, { 0xC0, 5 }, { 0x90, 60, 1 } }); }), "");
    for (int row = 0; row < 2314; ++row)
        EXPECT_EQ (rowValue (row), before[(size_t) row]) << row;
    // Program change 5 was sent on the first channel, yet its last selected program must still be
    // 1.
    EXPECT_EQ (engine().lastSelectedProgram.get (0), 1);
}

TEST_F (ProcessorBlock, AudioPassesThroughUnchanged)
{
    auto& p = start();
    // The buses start disabled: a host that wants audio enables them.
    EXPECT_EQ (p.getTotalNumInputChannels(), 0);
    ASSERT_TRUE (p.enableAllBuses());
    ASSERT_EQ (p.getTotalNumOutputChannels(), 2);

    juce::AudioBuffer<float> audio (2, 32);
    // Every sample gets a value of its own: 0 to 0.031 on the first channel and 0.1 to 0.131 on
    // the second. Swapped channels or shifted samples would show up.
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 32; ++i)
            audio.setSample (ch, i, (float) (ch * 100 + i) / 1000.0f);
    juce::AudioBuffer<float> original (audio);
    juce::MidiBuffer midi;
    midi.addEvent (juce::MidiMessage::noteOn (1, 60, (juce::uint8) 100), 3);

    host.run ([&] { p.processBlock (audio, midi); });
    EXPECT_TRUE (midi.isEmpty());
    for (int ch = 0; ch < 2; ++ch)
        for (int i = 0; i < 32; ++i)
            EXPECT_EQ (audio.getSample (ch, i), original.getSample (ch, i));
}

TEST_F (ProcessorBlock, OutputsWithoutAnInputAreSilenced)
{
    auto& p = start();
    juce::AudioProcessor::BusesLayout layout;
    layout.inputBuses.add (juce::AudioChannelSet::mono());
    layout.outputBuses.add (juce::AudioChannelSet::stereo());
    ASSERT_TRUE (p.setBusesLayout (layout));

    juce::AudioBuffer<float> audio (2, 16);
    audio.clear();
    // With one input and two outputs, only the first channel carries input. Its 0.5 must stay,
    // while the 0.7 in the second stands for leftover data that must become 0.
    audio.setSample (0, 5, 0.5f);
    audio.setSample (1, 5, 0.7f);
    juce::MidiBuffer midi;
    host.run ([&] { p.processBlock (audio, midi); });
    EXPECT_EQ (audio.getSample (0, 5), 0.5f);
    EXPECT_EQ (audio.getSample (1, 5), 0.0f);
}
