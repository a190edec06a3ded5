/*
 * Drives the engine against a simulated instrument and compares the bytes sent, the model and the
 * event queues. Outgoing traffic is captured by sentAfter as hex text; incoming traffic arrives on
 * another thread, so tests wait with pumpUntil for a visible effect before they check anything.
 * Where nothing is supposed to happen, a later message with a visible effect serves as a marker
 * that the earlier ones have been dealt with. Both queues are emptied by reading, so tests drain
 * old events before they provoke new ones.
 */
#include "MidiEngineFixture.h"

#include "support/PumpMessages.h"
#include "model/ObjectDataMessage.h"
#include "support/ThreadWithDeadline.h"

// The engine and the simulated instrument talking through the loopback devices.
class Dialogue : public MidiEngineFixture
{
protected:
    void SetUp() override
    {
        start();
        openZervaPorts();
    }

    // Empties the queue while looking, so events that do not match are gone, as are those behind a
    // match. Ask once for each expected event, and not for two events of the same batch.
    bool rowEventSeen (int row, int value)
    {
        for (const auto word : engine->rowEventQueue.drain())
            if (ControlEvent::item (word) == row && ControlEvent::value (word) == value)
                return true;
        return false;
    }
};

TEST_F (Dialogue, RowsLeaveInTheFormOfTheirType)
{
    struct Case
    {
        const char* what;
        int row, value;
        const char* bytes;
    };
    // Strips take 16 rows a channel: level is row 10 on channel 1, so 10 + 15 * 16 = 250 on
    // channel 16. Controllers start at row 256 with 128 a channel: 256 + 2 * 128 + 7 = 519. They
    // end at 2303, which puts the setup at 2304. Program 300 is split as 2 * 128 + 44, hence 02 2C
    // after the zero-based channel 05; setup 130 gives 01 02 in the same way. Pan also goes out as
    // controller 10, where -64, 0 and 64 become 0, 63 and 127.
    const Case cases[] = {
        { "channel 16 level -1", 250, -1, "BF6E01 BF6F00 BF7001 BF7100 BF7214 BF763F BF777F" },
        { "pan 0 with its controller first", 9, 0, "B00A3F B06E01 B06F00 B07001 B07100 B07216 B07640 B07700" },
        { "pan -64", 9, -64, "B00A00 B06E01 B06F00 B07001 B07100 B07216 B0763F B07740" },
        { "pan 64", 9, 64, "B00A7F B06E01 B06F00 B07001 B07100 B07216 B07640 B07740" },
        { "controller 7 on channel 3", 519, 100, "B20764" },
        { "program 300 on channel 6", 91, 300, "F0074603002005022CF7" },
        { "program 0 is never sent", 11, 0, "" },
        { "setup 130", 2304, 130, "F007460300110102F7" },
        { "playing mode 1", 2305, 1, "B06E0C B06F00 B07000 B07100 B0720B B07640 B07701" },
        { "playing mode 3 sends nothing", 2305, 3, "" },
        { "FX Alloc sends nothing", 2, 1, "" },
        { "solo sends nothing", 12, 1, "" },
        { "a row outside the table", 5000, 1, "" },
    };
    for (const auto& c : cases)
        EXPECT_EQ (sentAfter ([&] { engine->transmitRow (c.row, c.value); }), c.bytes) << c.what;
}

TEST_F (Dialogue, SettingRowsSelectsStoresSendsAndAnnounces)
{
    // Removes events left by the set-up, which could otherwise pass for the ones expected here.
    engine->rowEventQueue.drain();
    EXPECT_EQ (sentAfter ([&] { engine->setRowValue (11, 5, true); }), "F00746030020000005F7");
    EXPECT_EQ (engine->controlMap.value (11), 5);
    EXPECT_EQ (engine->lastSelectedProgram.get (0), 5);
    EXPECT_TRUE (rowEventSeen (11, 5));

    // A program the model refuses goes nowhere, but is still announced.
    EXPECT_EQ (sentAfter ([&] { engine->setRowValue (11, 0, true); }), "");
    EXPECT_EQ (engine->controlMap.value (11), 5);
    EXPECT_TRUE (rowEventSeen (11, 0));

    EXPECT_EQ (sentAfter ([&] { engine->setRowValue (3, 8, true); }),
               "B06E01 B06F00 B07005 B07101 B07201 B07640 B07708");
    EXPECT_EQ (engine->controlMap.value (3), 8);

    // A row that has no message of its own is still stored and announced.
    EXPECT_EQ (sentAfter ([&] { engine->setRowValue (2, 1, true); }), "");
    EXPECT_EQ (engine->controlMap.value (2), 1);
    EXPECT_TRUE (rowEventSeen (2, 1));
}

