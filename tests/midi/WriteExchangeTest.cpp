/*
 * Drives a WriteExchange against the simulated instrument and checks both ends: the messages that
 * arrived there and what then stands in the local program bank. A write sends a store request,
 * pauses, asks for the stored object back and reports through onFinished, which the fixture
 * collects in results and failure. Tests pump until that report comes, or for a fixed time where
 * silence is the expected outcome. The exchange works on the fixture's engine, so it is made after
 * the engine starts and destroyed before the engine is torn down.
 */
#include "MidiEngineFixture.h"

#include "midi/WriteExchange.h"
#include "model/ObjectDataMessage.h"
#include "support/TimerClock.h"

// Writing into the simulated instrument and reading the stored object back, as the write
// dialog drives it.
class Writes : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        openZervaPorts();
        write = std::make_unique<WriteExchange> (*engine, WriteExchange::programObject, 0);
        write->onFinished = [this] (WriteExchange::Result r, const juce::String& text)
        {
            results.push_back (r);
            failure = text;
        };
    }

    void TearDown() override
    {
        write = nullptr;
        MidiEngineFixture::TearDown();
    }

    static Bytes bytesOf (const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }

    // A result left from an earlier write ends the wait at once, so a test that writes repeatedly
    // empties results in between.
    bool finished()
    {
        return pumpUntil ([&] { return !results.empty(); }, 10000);
    }

    ObjStore& programs() { return engine->qor.programBank->store; }

    std::unique_ptr<WriteExchange> write;
    std::vector<WriteExchange::Result> results;
    juce::String failure;
};

TEST_F (Writes, AnEditedProgramWrittenTo4101ComesBackIntoTheLocalBank)
{
    // What the instrument plays on channel 1 is the edited program.
    Bytes edited (20 + 3000);
    // Neighbouring bytes differ, so a shifted or dropped byte shows: byte 0 is 5, byte 1 is 18,
    // and byte 20, the first after the name, is 265 cut to 9.
    for (size_t i = 0; i < edited.size(); ++i)
        edited[i] = (uint8_t) (i * 13 + 5);
    zerva.setObject (138, 77, edited);
    zerva.setChannelProgram (0, 77);
    zerva.clearReceived();

    int readBacks = 0;
    double readBackAt = 0;
    write->onReadBackStarted = [&]
    {
        ++readBacks;
        readBackAt = juce::Time::getMillisecondCounterHiRes();
    };
    makeTimerThreadClockStale();
    // Taken before the call, so the difference checked below covers the whole pause.
    const auto written = juce::Time::getMillisecondCounterHiRes();
    ASSERT_TRUE (write->write (4101, "My Sound"));
    ASSERT_TRUE (finished());

    EXPECT_EQ (results.front(), WriteExchange::Result::written);
    EXPECT_EQ (readBacks, 1);
    EXPECT_GE (readBackAt - written, 200.0) << "nothing is sent for 200 ms";
    const auto sent = zerva.received();
    ASSERT_GE (sent.size(), 2u);
    // 4101 is 32 * 128 + 5 and travels as two seven-bit bytes, here 20 05 with the high part
    // first. The name takes sixteen characters in this message: the eight of My Sound and eight
    // spaces.
    EXPECT_EQ (hexOf (sent[0]), "F0074603000220050000001"
                                "1"
                                "4D7920536F756E64"
                                "2020202020202020"
                                "0000F7")
        << "store request";
    // Here the low part comes first: 0A 01 is 10 + 128 = 138, the type, and 05 20 is 5 + 32 * 128
    // = 4101.
    EXPECT_EQ (hexOf (sent[1]), "F0074603005A20000A010520F7") << "read-back request";

    // Only the first 20 bytes, the padded name, may differ from the edited program; the other 3000
    // must match on both sides.
    auto expected = edited;
    const char* name = "My Sound            ";
    std::copy (name, name + 20, expected.begin());
    EXPECT_EQ (*zerva.objectRecord (138, 4101), expected);
    EXPECT_EQ (bytesOf (programs().extractObject (4101)), expected);

    EXPECT_EQ (ControlEvent::kind (write->writtenEvent()), 26);
    EXPECT_EQ (ControlEvent::group (write->writtenEvent()), 11);
    EXPECT_EQ (ControlEvent::value (write->writtenEvent()), 4101);
    EXPECT_TRUE (engine->transferFlag.load()) << "the dialog's deletion ends transfer mode";
    write = nullptr;
    EXPECT_FALSE (engine->transferFlag.load());
}

