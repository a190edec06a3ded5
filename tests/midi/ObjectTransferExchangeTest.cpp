/*
 * Runs whole object transfers between the exchange and a simulated instrument, and compares the
 * stored objects with the instrument's records byte for byte. A range starts with a request per
 * number; the answer gives size and name, chunk reads fetch the data, and the result lands in the
 * program bank before the next number is asked for. Replies pass through the engine's mailbox,
 * whose current number, type and request flag the tests read directly. Transfer mode has to begin
 * before a range starts, and the message loop has to be pumped for anything to progress.
 */
#include "MidiEngineFixture.h"

#include "midi/ObjectTransferExchange.h"
#include "midi/TransferMode.h"
#include "support/TimerClock.h"

// Receiving objects from the simulated instrument through the loopback devices, driven as the
// receive window and its progress dialog drive the exchange.
class ObjectTransfers : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        // The engine comes first because the transfer mode and the exchange are both built on a
        // reference to it.
        start();
        openZervaPorts();
        mode = std::make_unique<TransferMode> (*engine);
        exchange = std::make_unique<ObjectTransferExchange> (*engine);
        exchange->onRangeEnded = [this] { ++rangeEnds; };
        mode->begin();
    }

    void TearDown() override
    {
        // Tear down in reverse: both objects refer to the engine, which the base class destroys
        // last.
        exchange = nullptr;
        mode = nullptr;
        MidiEngineFixture::TearDown();
    }

    ObjStore& programs() { return engine->qor.programBank->store; }

    static Bytes bytesOf (const juce::MemoryBlock& block)
    {
        const auto* data = static_cast<const uint8_t*> (block.getData());
        return Bytes (data, data + block.getSize());
    }

    // A program record of the given data size (after its 20-byte name), unlike any factory one.
    static Bytes programRecord (const juce::String& name, size_t dataSize, uint8_t seed)
    {
        // The size argument leaves out the name, so 700 gives a record of 720 bytes. The byte
        // pattern wraps at 256, and a different seed gives each object different data.
        Bytes record (20 + dataSize);
        for (size_t i = 0; i < record.size(); ++i)
            record[i] = (uint8_t) (i * 37 + seed);
        // The name overwrites the first 20 bytes of the pattern, filled up with blanks.
        const auto padded = name.paddedRight (' ', 20);
        for (int i = 0; i < 20; ++i)
            record[(size_t) i] = (uint8_t) padded[i];
        return record;
    }

    bool receiveRange (int type, int first, int last)
    {
        // Reading the counter before the start lets a test run several ranges, and also catches a
        // range that ends inside startRange itself.
        const int endsBefore = rangeEnds;
        exchange->startRange (type, first, last);
        return pumpUntil ([&] { return rangeEnds > endsBefore; }, 20000);
    }

    // Object requests the instrument received, as (type, number).
    std::vector<std::pair<int, int>> objectRequests() const
    {
        // Type and number are each split into 7-bit halves, low half first. Type 138 travels as 10
        // and 1 (10 + 128), number 4097 as 1 and 32 (1 + 32 * 128).
        std::vector<std::pair<int, int>> requests;
        for (const auto& m : zerva.received())
            if (m.size() == 13 && m[5] == 0x5A && m[6] == 0x20)
                requests.push_back ({ m[8] | (m[9] << 7), m[10] | (m[11] << 7) });
        return requests;
    }

    // Chunk reads the instrument received for one number, as (offset, size).
    std::vector<std::pair<int, int>> chunkReads (int number) const
    {
        // Offset and size take three 7-bit bytes each, lowest first: a size of 904 arrives as 8,
        // 7, 0, since 7 * 128 + 8 = 904. The type is not compared, so reads of the same number
        // under different types would be mixed.
        std::vector<std::pair<int, int>> reads;
        for (const auto& m : zerva.received())
            if (m.size() == 19 && m[5] == 0x5A && m[6] == 0x00 && (m[10] | (m[11] << 7)) == number)
                reads.push_back ({ m[12] | (m[13] << 7) | (m[14] << 14), m[15] | (m[16] << 7) | (m[17] << 14) });
        return reads;
    }

    std::unique_ptr<TransferMode> mode;
    std::unique_ptr<ObjectTransferExchange> exchange;
    int rangeEnds = 0;
};