TEST_F (Dialogue, ChoosingAValueOffersTheRowsTextsAndReturnsTheChoice)
{
    // A menu id is the row's value plus valueMenuIdOffset. JUCE keeps id 0 for a dismissed menu,
    // so negative values and 0 need the shift to be usable as ids. From 904 to 1024 there is room
    // for 121 of them.
    std::vector<int> ids;
    const auto menu = engine->rowValueMenu (10);
    for (juce::PopupMenu::MenuItemIterator it (menu); it.next();)
        ids.push_back (it.getItem().itemID);
    ASSERT_FALSE (ids.empty());
    EXPECT_GE (ids.front(), 904);
    EXPECT_LE (ids.back(), 1024);
    EXPECT_LE (ids.size(), 121u);
    EXPECT_NE (std::find (ids.begin(), ids.end(), -10 + MidiCntrState::valueMenuIdOffset), ids.end());
}

TEST_F (Dialogue, SendersLeaveAsTheirBytes)
{
    // 300 travels as 02 2C, and the name is filled up with spaces. Number 0 sends nothing, as with
    // program rows.
    EXPECT_EQ (sentAfter ([&] { engine->sendNameMessage (0x02, 300, 3, "Abc"); }),
               "F00746030002022C03000011416263202020202020202020202020200000F7");
    EXPECT_EQ (sentAfter ([&] { engine->sendNameMessage (0x02, 0, 3, "Abc"); }), "");
    EXPECT_EQ (sentAfter (
                   [&]
                   {
                       const auto request = makeProgramRequest (3);
                       engine->sendSysex (request.getData(), (int) request.getSize());
                   }),
               "F00746030002000003000000F7");
    EXPECT_EQ (sentAfter ([&] { engine->requestObject (2, 1); }), "F0074603005A20000A010100F7");
    // The request leaves a note in the mailbox that one answer is awaited.
    EXPECT_EQ (engine->qor.mailbox->requestMode, FIFO_Class::singleRequest);
    EXPECT_TRUE (engine->qor.mailbox->requestActive);
    // An object type without a request sends nothing.
    EXPECT_EQ (sentAfter ([&] { engine->requestObject (5, 1); }), "");
    EXPECT_EQ (sentAfter ([&] { engine->sendCategoryParameter (2, 0, 4); }),
               "B26E01 B26F00 B27000 B27100 B27200 B27640 B27704");
}

TEST_F (Dialogue, AStoredZoneKeepsItsNumberBeforeAnyoneHears)
{
    auto& setup = *engine->qor.setupEditBuffer;
    const int zones = engine->qor.setupEditBuffer->zonesInData();
    ASSERT_GT (zones, 0);

    // Records what a listener finds at the moment it is called. Had the zone's number been put
    // right only after the announcement, byte3 would hold the caller's 9.
    struct Reader final : juce::ChangeListener
    {
        explicit Reader (ObjMultiClass& s)
            : setup (s)
        {
        }
        void changeListenerCallback (juce::ChangeBroadcaster*) override
        {
            byte3 = (int) (uint8_t) setup.zones[0]->getZoneData()[3];
        }
        ObjMultiClass& setup;
        // -1 means not called yet; a real byte is 0 to 255, so the wait below can tell them apart.
        int byte3 = -1;
    } reader (setup);
    setup.addChangeListener (&reader);

    const int before = (int) (uint8_t) setup.zones[0]->getZoneData()[3];
    juce::MemoryBlock zone (40, true);
    zone[3] = (char) 9;
    const auto sent = sentAfter ([&] { engine->storeZone (zone, 0); });
    // Change messages are delivered later on the message thread, so the loop has to be pumped
    // before there is anything to read.
    pumpUntil ([&] { return reader.byte3 >= 0; });
    // The reader is a local and the setup buffer outlives it, so it has to be taken off the list
    // before the test returns.
    setup.removeChangeListener (&reader);

    EXPECT_EQ (reader.byte3, before) << "the listener already sees the zone's own number";
    EXPECT_EQ ((int) (uint8_t) setup.zones[0]->getZoneData()[3], before);
    // The instrument gets the zone as the buffer holds it: with the zone's own number too.
    auto kept = zone;
    kept[3] = (char) before;
    juce::MemoryBlock expected;
    // The same builder makes the expected message from the corrected zone; its first four bytes
    // are then exchanged for the five that open the message on the wire.
    buildSysexObjectMessage (0x0B, 0, 2, 0, kept, 1, expected);
    EXPECT_TRUE (sent.startsWith ("F0074603000B000000020001")) << sent;
    const auto* message = static_cast<const uint8_t*> (expected.getData());
    EXPECT_EQ (sent, "F007460300" + hexOf (Bytes (message + 4, message + expected.getSize())));
    EXPECT_EQ (sentAfter ([&] { engine->storeZone (zone, zones); }), "") << "zone index at the zone count";
}

