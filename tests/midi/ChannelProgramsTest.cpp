/*
 * Selects programs on channels and checks what reaches the edit buffer, the control map and the
 * controller lists. Most tests build a small program, install it in the loaded bank under an
 * unused number and select it; selection copies the program into the channel's edit buffer and
 * fills the strip and controller rows from it. Programs are numbered from 1 and channels from 0.
 * Edit buffers keep state from one selection to the next, so several tests select programs in
 * sequence to catch leftovers. The sender tests at the end follow a parameter change to the bytes
 * sent over MIDI.
 */
#include "MidiEngineFixture.h"
#include "support/TestPrograms.h"

#include "format/ProgramVpt.h"

namespace
{
    using TestPrograms::NamedEntry;
    using TestPrograms::TableRow;
    constexpr auto makeProgram = TestPrograms::make;
} // namespace

class ChannelPrograms : public MidiEngineFixture
{
protected:
    void SetUp() override { start(); }

    // Puts a program into an empty slot of the loaded bank.
    int install (int id, const juce::MemoryBlock& program)
    {
        // Changes only the bank. A channel sees the program once it is selected, so install first
        // and select afterwards.
        engine->qor.programBank->store.replaceObject (id, program);
        return id;
    }

    // Reads a strip value from the control map, which is where a selection publishes what it took
    // from the program.
    int strip (int channel, int k) { return engine->controlMap.value (ControlMap::stripRow (channel, k)); }
};

TEST_F (ChannelPrograms, SelectingTheCurrentProgramAgainChangesNothing)
{
    auto& buffer = *engine->qor.editBuffers[0];
    const auto programOne = buffer.getProgramData();
    // Plants the data of program 2 without selecting it, so the channel still counts as being on
    // program 1 and a reload would be visible.
    buffer.setProgramData (engine->qor.programBank->store.extractObject (2));

    engine->selectChannelProgram (1, 0);
    EXPECT_NE (buffer.getProgramData(), programOne) << "program 1 is already the channel's program";

    // Going to another program and back is what forces a real reload, and the planted data is
    // gone.
    engine->selectChannelProgram (2, 0);
    engine->selectChannelProgram (1, 0);
    EXPECT_EQ (buffer.getProgramData(), programOne);
}

TEST_F (ChannelPrograms, StripRowsComeFromTheProgramBytes)
{
    // The pairs are a byte offset and its value. Byte 111 packs two settings: 0xE4 has its top bit
    // set, giving aux1Out 1, and its low seven bits are 100, the level. Byte 112 has the top bit
    // clear, so 5 is the level and aux2Out is 0. Byte 80 is signed, so 0xF6 means -10. Bytes 109
    // and 110 form one number, high byte first: 1 * 256 + 2 = 258.
    const int id = install (4000, makeProgram ({ { 111, 0xE4 },
                                                 { 112, 0x05 },
                                                 { 80, 0xF6 },
                                                 { 83, 70 },
                                                 { 108, 0x03 },
                                                 { 109, 0x01 },
                                                 { 110, 0x02 },
                                                 { 121, 0 },
                                                 { 122, 7 } },
                                               {}, {}));
    engine->selectChannelProgram (id, 5);

    EXPECT_EQ (strip (5, StripPosition::aux1Level), 100);
    EXPECT_EQ (strip (5, StripPosition::aux1Out), 1);
    EXPECT_EQ (strip (5, StripPosition::aux2Level), 5);
    EXPECT_EQ (strip (5, StripPosition::aux2Out), 0);
    EXPECT_EQ (strip (5, StripPosition::level), -10);
    EXPECT_EQ (strip (5, StripPosition::pan), 70);
    EXPECT_EQ (strip (5, StripPosition::insertOut), 1);
    EXPECT_EQ (strip (5, StripPosition::insertChain), 258);
    EXPECT_EQ (strip (5, StripPosition::aux1Chain), 7);
    EXPECT_EQ (strip (5, StripPosition::program), 4000);
    // The bank is the program number divided by 128 and the number is the rest: 4000 = 31 * 128 +
    // 32.
    EXPECT_EQ (strip (5, StripPosition::programBank), 31);
    EXPECT_EQ (strip (5, StripPosition::programNumber), 32);
    EXPECT_EQ (strip (4, StripPosition::program), 1) << "other channels keep their program";
}