TEST_F (ObjectTransfers, ARangeOfProgramsFillsTheBankWithExactlyTheInstrumentsBytes)
{
    // Sizes around the chunk edges, and an object the instrument does not have.
    zerva.setObject (138, 4096, programRecord ("Small one", 700, 1));
    zerva.setObject (138, 4097, programRecord ("Five thousand", 5000, 2));
    zerva.setObject (138, 4098, programRecord ("Exactly one chunk", 2048, 3));
    zerva.setObject (138, 4099, programRecord ("One short", 2047, 4));
    zerva.removeObject (138, 4100);
    // The slot is filled first so that emptying it can be seen.
    programs().replaceObject (4100, juce::MemoryBlock (300, true));
    const auto untouched = programs().extractObject (12);

    ASSERT_TRUE (receiveRange (138, 4096, 4100));

    for (int number = 4096; number <= 4099; ++number)
        EXPECT_EQ (bytesOf (programs().extractObject (number)), *zerva.objectRecord (138, number)) << number;
    EXPECT_LE (programs().objectSize (4100), 0) << "status 3 empties the slot";
    EXPECT_EQ (programs().extractObject (12), untouched);

    using Reads = std::vector<std::pair<int, int>>;
    // The reads cover the data without the name: 5000 = 2048 + 2048 + 904. An object of exactly
    // 2048 bytes must not cause a second, empty read.
    EXPECT_EQ (chunkReads (4097), (Reads{ { 0, 2048 }, { 2048, 2048 }, { 4096, 904 } }));
    EXPECT_EQ (chunkReads (4098), (Reads{ { 0, 2048 } }));
    EXPECT_EQ (chunkReads (4099), (Reads{ { 0, 2047 } }));

    auto& mailbox = *engine->qor.mailbox;
    EXPECT_FALSE (mailbox.requestActive);
    EXPECT_EQ (mailbox.fifoCode.load(), FIFO_Class::requestEnded);
    // Five numbers were asked for, but the one the instrument lacks does not count as stored.
    EXPECT_EQ (exchange->getObjectsStored(), 4);
    EXPECT_EQ (exchange->progressFraction(), 1.0);
    EXPECT_EQ (rangeEnds, 1);
}

TEST_F (ObjectTransfers, RangeLimitsFollowTheType)
{
    struct Case
    {
        int type, first, last, expectedFirst, expectedLast;
    };
    // For 138 and 155 the first number is held to 1 to 8190 and the last to at most 8191; for 156
    // the upper limits are one higher. A last number below the first is raised to it, so 7 to 3
    // becomes 7 to 7.
    const Case cases[] = {
        { 138, 0, 5, 1, 5 },
        { 138, 9000, 9000, 8190, 8191 },
        { 138, 7, 3, 7, 7 },
        { 155, 8191, 8191, 8190, 8191 },
        { 156, 9000, 9000, 8191, 8192 },
        { 133, 9000, 9500, 9000, 9500 },
        // The request carries 14 bits: 16,384 would ask for object 0.
        { 133, 16000, 20000, 16000, 16383 },
        { 112, 16383, 99999, 16383, 16383 },
        { 158, 16384, 16400, 16384, 16383 }, // empty: nothing to ask for
    };
    for (const auto& c : cases)
    {
        const auto range = ObjectTransferExchange::limitRange (c.type, c.first, c.last);
        EXPECT_EQ (range.first, c.expectedFirst) << c.type << " " << c.first;
        EXPECT_EQ (range.last, c.expectedLast) << c.type << " " << c.last;
    }
    // Type 168 is asked for as 138, yet it has no type name of its own.
    EXPECT_EQ (ObjectTransferExchange::requestTypeFor (168), 138);
    EXPECT_EQ (objectTypeName (155), "Multi");
    EXPECT_EQ (objectTypeName (168), "");
}