//==============================================================================
TEST_F (Dialogue, TheIdentityExchangeNamesTheInstrumentAndFollowsItsPrograms)
{
    // Channels 0 to 15 get programs 10 to 25, all different, so a value stored under the wrong
    // channel would show.
    for (int c = 0; c < 16; ++c)
        zerva.setChannelProgram (c, 10 + c);
    engine->midiEventQueue.drain();

    const auto sent = sentAfter (
        [&]
        {
            engine->sendIdentityRequest();
            // The wait sits inside the capture because the engine sends more once the identity
            // reply is in; 25 is the program of the last channel. Those later messages are level
            // -1 on channel 16, the same bytes as in the row table, and the request that brings
            // the channels' programs.
            pumpUntil ([&]
                       { return engine->controlMap.value (ControlMap::stripRow (15, StripPosition::program)) == 25; });
        });

    EXPECT_EQ (engine->getDeviceName(), "MARVOLEN Zerva");
    EXPECT_TRUE (engine->instrumentIdentified);
    EXPECT_EQ (sent, "F07E7F0601F7 BF6E01 BF6F00 BF7001 BF7100 BF7214 BF763F BF777F F00746030004000000030000F7");
    for (int c = 0; c < 16; ++c)
    {
        EXPECT_EQ (engine->controlMap.value (ControlMap::stripRow (c, StripPosition::program)), 10 + c) << c;
        EXPECT_EQ (engine->lastSelectedProgram.get (c), 10 + c) << c;
    }
    const auto words = engine->midiEventQueue.drain();
    EXPECT_NE (std::find (words.begin(), words.end(), MidiEventWord::identityReplyReceived), words.end());
}

TEST_F (Dialogue, AnotherModelIsNamedButNotIdentified)
{
    // The name is the sign that the reply has been handled; only then does the flag say anything.
    zerva.answerAs ({ 0x41, 0x00, 0x01, 0x00 });
    engine->sendIdentityRequest();
    EXPECT_TRUE (pumpUntil ([&] { return engine->getDeviceName() == "MARVOLEN Belisk"; }));
    EXPECT_FALSE (engine->instrumentIdentified);
}

TEST_F (Dialogue, AProgramChangeWithBankSelectFollowsThePlayer)
{
    engine->rowEventQueue.drain();
    // 261 is beyond the 0 to 127 of a program change, so the bank select has to supply the rest.
    zerva.playProgramChange (2, 261);
    const int row = ControlMap::stripRow (2, StripPosition::program);
    EXPECT_TRUE (pumpUntil ([&] { return engine->controlMap.value (row) == 261; }));
    EXPECT_EQ (engine->lastSelectedProgram.get (2), 261);
    EXPECT_TRUE (pumpUntil ([&] { return rowEventSeen (row, 261); }));
}