TEST_F (ChannelPrograms, AProgramTheBankLacksEmptiesTheBufferButTakesTheNumber)
{
    int absent = 2;
    // Objects below 21 bytes do not count as programs, so this finds the first number from 2 on
    // without a usable one.
    while (engine->qor.programBank->store.objectSize (absent) >= 21)
        ++absent;

    engine->selectChannelProgram (absent, 2);
    // The buffer is emptied rather than left with the previous program, while the strip already
    // shows the new number.
    EXPECT_EQ (engine->qor.editBuffers[2]->getProgramSize(), 0u);
    EXPECT_EQ (strip (2, StripPosition::program), absent);
    EXPECT_EQ (strip (2, StripPosition::level), 0);

    engine->selectChannelProgram (300, 2);
    // The split works the same for any number: 300 = 2 * 128 + 44.
    EXPECT_EQ (strip (2, StripPosition::programBank), 2);
    EXPECT_EQ (strip (2, StripPosition::programNumber), 44);

    for (const int ignored : { 0, -4 })
    {
        engine->selectChannelProgram (ignored, 2);
        EXPECT_EQ (strip (2, StripPosition::program), 300) << ignored;
    }
    // Channels end at 15. There is nothing to compare afterwards; the call just has to return
    // without touching memory outside the channels.
    engine->selectChannelProgram (5, 16); // no such channel
}

TEST_F (ChannelPrograms, ControllerRowsAreNamedByTheFirstTableRowOfTheirController)
{
    // Parameters are given as id, value and name, table rows as destination, parameter id, value
    // and controller. The first row therefore ties parameter 7, "Cutoff", with value 10 to
    // controller 74.
    const int id =
        install (4001, makeProgram ({}, { { 7, 0, "Cutoff" }, { 8, 200, "Resonance" }, { 9, 5, "Bank Sel" } },
                                    {
                                        { 1, 7, 10, 74 }, // names controller 74
                                        { 2, 8, 20, 74 }, // the same controller: too late
                                        { 1, 9, 30, 0 },  // bank select keeps its name
                                        { 0, 8, 40, 75 }, // Global: not a controller row
                                        { 5, 8, 50, 76 }, // a layer insert: skipped
                                        { 4, 8, 60, 77 }, // program insert
                                    }));
    const auto& map = engine->controlMap;
    const auto nameBefore = [&] (int cc) { return map.nameCode (ControlMap::controllerRow (3, cc)); };
    // Taken as copies before the selection, since rows that are skipped must still show these
    // names afterwards.
    const juce::String before75 = nameBefore (75), before76 = nameBefore (76);
    engine->selectChannelProgram (id, 3);

    const auto& lists = engine->qor.editBuffers[3]->fxParams;
    EXPECT_EQ (lists.program.count, 3);
    EXPECT_EQ (lists.program.values[1], -1) << "values of 128 and more mean none";
    EXPECT_EQ (lists.program.names[2], "Bank Sel");
    EXPECT_EQ (lists.program.names[3], "");
    // Skipped rows still count as rows of the table; they are only left out when controller rows
    // are named.
    EXPECT_EQ (lists.tableRowCount, 6);

    EXPECT_EQ (map.nameCode (ControlMap::controllerRow (3, 74)), "Cutoff");
    EXPECT_EQ (map.value (ControlMap::controllerRow (3, 74)), 10);
    EXPECT_EQ (map.nameCode (ControlMap::controllerRow (3, 0)), "");
    EXPECT_EQ (map.nameCode (ControlMap::controllerRow (3, 75)), before75) << "skipped rows keep their names";
    EXPECT_EQ (map.nameCode (ControlMap::controllerRow (3, 76)), before76);
    // A Prg Insert row takes the name the channel's insert chain gives the id, the program's
    // when the chain has none for it.
    const int inInsert = lists.insert.ids.indexOf (8);
    // An id found at or past count is not part of the current list, so the index is checked
    // against both ends before the name is used.
    EXPECT_EQ (map.nameCode (ControlMap::controllerRow (3, 77)),
               inInsert >= 0 && inInsert < lists.insert.count ? lists.insert.names[inInsert] : "Resonance");
    EXPECT_NE (map.nameCode (ControlMap::controllerRow (2, 74)), "Cutoff") << "only the selecting channel's rows";
}

