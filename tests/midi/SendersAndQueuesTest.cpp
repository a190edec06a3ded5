/*
 * Covers both directions of the engine's traffic: messages it sends to the instrument, and events
 * it queues for its listeners. The sender tests compare bytes on the wire with the output open. A
 * post puts one packed word into a queue and then calls the listeners, which get no data with the
 * call and have to drain the queue themselves. Listeners are local to a test while the engine
 * belongs to the fixture, so they are removed before they go out of scope.
 */
#include "MidiEngineFixture.h"
#include "support/ThreadWithDeadline.h"

namespace
{
    // Several listeners write to one shared log, so the order of the ids in it is the order of the
    // calls.
    struct CountingListener final : public stateListener
    {
        explicit CountingListener (std::vector<int>& log, int id)
            : calls (log)
            , name (id)
        {
        }
        void stateChanged() override { calls.push_back (name); }
        std::vector<int>& calls;
        int name;
    };
} // namespace

class Senders : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
    }
};

TEST_F (Senders, NotesWheelsAndBendLeaveAsTheirBytes)
{
    struct Case
    {
        const char* what;
        std::function<void (MidiCntrState&)> send;
        const char* bytes;
    };
    // Velocity is cut to 8 bits first and limited to 127 after that: 300 is 0x12C, which leaves
    // 0x2C, while 200 fits in 8 bits and is limited to 0x7F. Channels count from 1, so 16 gives
    // status 9F. Pitch bend goes out low 7 bits first: 8192 is 64 * 128, hence 00 40.
    const Case cases[] = {
        { "note on", [] (auto& e) { e.sendNoteOn (1, 60, 100); }, "903C64" },
        { "velocity keeps its low 8 bits", [] (auto& e) { e.sendNoteOn (1, 60, 300); }, "903C2C" },
        { "velocity above 127 is limited", [] (auto& e) { e.sendNoteOn (1, 60, 200); }, "903C7F" },
        { "channel 0 sends on channel 1", [] (auto& e) { e.sendNoteOn (0, 60, 1); }, "903C01" },
        { "channel 16", [] (auto& e) { e.sendNoteOn (16, 60, 1); }, "9F3C01" },
        { "channel 17 is dropped", [] (auto& e) { e.sendNoteOn (17, 60, 1); }, "" },
        { "note 128 is dropped", [] (auto& e) { e.sendNoteOff (1, 128); }, "" },
        { "note off", [] (auto& e) { e.sendNoteOff (3, 64); }, "824000" },
        { "modulation wheel", [] (auto& e) { e.sendModWheel (2, 100); }, "B10164" },
        { "pitch bend centre", [] (auto& e) { e.sendPitchBend (2, 8192); }, "E10040" },
        { "pitch bend top", [] (auto& e) { e.sendPitchBend (1, 16383); }, "E07F7F" },
        { "identity request", [] (auto& e) { e.sendIdentityRequest(); }, "F07E7F0601F7" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (sentAfter ([&] { c.send (*engine); }), c.bytes) << c.what;
}

TEST_F (Senders, TheInstrumentAnswersTheIdentityRequest)
{
    // Listen on the instrument's input as the program does, and check what comes back.
    struct Recorder final : public juce::MidiInputCallback
    {
        void handleIncomingMidiMessage (juce::MidiInput*, const juce::MidiMessage& m) override
        {
            // The lock keeps a reply that arrives on another thread from changing the list while
            // the test looks at it.
            const std::lock_guard<std::mutex> lock (mutex);
            replies.push_back (bytesOf (m));
        }
        std::mutex mutex;
        std::vector<Bytes> replies;
    } recorder;

    // The recorder is declared before the input that calls it, so it is destroyed after it.
    auto input = devices.openInput (zerva.inputId, &recorder);
    input->start();
    engine->sendIdentityRequest();
    EXPECT_TRUE (pumpUntil (
        [&]
        {
            const std::lock_guard<std::mutex> lock (recorder.mutex);
            return !recorder.replies.empty();
        }));
    // Stopped before the first reply is read below without the lock.
    input->stop();
    EXPECT_EQ (hexOf (recorder.replies.front()), "F07E000602074600030001000000F7");

    zerva.answerAs ({ 0x41, 0x00, 0x01, 0x00 });
    zerva.setSilent (true);
    // Drops the first request from the record, so that the wait below can only be met by the new
    // one.
    zerva.clearReceived();
    engine->sendIdentityRequest();
    EXPECT_TRUE (zerva.waitForReceived (1)) << "a silent instrument still hears the request";
}

TEST_F (Senders, TheIdentityRequestIsAnnouncedEvenWithTheOutputClosed)
{
    engine->selectOutputPort (0);
    // Set beforehand, so that the false below shows the request itself clearing it.
    engine->instrumentIdentified = true;
    engine->sendIdentityRequest();
    EXPECT_FALSE (engine->instrumentIdentified.load());
    const auto words = engine->midiEventQueue.drain();
    ASSERT_EQ (words.size(), 1u);
    EXPECT_EQ (words[0], MidiEventWord::identityRequestSent);
}

// Whatever is not a single character in the range gives 32, the code of a space: the empty text,
// two characters, the control code 0x13 and 0xE9. Code 0x9F is still accepted.
TEST (InstrumentCharCode, OneCharacterInItsRange)
{
    const std::pair<juce::String, int> cases[] = {
        { "A", 65 },
        { " ", 32 },
        { "~", 126 },
        { juce::String::charToString (0x9F), 159 },
        { juce::String::charToString (0xE9), 32 },
        { "AB", 32 },
        { "", 32 },
        { juce::String::charToString (0x13), 32 },
    };
    for (const auto& [text, code] : cases)
        EXPECT_EQ (instrumentCharCode (text), code) << text;
}

using EventQueues = MidiEngineFixture;

TEST_F (EventQueues, ListenersAreCalledLastRegisteredFirstAfterEveryPost)
{
    auto& e = start();
    std::vector<int> calls;
    CountingListener a (calls, 1), b (calls, 2);
    e.addStateListener (&a);
    e.addStateListener (&b);
    // Adding a listener a second time neither doubles its calls nor moves it: the log shows 2, 1
    // for each of the two posts.
    e.addStateListener (&a);

    e.postMidiEvent (MidiEventWord::make (0x90, 0, 60, 100));
    e.postRowEvent (250, -1);
    EXPECT_EQ (calls, (std::vector<int>{ 2, 1, 2, 1 }));

    e.removeStateListener (&b);
    e.postRowEvent (3, 70000);
    EXPECT_EQ (calls.back(), 1);
    e.removeStateListener (&a);

    const auto rows = e.rowEventQueue.drain();
    ASSERT_EQ (rows.size(), 2u);
    EXPECT_EQ (ControlEvent::kind (rows[0]), 1);
    EXPECT_EQ (ControlEvent::item (rows[0]), 250);
    // The value takes the low 16 bits of the word, so -1 is stored as 0xFFFF. In the next row
    // 70000 becomes 70000 - 65536 = 4464, and the kind above bit 48 is still 1, so the excess has
    // not spilled into it.
    EXPECT_EQ (rows[0] & 0xFFFF, 0xFFFFu);
    EXPECT_EQ (rows[1] & 0xFFFF, 4464u) << "only the low 16 bits of the value are kept";
    EXPECT_EQ (rows[1] >> 48, 1u);
    EXPECT_TRUE (e.rowEventQueue.drain().empty()) << "a drain empties the queue";
}

TEST_F (EventQueues, WithoutListenersTheQueueKeepsOnlyTheNewestEvents)
{
    auto& e = start();
    const auto capacity = EventQueue<uint32_t>::capacity;
    // Posts 0 to capacity + 9, ten more than fit. The oldest ten, 0 to 9, are pushed out, so 10 is
    // now in front.
    for (uint32_t i = 0; i < capacity + 10; ++i)
        e.postMidiEvent (i);
    const auto words = e.midiEventQueue.drain();
    ASSERT_EQ (words.size(), capacity);
    EXPECT_EQ (words.front(), 10u);
    EXPECT_EQ (words.back(), capacity + 9);
}

TEST_F (EventQueues, EventsQueuedOnAnotherThreadReachTheMessageThreadInOrder)
{
    auto& e = start();

    // A listener like the main editor's: it only triggers an update that drains on the message thread.
    struct Drainer final : public stateListener,
                           private juce::AsyncUpdater
    {
        explicit Drainer (MidiCntrState& en)
            : engine (en)
        {
        }
        // An update still pending must not run on a destroyed object, so it is cancelled here,
        // while the members still exist.
        ~Drainer() override { cancelPendingUpdate(); }
        void stateChanged() override { triggerAsyncUpdate(); }
        void handleAsyncUpdate() override
        {
            // Triggers that come before the update has run are merged into one, so a single call
            // has to take everything queued so far.
            for (auto w : engine.midiEventQueue.drain())
                seen.push_back (w);
        }
        MidiCntrState& engine;
        std::vector<uint32_t> seen;
    } drainer (e);
    e.addStateListener (&drainer);

    constexpr uint32_t count = 3000;
    ThreadWithDeadline producer (
        [&]
        {
            for (uint32_t i = 0; i < count; ++i)
                e.postMidiEvent (i);
        });
    // The wait lets the message thread's updates run on this thread, so seen is filled and read by
    // one thread only.
    EXPECT_TRUE (pumpUntil ([&] { return drainer.seen.size() == count; }, 10000));
    // The producer has to be done before the listener is removed, or a post could still be calling
    // it.
    ASSERT_TRUE (producer.endsWithin()) << "a post never returned";
    e.removeStateListener (&drainer);

    // Each value equals its position, which rules out a lost, doubled or swapped event.
    for (uint32_t i = 0; i < drainer.seen.size(); ++i)
        ASSERT_EQ (drainer.seen[i], i);
}