TEST_F (Dialogue, PlayersControllersNotesAndBendReachTheModelAndQueue)
{
    engine->rowEventQueue.drain();
    engine->midiEventQueue.drain();
    zerva.playController (0, 7, 100);
    // The repeats separate the two queues: a row event is made only when the value changes, while
    // controller 1 goes into the MIDI queue each time. Controller 7 shows up as a row event alone.
    zerva.playController (0, 7, 100);
    zerva.playController (0, 1, 64);
    zerva.playController (0, 1, 64);
    zerva.playNote (0, 60, 100);
    zerva.playPitchBend (2, 8192);
    // A note with velocity 0 is a note-off in MIDI, so it is expected as status 0x80 and must
    // release the key.
    zerva.playNote (0, 60, 0);

    std::vector<uint32_t> words;
    std::vector<ControlEvent::Word> rows;
    pumpUntil (
        [&]
        {
            // The MIDI words are drained before the rows: once the closing note-off has been seen,
            // the row events of the earlier controllers are already waiting to be collected.
            for (auto w : engine->midiEventQueue.drain())
                words.push_back (w);
            for (auto r : engine->rowEventQueue.drain())
                rows.push_back (r);
            return words.size() >= 5;
        });
    EXPECT_EQ (engine->controlMap.value (263), 100);
    ASSERT_EQ (rows.size(), 2u) << "one event per changed controller";
    EXPECT_EQ (ControlEvent::item (rows[0]), 263);
    EXPECT_EQ (ControlEvent::item (rows[1]), 257);
    const std::vector<uint32_t> expected{ MidiEventWord::make (0xB0, 0, 1, 64), MidiEventWord::make (0xB0, 0, 1, 64),
                                          MidiEventWord::make (0x90, 0, 60, 100), 0xE0020000u | 8192u,
                                          MidiEventWord::make (0x80, 0, 60, 0) };
    EXPECT_EQ (words, expected);
    EXPECT_FALSE (engine->isNoteHeld (60));
}

TEST_F (Dialogue, AProgramReplyFillsTheChannelsEditBuffer)
{
    zerva.setChannelProgram (3, 1);
    auto& buffer = *engine->qor.editBuffers[3];
    // Emptied first, so that a size of 317 can only come from the reply.
    buffer.setLayerData (juce::MemoryBlock(), 0);
    zerva.send (zerva.programLayerReply (3, 0));
    EXPECT_TRUE (pumpUntil ([&] { return buffer.getLayerData (0).getSize() == 317; }));

    // The whole request goes out and its replies come back.
    const auto request = makeProgramRequest (3);
    buffer.setLayerData (juce::MemoryBlock(), 0);
    engine->sendSysex (request.getData(), (int) request.getSize());
    EXPECT_TRUE (pumpUntil ([&] { return buffer.getLayerData (0).getSize() == 317; }));
}

TEST_F (Dialogue, SetupRepliesFillTheSetupEditBuffer)
{
    auto& setup = *engine->qor.setupEditBuffer;
    const auto before = setup.common.getCommonData();
    // Cleared so that the comparison below cannot succeed on the old contents.
    setup.common.setCommonData (juce::MemoryBlock (462, true));
    for (const auto& request : { makeSetupHeaderRequest(), makeSetupCommonRequest() })
        engine->sendSysex (request.getData(), (int) request.getSize());
    // Bytes 20-22 are carried by neither reply.
    const auto sameOutside20To22 = [&]
    {
        const auto now = setup.common.getCommonData();
        // Bytes 0 to 19 come back without their top bit, so 0xC1 would be expected as 0x41; from
        // byte 23 on all eight bits must match.
        for (int i = 0; i < 462; ++i)
            if ((i < 20 || i > 22) && (uint8_t) now[i] != ((uint8_t) before[i] & (i < 20 ? 0x7F : 0xFF)))
                return false;
        return true;
    };
    EXPECT_TRUE (pumpUntil (sameOutside20To22));
}