TEST_F (ObjectTransfers, AllObjectsWalksTheTypesInOrderOverTheSameNumbers)
{
    juce::StringArray titles;
    exchange->onTitleChanged = [&] { titles.add (exchange->titleText()); };

    ASSERT_TRUE (receiveRange (ObjectTransferExchange::allObjects, 4096, 4097));

    std::vector<std::pair<int, int>> expected;
    // Ten types with two numbers each make 20 requests, with both numbers finished before the next
    // type begins.
    for (const int type : { 138, 149, 156, 155, 133, 158, 103, 163, 164, 112 })
        for (const int number : { 4096, 4097 })
            expected.push_back ({ type, number });
    EXPECT_EQ (objectRequests(), expected);
    // Nine titles for ten types: a title change is reported when the walk moves on to another
    // type, not for the type it starts with.
    EXPECT_EQ (titles.joinIntoString ("|"),
               "Receive Algs|Receive FX Chains|Receive Multi|Receive Keymaps|Receive Samples|"
               "Receive Intonation Table|Receive Shift Patterns|Receive Velocity Patterns|"
               "Receive Songs");
    EXPECT_EQ (rangeEnds, 1);
}

TEST_F (ObjectTransfers, AMisbehavingInstrumentCorruptsNoObject)
{
    struct Case
    {
        const char* what;
        std::function<void (SimulatedZerva&)> misbehave;
    };
    const Case cases[] = {
        { "stray blocks of another number, offset and type", [] (SimulatedZerva& z) { z.sendStrayBlocks (true); } },
        { "every block twice", [] (SimulatedZerva& z) { z.duplicateBlocks (true); } },
    };
    for (const auto& c : cases)
    {
        // The simulated instrument outlives each case, so both faults are switched off before the
        // next one is set.
        zerva.sendStrayBlocks (false);
        zerva.duplicateBlocks (false);
        zerva.setObject (138, 4096, programRecord ("Alpha", 3000, 9));
        zerva.setObject (138, 4097, programRecord ("Beta", 100, 10));
        zerva.setObject (138, 4098, programRecord ("Gamma", 4500, 11));
        c.misbehave (zerva);

        ASSERT_TRUE (receiveRange (138, 4096, 4098)) << c.what;
        for (int number = 4096; number <= 4098; ++number)
            EXPECT_EQ (bytesOf (programs().extractObject (number)), *zerva.objectRecord (138, number)) << c.what;
        // Number 4099 lies just past the range and must not have been filled by a block that
        // belongs elsewhere.
        EXPECT_LE (programs().objectSize (4099), 0) << c.what;
    }
}

TEST_F (ObjectTransfers, AnObjectOfNoBytesIsTakenAsEmptyAndTheRangeGoesOn)
{
    // Old content in the slot shows that a size of zero replaces it with nothing instead of
    // leaving it alone.
    programs().replaceObject (4097, juce::MemoryBlock (300, true));
    zerva.setObject (138, 4096, programRecord ("Before", 500, 1));
    zerva.setObject (138, 4097, programRecord ("Nothing", 500, 2));
    zerva.announceZeroSize (138, 4097);
    zerva.setObject (138, 4098, programRecord ("After", 500, 3));

    ASSERT_TRUE (receiveRange (138, 4096, 4098));
    EXPECT_LE (programs().objectSize (4097), 0);
    EXPECT_EQ (bytesOf (programs().extractObject (4098)), *zerva.objectRecord (138, 4098));
}