TEST_F (ChannelPrograms, ProgramControllerListsGoBySubsystemAndBelongToTheCurrentProgramOnly)
{
    using Lists = std::array<juce::Array<int>, 4>;
    // Rows are out of subsystem order on purpose. The result is grouped as Synth, Aux 1, Aux 2 and
    // Prg Insert, and keeps table order only inside a group.
    const int withTable = install (4003, makeProgram ({}, {},
                                                      {
                                                          { 2, 1, 0, 91 },   // Aux 1, listed before any Synth row
                                                          { 1, 2, 0, 74 },   // Synth
                                                          { 1, 3, 0, 3 },    // Synth: controller 3 is no FX chain
                                                          { 4, 4, 0, 20 },   // Prg Insert
                                                          { 3, 5, 0, 74 },   // taken by its first row already
                                                          { 1, 6, 0, 32 },   // bank select: never listed
                                                          { 1, 7, 0, 0xFF }, // a negative controller
                                                          { 5, 8, 0, 21 },   // a layer insert
                                                          { 3, 9, 0, 93 },   // Aux 2
                                                      }));
    const int withoutTable = install (4004, makeProgram ({}, {}, {}));

    const auto otherChannel = engine->programControllerLists (5);
    engine->selectChannelProgram (withTable, 6);
    // Controller 74 appears twice in the table but is listed once, under Synth, whose row comes
    // first. The rows with 32, 0xFF and destination 5 appear nowhere.
    EXPECT_EQ (engine->programControllerLists (6), (Lists{ { { 74, 3 }, { 91 }, { 93 }, { 20 } } }));
    EXPECT_EQ (engine->programControllerLists (5), otherChannel) << "only the selecting channel's lists";
    // A channel out of range gives empty lists, not those of some other channel.
    EXPECT_EQ (engine->programControllerLists (16), Lists{});

    // A program without a table listens to no controllers, whatever the one before did.
    engine->selectChannelProgram (withoutTable, 6);
    EXPECT_EQ (engine->programControllerLists (6), Lists{});
}

TEST_F (ChannelPrograms, AProgramWithoutATableLeavesNoRowsBehind)
{
    const int withTable = install (
        4005,
        makeProgram ({}, { { 7, 0, "Brightness" } },
                     { { 1, 7, 55, 74 }, { 2, 8, 20, 75 }, { 1, 9, 30, 76 }, { 1, 7, 40, 77 }, { 3, 7, 50, 78 } }));
    // Tables of no rows and of too few to count both mean none.
    const int noRows = install (4006, makeProgram ({}, {}, {}));
    const int fewRows = install (4007, makeProgram ({}, {}, { { 1, 7, 10, 74 }, { 1, 7, 10, 75 } }));
    // A reference into the channel's edit buffer, so it shows the state after each selection below
    // without being fetched again.
    const auto& lists = engine->qor.editBuffers[4]->fxParams;
    const int row74 = ControlMap::controllerRow (4, 74);

    for (const int without : { noRows, fewRows })
    {
        SCOPED_TRACE (without);
        engine->selectChannelProgram (withTable, 4);
        ASSERT_EQ (lists.tableRowCount, 5);
        // On the second pass this also shows that selecting the program anew puts its own 55 back
        // over the 90 left by the first pass.
        ASSERT_EQ (engine->controlMap.value (row74), 55);
        // Moves the row away from 55, so a stale table that is applied again would be seen as 55
        // returning.
        engine->setRowValue (row74, 90, false); // the player moves the controller

        engine->selectChannelProgram (without, 4);
        EXPECT_EQ (lists.tableRowCount, 0);
        EXPECT_TRUE (lists.tableParamIds.isEmpty() && lists.tableValues.isEmpty() && lists.tableControllers.isEmpty() &&
                     lists.tableDestinations.isEmpty());
        EXPECT_EQ (lists.paramName (0), "");
        EXPECT_EQ (engine->controlMap.value (row74), 90) << "the last program's table gave its value again";
    }
}

// Every factory program with a table, chosen one after another on one channel as a player
// browses: each row's name comes from its own subsystem's list, whatever the programs before
// left in the others.
TEST_F (ChannelPrograms, EveryFactoryRowIsNamedByItsOwnSubsystem)
{
    const auto& store = engine->qor.programBank->store;
    const auto& lists = engine->qor.editBuffers[0]->fxParams;
    juce::StringArray misnamed;
    int programs = 0, rows = 0, wrong = 0;
    // All selections go to the same channel without a reset in between, because leftovers from
    // earlier programs are what could give a row the wrong name.
    for (int id = 1; id <= 8192; ++id)
    {
        if (store.objectSize (id) < 21)
            continue;
        engine->selectChannelProgram (id, 0);
        // Without a table there are no rows to check, but the program has still been selected and
        // may leave its lists behind for the next one.
        if (engine->qor.editBuffers[0]->vptBlockSize() < 20)
            continue;
        ++programs;
        for (int row = 0; row < lists.tableRowCount; ++row, ++rows)
        {
            // The row's destination decides which of the four lists may name it. The same
            // parameter id can occur in several lists, so searching them all could find the wrong
            // name.
            const auto own = ProgramVpt::ownNameList (lists.tableDestinations[row]);
            ASSERT_TRUE (own.has_value()) << "program " << id << " row " << row;
            const auto& group = *own == ProgramVpt::NameList::program  ? lists.program
                                : *own == ProgramVpt::NameList::insert ? lists.insert
                                : *own == ProgramVpt::NameList::aux1   ? lists.aux1
                                                                       : lists.aux2;
            const int at = group.ids.indexOf (lists.tableParamIds[row]);
            // Ids past count may be left from an earlier program, so they are treated as not
            // found.
            const auto expected = at >= 0 && at < group.count ? group.names[at] : juce::String ("(not in its list)");
            if (lists.paramName (row) == expected)
                continue;
            // Counts every mismatch but describes only the first ten, which keeps the failure
            // message readable.
            if (++wrong <= 10)
                misnamed.add ("program " + juce::String (id) + " row " + juce::String (row) + ": \"" +
                              lists.paramName (row) + "\" for \"" + expected + "\"");
        }
    }
    // Lower bounds that make sure the loop really checked something; with an empty bank the last
    // check would pass by itself.
    EXPECT_GT (programs, 200);
    EXPECT_GT (rows, 10000);
    EXPECT_EQ (wrong, 0) << "of " << rows << " rows, the first: " << misnamed.joinIntoString ("; ");
}