TEST_F (Dialogue, MisbehavingRepliesChangeNothingAndBreakNothing)
{
    using M = SimulatedZerva::Misbehaviour;
    auto& buffer = *engine->qor.editBuffers[3];
    for (const auto how : { M::truncateReplies, M::dropSysexEnd, M::otherManufacturer, M::otherFamily, M::otherModel })
    {
        zerva.misbehave (how);
        buffer.setLayerData (juce::MemoryBlock(), 0);
        const auto request = makeProgramRequest (3);
        const int answered = zerva.answeredCount();
        engine->sendSysex (request.getData(), (int) request.getSize());
        // Waits until the instrument has reacted to the request; a marker played earlier could
        // overtake the reply.
        ASSERT_TRUE (pumpUntil ([&] { return zerva.answeredCount() > answered; })) << (int) how;
        // A marker: the controller lands after every reply the instrument sent.
        zerva.playController (5, 9, (int) how);
        pumpUntil ([&] { return engine->controlMap.value (ControlMap::controllerRow (5, 9)) == (int) how; });
        EXPECT_EQ (buffer.getLayerData (0).getSize(), 0u) << (int) how;
    }

    // A clock byte between the pieces of a reply is kept out of it.
    zerva.misbehave (M::realTimeInsideSysex);
    buffer.setLayerData (juce::MemoryBlock(), 0);
    zerva.sendPartialSysex ({ 0xF0 });           // flushes anything left over from above
    zerva.send (zerva.programLayerReply (3, 0)); // sent whole, as the marker
    const auto request = makeProgramRequest (3);
    engine->sendSysex (request.getData(), (int) request.getSize());
    EXPECT_TRUE (pumpUntil ([&] { return buffer.getLayerData (0).getSize() == 317; }));
}

TEST_F (Dialogue, TheMailboxTakesTransferRepliesAndEverythingDuringATransfer)
{
    auto& mailbox = *engine->qor.mailbox;
    const Bytes transfer{ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF7 };
    // One byte away from the transfer message, so the model number alone decides that it is
    // dropped.
    auto otherModels = transfer;
    otherModels[3] = 0x02; // the maker's other model of the family
    // The transfer message last: once it waits, the input thread has dealt with the others, and
    // none of them can arrive after the transfer flag below is set.
    zerva.send (otherModels);
    zerva.send ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5B, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0xF7 });
    zerva.send (transfer);
    EXPECT_TRUE (pumpUntil ([&] { return mailbox.waitingCount() >= 1; }));
    EXPECT_EQ (mailbox.fifoCode.load(), FIFO_Class::messageWaiting);
    const auto first = mailbox.takeMessages();
    ASSERT_EQ (first.size(), 1u) << "only the instrument's own transfer message";
    // The leading F0 is not stored: 13 bytes sent become 12, the model number moves from index 3
    // to 2, and F7 ends up at 11.
    EXPECT_EQ ((uint8_t) first[0][2], 0x03);
    EXPECT_EQ (first[0].getSize(), 12u);
    EXPECT_EQ ((uint8_t) first[0][11], 0xF7);

    // With the flag set, replies that would normally fill an edit buffer go to the mailbox
    // instead. It was emptied by takeMessages() above, so the count of 3 is exact.
    engine->transferFlag = true;
    auto& buffer = *engine->qor.editBuffers[3];
    buffer.setLayerData (juce::MemoryBlock(), 0);
    for (int i = 0; i < 3; ++i)
        zerva.send (zerva.programLayerReply (3, 0));
    EXPECT_TRUE (pumpUntil ([&] { return mailbox.waitingCount() == 3; })) << "none lost to coalescing";
    EXPECT_EQ (buffer.getLayerData (0).getSize(), 0u);
    EXPECT_EQ (mailbox.takeMessages().size(), 3u);
}

TEST_F (Dialogue, MutedInputDropsMessagesButAPartialCallStillFlushes)
{
    zerva.send ({ 0xF0, 0x07, 0x46, 0x03, 0x00, 0x5A, 0x01 }); // unfinished
    zerva.playController (5, 9, 1);
    // Makes sure that the unfinished message is in before the mute starts.
    pumpUntil ([&] { return engine->controlMap.value (ControlMap::controllerRow (5, 9)) == 1; });
    engine->startInputMute();
    zerva.playController (5, 9, 2);
    // The new F0 pushes the unfinished message out to the mailbox. It is sent after controller
    // value 2, so once it has arrived the 2 has been passed over as well, and the row must still
    // hold 1.
    zerva.sendPartialSysex ({ 0xF0 });
    EXPECT_TRUE (pumpUntil ([&] { return engine->qor.mailbox->waitingCount() == 1; }));
    EXPECT_EQ (engine->controlMap.value (ControlMap::controllerRow (5, 9)), 1);
}