TEST_F (ObjectTransfers, ARefusalStopsTheRangeWithItsText)
{
    zerva.setObject (138, 4096, programRecord ("Taken", 500, 1));
    zerva.refuseObject (138, 4097, 9);
    zerva.setObject (138, 4098, programRecord ("Never asked", 500, 3));

    exchange->startRange (138, 4096, 4098);
    // A refusal stalls the exchange without ending the range, so waiting for rangeEnds here would
    // run into the time limit.
    ASSERT_TRUE (pumpUntil ([&] { return exchange->isStalled(); }));
    EXPECT_EQ (exchange->statusText(), "Nack_object_being_edited");
    EXPECT_EQ (bytesOf (programs().extractObject (4096)), *zerva.objectRecord (138, 4096));

    // Nothing more is asked for; the dialog waits for CANCEL.
    const auto requests = objectRequests();
    EXPECT_EQ (std::count (requests.begin(), requests.end(), std::make_pair (138, 4098)), 0);
    // An empty result means the engine sent nothing but the marker, so the stalled exchange is not
    // asking again.
    EXPECT_EQ (sentAfter ([] {}), "");
    EXPECT_EQ (rangeEnds, 0);
}

TEST_F (ObjectTransfers, CancelEndsTransferModeTwoHundredMillisecondsLater)
{
    // With no answer coming, the first request is still open when the cancel arrives.
    zerva.setSilent (true);
    exchange->startRange (138, 4096, 4098);
    ASSERT_TRUE (zerva.waitForReceived (1));

    int ended = 0;
    double endedAt = 0;
    mode->onEnded = [&]
    {
        ++ended;
        endedAt = juce::Time::getMillisecondCounterHiRes();
        // The callback destroys the exchange while transfer mode, which is calling it, lives on.
        exchange = nullptr;
    };
    exchange->cancel();
    mode->endSoon();
    // The second CANCEL restarts the wait, on a timer thread whose clock is long stale.
    makeTimerThreadClockStale();
    // Read before the call, so a slow call under load can only lengthen what the test measures.
    const auto secondCancel = juce::Time::getMillisecondCounterHiRes();
    mode->endSoon();
    EXPECT_TRUE (engine->transferFlag.load()) << "not at once";
    EXPECT_EQ (engine->qor.mailbox->currentNumber, 0);

    // A late reply in those 200 ms lands in the mailbox and is not acted on.
    zerva.clearReceived();
    zerva.send (zerva.objectInfoReply (138, 4096, 100, { 'L', 'a', 't', 'e' }));
    const auto reply = zerva.programLayerReply (0, 0);
    zerva.send (reply);
    // The mailbox holds the message one byte shorter than it was sent. Waiting for the second
    // reply's size proves that the object info before it has been taken in too.
    ASSERT_TRUE (pumpUntil ([&] { return engine->qor.mailbox->lastMessage().getSize() == reply.size() - 1; }));

    ASSERT_TRUE (pumpUntil ([&] { return !engine->transferFlag.load(); }));
    EXPECT_EQ (ended, 1);
    EXPECT_GE (endedAt - secondCancel, 200.0);
    EXPECT_LT (endedAt - secondCancel, 200.0 + 1000);
    // Longer than the 200 ms wait, so an end still pending from the first endSoon would show up as
    // a second call.
    pumpFor (300);
    EXPECT_EQ (ended, 1) << "two CANCELs end transfer mode once";
    EXPECT_TRUE (zerva.received().empty()) << "no chunk read after CANCEL";
}

TEST_F (ObjectTransfers, ProgressIsFullAtTheEndEvenForASingleNumber)
{
    zerva.setObject (138, 4096, programRecord ("Only", 100, 1));
    juce::StringArray texts;
    // Collects each distinct status text once, since progress may be reported repeatedly with the
    // same text.
    exchange->onProgress = [&] { texts.addIfNotAlreadyThere (exchange->statusText()); };

    exchange->startRange (138, 4096, 4096);
    EXPECT_EQ (exchange->progressFraction(), 0.0);
    ASSERT_TRUE (pumpUntil ([&] { return rangeEnds == 1; }));
    EXPECT_EQ (exchange->progressFraction(), 1.0);
    EXPECT_TRUE (texts.contains ("Checking...  ID#: 4096"));
    // The name is shown with its padding: four letters and 16 blanks.
    EXPECT_TRUE (texts.contains ("Receiving ID#: 4096 Only                "));
}