TEST_F (ChannelPrograms, FactoryProgramOneBringsItsParametersAndChains)
{
    const auto& lists = engine->qor.editBuffers[0]->fxParams;
    EXPECT_EQ (lists.program.count, 19);
    EXPECT_EQ (lists.tableRowCount, 41);
    EXPECT_FALSE (lists.program.names[0].isEmpty());

    // A chain number of 0 leaves the Insert group as the last application left it.
    const auto insertBefore = lists.insert.names;
    const int countBefore = lists.insert.count;
    engine->applyChannelFxChains (0, 0, strip (0, StripPosition::aux1Chain), strip (0, StripPosition::aux2Chain));
    EXPECT_EQ (lists.insert.names, insertBefore);
    EXPECT_EQ (lists.insert.count, countBefore);
}

class ParameterSender : public ChannelPrograms
{
protected:
    void SetUp() override
    {
        ChannelPrograms::SetUp();
        // The port is chosen after the engine has started, so what is sent from here on arrives at
        // the simulated instrument.
        engine->selectOutputPort (outputPosition ("Zerva USB MIDI"));
    }

    juce::String lastTwo()
    {
        // A parameter change goes out as seven messages, and the last two carry the value. Waiting
        // for all seven comes first, because indexes 5 and 6 do not exist before that.
        zerva.waitForReceived (7);
        const auto sent = zerva.received();
        // Emptied after each call, so the next one counts its seven messages from zero again.
        zerva.clearReceived();
        return hexOf (sent[5]) + " " + hexOf (sent[6]);
    }
};

namespace
{
    ParamAddress withSelector (int selector, ParamAddress address)
    {
        address.selector = selector;
        return address;
    }
} // namespace

// The value is sent as value + 8192, split into two groups of seven bits, with the high group in
// controller 0x76 and the low one in 0x77. For -96 that is 8096 = 63 * 128 + 32, hence 3F and 20.
TEST_F (ParameterSender, UpdatesPackedBytesOfTheChannelsProgramAndSends)
{
    // Gives the packed byte a known start: low bits 5, top bit clear.
    engine->qor.editBuffers[2]->editProgramData ([] (juce::MemoryBlock& d) { d[111] = (char) 0x05; });
    engine->sendParameter (withSelector (2, paramAddressAt (2, 1, 0, 5, 0, 2)), 1);
    // The new bit joins the 5 already there to make 0x85, and the whole byte is sent, not just the
    // 1: 133 + 8192 = 65 * 128 + 5, hence 41 and 05.
    EXPECT_EQ (lastTwo(), "B27641 B27705");
    // The cast keeps the comparison unsigned; as a signed char 0x85 would be negative.
    EXPECT_EQ ((uint8_t) engine->qor.editBuffers[2]->getProgramData()[111], 0x85);

    // The tempo asks for the master tempo, from the instrument's global data.
    engine->qor.master->masterBlocks[2][23] = (char) (12000 >> 8);
    engine->qor.master->masterBlocks[2][24] = (char) (12000 & 0xFF);
    engine->sendParameter (withSelector (1, paramAddressAt (0, 5, 0, 5, 0, 24)), 0);
    EXPECT_EQ (lastTwo(), "B07640 B07778");

    engine->sendParameter (withSelector (0, paramAddressAt (2, 1, 0, 5, 0, 20)), -96);
    EXPECT_EQ (lastTwo(), "B2763F B27720");
}