// The instrument plays and answers while the message thread edits and reads the same model:
// ThreadSanitizer watches this one.
TEST_F (Dialogue, InputAndEditingRunSideBySide)
{
    // Replies have to reach the model here, not the mailbox, or the two threads would hardly touch
    // the same data.
    engine->transferFlag = false;
    // Written by the player's thread and read by this one, hence atomic.
    std::atomic<bool> done{ false };
    ThreadWithDeadline player (
        [&]
        {
            for (int round = 0; round < 20; ++round)
            {
                zerva.flood (50);
                zerva.playProgramChange (round % 16, 1 + round % 4);
                zerva.send (zerva.programLayerReply (round % 16, 0));
                zerva.send (zerva.channelProgramsReply());
                zerva.send (zerva.setupZoneReply (0));
            }
            done = true;
        });
    int edits = 0;
    const auto deadline = std::chrono::steady_clock::now() + ThreadWithDeadline::defaultLimit;
    // Goes on until the player is done and at least 50 edits were made, so that a fast player
    // still meets some editing; the deadline keeps a hang from blocking the run.
    while ((!done || edits < 50) && std::chrono::steady_clock::now() < deadline)
    {
        engine->setRowValue (ControlMap::stripRow (edits % 16, StripPosition::program), 1 + edits % 3, true);
        engine->setRowValue (ControlMap::controllerRow (edits % 16, 20), edits % 128, false);
        // The results are not needed: reading while the input thread writes is the point.
        engine->qor.editBuffers[edits % 16]->getLayerData (0);
        engine->qor.setupEditBuffer->zones[0]->getZoneData();
        engine->rowEventQueue.drain();
        engine->midiEventQueue.drain();
        pumpMessagesFor (1);
        ++edits;
    }
    // The player has to be finished before the last check, or its traffic could still be running.
    ASSERT_TRUE (player.endsWithin()) << "the instrument's player never finished";
    // Shows that input still gets through afterwards. The edits use controller 20, so they cannot
    // have put 77 in this row.
    zerva.playController (5, 9, 77);
    EXPECT_TRUE (pumpUntil ([&] { return engine->controlMap.value (ControlMap::controllerRow (5, 9)) == 77; }));
}

TEST_F (Dialogue, TheInstrumentKeepsEachChannelsStripParametersAndChains)
{
    struct Case
    {
        const char* what;
        int channel, k, value;
        SimulatedZerva::StripAddress address;
    };
    // Each address holds send mode, part, kind, block and field. The three chains differ in their
    // block alone: 0 for Insert, 1 for AUX 1 and 2 for AUX 2.
    const Case cases[] = {
        { "Insert chain 12 on channel 1", 0, StripPosition::insertChain, 12, { 1, 0, 5, 0, 1 } },
        { "AUX 1 chain 45 on channel 3", 2, StripPosition::aux1Chain, 45, { 1, 0, 5, 1, 1 } },
        { "AUX 2 chain 4000 on channel 16", 15, StripPosition::aux2Chain, 4000, { 1, 0, 5, 2, 1 } },
        { "level -1 on channel 5", 4, StripPosition::level, -1, { 1, 0, 1, 0, 20 } },
        { "pan -64 on channel 9", 8, StripPosition::pan, -64, { 1, 0, 1, 0, 22 } },
    };
    for (const auto& c : cases)
    {
        sentAfter ([&] { engine->transmitRow (ControlMap::stripRow (c.channel, c.k), c.value); });
        EXPECT_EQ (zerva.stripParameter (c.channel, c.address), c.value) << c.what;
        // The next channel must know nothing of the address, which shows that values are kept by
        // channel; the modulo takes channel 16 round to channel 1.
        EXPECT_FALSE (zerva.stripParameter ((c.channel + 1) % 16, c.address).has_value()) << c.what;
    }
    // The second argument follows the block number, so 1 is the AUX 1 chain. Channel 3 was never
    // sent an Insert chain, hence no value for 0.
    EXPECT_EQ (zerva.fxChain (2, 1), 45);
    EXPECT_EQ (zerva.fxChain (15, 2), 4000);
    EXPECT_FALSE (zerva.fxChain (2, 0).has_value());

    // A parameter change outside the strips is not one of them.
    sentAfter ([&] { engine->transmitRow (2305, 1); });
    EXPECT_FALSE (zerva.stripParameter (0, { 12, 0, 0, 0, 11 }).has_value());
}