TEST_F (ObjectTransfers, NumbersBeyondTheRequestFieldAreNeverAskedFor)
{
    using Requests = std::vector<std::pair<int, int>>;
    // The largest number that fits in 14 bits is 16383, so only two of these nine numbers are
    // requested.
    ASSERT_TRUE (receiveRange (133, 16382, 16390));
    EXPECT_EQ (objectRequests(), (Requests{ { 133, 16382 }, { 133, 16383 } }));
    EXPECT_EQ (rangeEnds, 1);

    // A range that starts beyond the field asks for nothing and ends at once.
    zerva.clearReceived();
    // The limited range runs from 16384 to 16383 and is empty, but its end must still be reported
    // or the caller would wait forever.
    ASSERT_TRUE (receiveRange (158, 16384, 16400));
    EXPECT_TRUE (objectRequests().empty());
    EXPECT_FALSE (engine->qor.mailbox->requestActive);
    EXPECT_EQ (sentAfter ([] {}), "");
}

TEST_F (ObjectTransfers, AStatus3ThatAnswersNoRequestIsReportedAndChangesNothing)
{
    programs().replaceObject (4097, juce::MemoryBlock (300, true));
    zerva.setObject (138, 4096, programRecord ("Done", 100, 1));
    auto& mailbox = *engine->qor.mailbox;

    struct Case
    {
        const char* what;
        std::function<void()> prepare;
    };
    const Case cases[] = {
        { "before START", [] {} },
        { "after a range has ended", [&] { ASSERT_TRUE (receiveRange (138, 4096, 4096)); } },
    };
    int reports = 0;
    for (const auto& c : cases)
    {
        exchange = std::make_unique<ObjectTransferExchange> (*engine);
        // The callback from SetUp went with the old exchange; without this one receiveRange would
        // never see a range end.
        exchange->onRangeEnded = [this] { ++rangeEnds; };
        c.prepare();
        ASSERT_FALSE (mailbox.requestActive) << c.what;
        // The snapshot is taken after prepare, because the second case itself changes the mailbox
        // and the end count.
        const auto slot = programs().extractObject (4097);
        const int number = mailbox.currentNumber, type = mailbox.currentType, ends = rangeEnds;
        reports = 0;
        exchange->onProgress = [&] { ++reports; };

        const auto sent = sentAfter (
            [&]
            {
                zerva.send (SimulatedZerva::statusReply (3));
                // Waiting inside the recorded section makes sure the status has been handled
                // before the marker goes out, so any request it triggered would appear in sent.
                pumpUntil ([&] { return reports > 0; });
            });

        EXPECT_EQ (exchange->statusText(), "Nack_bad_type_or_id") << c.what;
        EXPECT_EQ (sent, "") << c.what;
        EXPECT_EQ (programs().extractObject (4097), slot) << c.what;
        EXPECT_EQ (mailbox.currentNumber, number) << c.what;
        EXPECT_EQ (mailbox.currentType, type) << c.what;
        EXPECT_FALSE (mailbox.requestActive) << c.what;
        EXPECT_FALSE (exchange->isStalled()) << c.what;
        EXPECT_EQ (rangeEnds, ends) << c.what;
    }

    // After CANCEL the request is still armed: a late status 3 is dropped unread.
    zerva.setSilent (true);
    exchange->startRange (138, 4097, 4098);
    exchange->cancel();
    zerva.send (SimulatedZerva::statusReply (3));
    // Waits until the queue is empty and the last message has the 8 bytes of the status reply;
    // only then does an unchanged state mean that it was ignored.
    pumpUntil ([&] { return mailbox.waitingCount() == 0 && mailbox.lastMessage().getSize() == 8; }, 1000);
    pumpFor (50);
    // Cancelling sets the current number to 0, which the text shows; a status that was acted on
    // would have replaced it.
    EXPECT_EQ (exchange->statusText(), "Checking...  ID#: 0");
    EXPECT_GT (programs().objectSize (4097), 0);
}