TEST_F (Writes, AWriteThatIsNotReadBackWholeFailsAndKeepsTheLocalObject)
{
    struct Case
    {
        const char* what;
        std::function<void (MidiEngineFixture&, SimulatedZerva&, MidiCntrState&)> arrange;
        const char* text;
    };
    const Case cases[] = {
        { "the instrument stores nothing",
          [] (MidiEngineFixture&, SimulatedZerva& z, MidiCntrState&) { z.setChannelProgram (0, 5000); },
          WriteExchange::notStoredText },
        { "the read-back is refused",
          [] (MidiEngineFixture&, SimulatedZerva& z, MidiCntrState&) { z.refuseObject (138, 4101, 6); },
          "Nack_object_not_prepared" },
        { "the stored object has no bytes",
          [] (MidiEngineFixture&, SimulatedZerva& z, MidiCntrState&) { z.announceZeroSize (138, 4101); },
          WriteExchange::notStoredText },
        { "no MIDI output is open",
          [] (MidiEngineFixture&, SimulatedZerva&, MidiCntrState& e) { e.selectOutputPort (0); },
          WriteExchange::noOutputText },
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE (c.what);
        // gtest has already run SetUp once and runs TearDown once more after the loop, so closing
        // first and reopening keeps the calls paired.
        TearDown();
        zerva.refuseObject (138, 4101, 0);
        zerva.setChannelProgram (0, 1);
        SetUp();
        c.arrange (*this, zerva, *engine);
        // Known bytes stand in the slot beforehand, so a failed write that changed or emptied it
        // would show.
        const Bytes before (400, 0x42);
        programs().replaceObject (4101, juce::MemoryBlock (before.data(), before.size()));

        // The return value is not checked here: in all four cases the outcome has to arrive
        // through onFinished.
        write->write (4101, "Lost");
        ASSERT_TRUE (finished());
        EXPECT_EQ (results.front(), WriteExchange::Result::failed);
        EXPECT_EQ (failure, c.text);
        EXPECT_EQ (bytesOf (programs().extractObject (4101)), before);
        // Otherwise finished() would return at once in the next case, with this case's result.
        results.clear();
    }
}

TEST_F (Writes, OnlyItsOwnReadBackEndsTheWrite)
{
    zerva.setSilent (true);
    int readBacks = 0;
    write->onReadBackStarted = [&] { ++readBacks; };
    write->write (4101, "Waiting");
    ASSERT_TRUE (pumpUntil ([&] { return readBacks == 1; }));

    // Another transfer ending is not this write's end.
    engine->qor.mailbox->announceRequestEnded();
    pumpFor (300);
    EXPECT_TRUE (results.empty());
    EXPECT_TRUE (write->isReadingBack());

    write->cancel();
    // Here cancel itself lowers the flag, while the exchange still exists.
    EXPECT_FALSE (engine->transferFlag.load());
    pumpFor (100);
    EXPECT_TRUE (results.empty()) << "CANCEL reports nothing";
}

TEST_F (Writes, CancelDuringTheWaitSendsNoReadBack)
{
    zerva.clearReceived();
    write->write (4101, "Gone");
    write->cancel();
    ASSERT_TRUE (zerva.waitForReceived (1)) << "the store request";
    // 300 ms outlasts the 200 ms pause, so a read-back still pending after the cancel would be
    // caught.
    EXPECT_EQ (sentAfter ([] { pumpFor (300); }), "");
    EXPECT_EQ (write->getReadBack(), nullptr);
}

TEST_F (Writes, TheTableModeSendsTheProgramsTableBlockAndHeaderAndReadsNothingBack)
{
    zerva.clearReceived();
    ASSERT_TRUE (write->writeTable (1));
    ASSERT_TRUE (zerva.waitForReceived (3));
    pumpFor (300); // no read-back follows
    const auto sent = zerva.received();
    ASSERT_EQ (sent.size(), 3u);

    // The pieces cut out below reach up to 6610 + 592 + 168 = 7370, so the record of program 1
    // must be at least that long.
    const auto record = programs().extractObject (1);
    const auto* b = static_cast<const uint8_t*> (record.getData());
    struct Expected
    {
        int subCommand, operation;
        juce::MemoryBlock payload;
    };
    // The header is not in record order: 133 bytes from offset 25 come first, then the 20 bytes
    // from the record's start, 153 in all.
    juce::MemoryBlock header (b + 25, 133);
    header.append (b, 20);
    const Expected expected[] = {
        { 4, 0x03, juce::MemoryBlock (b + 6610, 592) },       // the named-controller list
        { 5, 0x03, juce::MemoryBlock (b + 6610 + 592, 168) }, // the parameter table, 41 rows
        { 0, 0x01, header },
    };
    for (size_t i = 0; i < 3; ++i)
    {
        const auto& m = sent[i];
        // The checks below read up to byte 11 and unpack from byte 12, so a shorter message must
        // stop the test here.
        ASSERT_GE (m.size(), 13u);
        EXPECT_EQ (m[5], 0x02) << i;
        EXPECT_EQ (m[8], 0) << "channel " << i;
        EXPECT_EQ (m[9], expected[i].subCommand) << i;
        EXPECT_EQ (m[11], expected[i].operation) << i;
        const auto payload = unpackSysex7Bit (juce::MemoryBlock (m.data() + 12, m.size() - 12));
        EXPECT_EQ (payload, expected[i].payload) << i;
    }

    WriteExchange setupWrite (*engine, WriteExchange::setupObject, 0);
    EXPECT_FALSE (setupWrite.writeTable (1)) << "setups have no table write";
}
