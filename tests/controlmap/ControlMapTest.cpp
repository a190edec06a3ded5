/*
 * Pins down the table of control rows that the rest of the program addresses by number: 16 strip
 * rows for each of 16 channels, then 128 controller rows for each channel, then 10 global rows.
 * Code elsewhere computes a row's number instead of searching for it, so the numbering, ranges,
 * name codes and start values are checked row by row. A map is empty until build() is called;
 * before that, and for any number outside the table, reads give zero and writes do nothing. The
 * last case writes from two threads at once, because rows are changed from both the MIDI and the
 * message thread.
 */
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <thread>

#include "controlmap/ControlMap.h"
#include "support/ThreadWithDeadline.h"

// Gives each case a freshly built table of its own. The cases about an unbuilt map, the numbering
// and the panel rows do without this fixture.
class ControlMapRows : public ::testing::Test
{
protected:
    void SetUp() override { map.build(); }

    ControlMap map;
};

namespace
{
    // What a row is expected to hold right after build(). The position counts within the row's
    // group, for example 0..15 within a channel's strip, and is what groupIndex() returns.
    struct ExpectedKind
    {
        int position;
        const char* nameCode;
        RowType type;
        int minValue;
        int maxValue;
        int startValue;
        int displayFormat;
    };

    void expectRowIsKind (const ControlMap& map, int row, const ExpectedKind& kind)
    {
        // Adds the row number to every failure below; these helpers run in loops over many rows,
        // where a bare mismatch would not tell which row was wrong.
        SCOPED_TRACE ("row " + std::to_string (row));
        EXPECT_EQ (map.groupIndex (row), kind.position);
        EXPECT_EQ (map.nameCode (row), kind.nameCode);
        EXPECT_EQ (map.rowType (row), kind.type);
        EXPECT_EQ (map.minValue (row), kind.minValue);
        EXPECT_EQ (map.maxValue (row), kind.maxValue);
        EXPECT_EQ (map.value (row), kind.startValue);
        EXPECT_EQ (map.displayFormat (row), kind.displayFormat);
    }

    // The answer for a row that does not exist: zero, an empty name and the scope none. A caller
    // can tell it from a real row by the scope, since a real row may well have the value 0 and
    // channel 0.
    void expectRowReadsAsNothing (const ControlMap& map, int row)
    {
        SCOPED_TRACE ("row " + std::to_string (row));
        EXPECT_EQ (map.groupIndex (row), 0);
        EXPECT_EQ (static_cast<int> (map.rowType (row)), 0);
        EXPECT_EQ (map.ccNumber (row), 0);
        EXPECT_EQ (map.rowScope (row), RowScope::none);
        EXPECT_EQ (map.channel (row), 0);
        EXPECT_EQ (map.minValue (row), 0);
        EXPECT_EQ (map.maxValue (row), 0);
        EXPECT_EQ (map.value (row), 0);
        EXPECT_EQ (map.displayFormat (row), 0);
        EXPECT_TRUE (map.nameCode (row).isEmpty());
    }
} // namespace

TEST (ControlMapNumbering, GroupsFollowEachOtherWithoutGapsOrOverlap)
{
    EXPECT_EQ (ControlMap::stripRow (0, 0), 0);
    // The last strip row is 15 * 16 + 15 = 255, so the controllers start at 256. They end at 256 +
    // 15 * 128 + 127 = 2303, and the ten global rows fill 2304 to 2313.
    EXPECT_EQ (ControlMap::stripRow (15, 15) + 1, ControlMap::controllerRow (0, 0));
    EXPECT_EQ (ControlMap::controllerRow (15, 127) + 1, ControlMap::globalRow (0));
    EXPECT_EQ (ControlMap::globalRow (9) + 1, ControlMap::rowCount);
    EXPECT_EQ (ControlMap::rowCount, 2314);

    EXPECT_EQ (ControlMap::stripRow (15, StripPosition::level), 250);
    EXPECT_EQ (ControlMap::stripRow (5, StripPosition::program), 91);
    // 256 + 2 * 128 + 7 = 519: controller 7 on the third channel, as channels count from 0.
    EXPECT_EQ (ControlMap::controllerRow (2, 7), 519);
    EXPECT_EQ (ControlMap::globalRow (GlobalPosition::setupNumber), 2313);
}

TEST (ControlMapBuild, AnUnbuiltTableIsEmptyAndReadsZero)
{
    ControlMap map;
    EXPECT_EQ (map.size(), 0);
    expectRowReadsAsNothing (map, 0);
    // Writes before build() must be dropped; they may neither create a row nor be remembered for
    // later.
    map.setValue (0, 5);
    map.setNameCode (300, "999");
    EXPECT_EQ (map.size(), 0);
    expectRowReadsAsNothing (map, 0);
    expectRowReadsAsNothing (map, 300);
}

TEST_F (ControlMapRows, TheDocumentedRowsSitWhereEveryReaderComputesThem)
{
    // The expected numbers below are written out instead of computed with stripRow() and its
    // companions, so that a mistake in those functions cannot hide one in the table.
    EXPECT_EQ (map.size(), 2314);

    EXPECT_EQ (map.rowType (0), RowType::insertChain);
    EXPECT_EQ (map.rowScope (0), RowScope::strip);
    EXPECT_EQ (map.channel (0), 0);

    EXPECT_EQ (map.rowType (255), RowType::programNumber);
    EXPECT_EQ (map.nameCode (255), "217");
    EXPECT_EQ (map.channel (255), 15);
    EXPECT_EQ (map.groupIndex (255), 15);

    EXPECT_EQ (map.rowType (250), RowType::mixParameter);
    EXPECT_EQ (map.nameCode (250), "210");
    EXPECT_EQ (map.channel (250), 15);

    EXPECT_EQ (map.rowScope (256), RowScope::controller);
    EXPECT_EQ (map.ccNumber (256), 0);
    EXPECT_EQ (map.channel (256), 0);

    EXPECT_EQ (map.ccNumber (2303), 127);
    EXPECT_EQ (map.channel (2303), 15);

    EXPECT_EQ (map.groupIndex (519), 7);
    EXPECT_EQ (map.ccNumber (519), 7);
    EXPECT_EQ (map.channel (519), 2);
    EXPECT_EQ (map.rowScope (519), RowScope::controller);

    EXPECT_EQ (map.rowType (2313), RowType::setupNumber);
    EXPECT_EQ (map.nameCode (2313), "408");
    EXPECT_EQ (map.rowScope (2313), RowScope::global);
}

TEST_F (ControlMapRows, StartValuesWaitForTheFirstProgramAndSetupSelection)
{
    // The program row holds 0 although its range starts at 1: nothing is selected yet.
    EXPECT_EQ (map.value (11), 0);
    EXPECT_EQ (map.minValue (11), 1);
    EXPECT_EQ (map.maxValue (11), 8191);

    EXPECT_EQ (map.value (2304), 1); // setup 1, loaded at start
    EXPECT_EQ (map.value (2305), 1); // Program mode
}

TEST_F (ControlMapRows, RowsOutsideTheTableReadZeroAndIgnoreWrites)
{
    // 2314 is the first number past the table. The two extremes would overflow if a lookup did
    // arithmetic on the row before checking its range.
    for (const int row : { -1, 2314, 2315, INT_MIN, INT_MAX })
    {
        map.setValue (row, 42);
        map.setNameCode (row, "201");
        expectRowReadsAsNothing (map, row);
    }
    // A write beyond the end must not make the table grow.
    EXPECT_EQ (map.size(), 2314);
}

TEST_F (ControlMapRows, EveryChannelHasTheSameSixteenStripRows)
{
    // In the order position, name code, type, lowest value, highest value, start value, display
    // format. Positions 0, 3 and 6 share the code 216, so a name code alone does not identify a
    // row; its type does.
    const ExpectedKind strip[] = {
        { 0, "216", RowType::insertChain, 0, 8192, 0, 2200 },  { 1, "201", RowType::mixParameter, 0, 1, 0, 778 },
        { 2, "202", RowType::mixParameter, 0, 1, 0, 778 },     { 3, "216", RowType::aux1Chain, 0, 8192, 0, 2200 },
        { 4, "204", RowType::mixParameter, 0, 100, 0, 782 },   { 5, "205", RowType::mixParameter, 0, 1, 0, 778 },
        { 6, "216", RowType::aux2Chain, 0, 8192, 0, 2200 },    { 7, "207", RowType::mixParameter, 0, 120, 0, 118 },
        { 8, "208", RowType::mixParameter, 0, 1, 0, 778 },     { 9, "209", RowType::mixParameter, -64, 64, 0, 107 },
        { 10, "210", RowType::mixParameter, -96, 24, 0, 108 }, { 11, "211", RowType::channelProgram, 1, 8191, 0, 2100 },
        { 12, "212", RowType::soloMute, 0, 1, 0, 778 },        { 13, "213", RowType::soloMute, 0, 1, 0, 778 },
        { 14, "215", RowType::programBank, 0, 31, 0, 744 },    { 15, "217", RowType::programNumber, 0, 127, 0, 2102 },
    };

    for (int channel = 0; channel < ControlMap::channelCount; ++channel)
        for (const auto& kind : strip)
        {
            const int row = ControlMap::stripRow (channel, kind.position);
            expectRowIsKind (map, row, kind);
            EXPECT_EQ (map.rowScope (row), RowScope::strip);
            EXPECT_EQ (map.channel (row), channel);
        }
}

TEST_F (ControlMapRows, EveryControllerRowFollowsOneRule)
{
    for (int channel = 0; channel < ControlMap::channelCount; ++channel)
        for (int cc = 0; cc < ControlMap::controllersPerChannel; ++cc)
        {
            const int row = ControlMap::controllerRow (channel, cc);
            // A controller's position within its channel is its own number. Its name code is empty
            // at first, since names are written later through setNameCode().
            expectRowIsKind (map, row, { cc, "", RowType::controller, 0, 127, 0, 0 });
            EXPECT_EQ (map.ccNumber (row), cc);
            EXPECT_EQ (map.rowScope (row), RowScope::controller);
            EXPECT_EQ (map.channel (row), channel);
        }
}

TEST_F (ControlMapRows, GlobalRowsCarryTheirOwnDefaults)
{
    // The setup bank row carries 409 and the number row 408, the reverse of the code order.
    const ExpectedKind global[] = {
        { 0, "410", RowType::setupSelect, 1, 127, 1, 2800 },
        { 1, "400", RowType::playingMode, 1, 2, 1, 400 },
        { 2, "402", RowType::aux1Override, 1, 2048, 1, 2200 },
        { 3, "403", RowType::aux1OverrideSwitch, 0, 1, 0, 778 },
        { 4, "404", RowType::aux1OverrideModulation, 0, 255, 0, 0 },
        { 5, "405", RowType::aux2Override, 1, 2048, 1, 2200 },
        { 6, "406", RowType::aux2OverrideSwitch, 0, 1, 0, 778 },
        { 7, "407", RowType::aux2OverrideModulation, 0, 255, 0, 0 },
        { 8, "409", RowType::setupBank, 0, 31, 1, 744 },
        { 9, "408", RowType::setupNumber, 0, 127, 1, 2800 },
    };

    for (const auto& kind : global)
    {
        const int row = ControlMap::globalRow (kind.position);
        expectRowIsKind (map, row, kind);
        EXPECT_EQ (map.rowScope (row), RowScope::global);
        // Global rows belong to no channel but report 0, the same as the first channel, so the
        // scope has to be asked before the channel is used.
        EXPECT_EQ (map.channel (row), 0);
    }

    // "Multi" (401) names no row.
    for (int row = 0; row < map.size(); ++row)
        EXPECT_NE (map.nameCode (row), "401") << row;
}

TEST (ControlMapPanel, PanelControllersAreChannelOneControllerRows)
{
    const auto& rows = panelControllerRows;
    ASSERT_EQ (rows.size(), 27u);
    // The first and last panel rows are 256 + 12 and 256 + 90, controllers 12 and 90.
    EXPECT_EQ (rows[0], 268);
    // Entries 10 and 11 hold controllers 73 and 72 in that order: the list is not sorted by
    // number, and sorting it would swap the two.
    EXPECT_EQ (rows[10], ControlMap::controllerRow (0, 73));
    EXPECT_EQ (rows[11], ControlMap::controllerRow (0, 72));
    EXPECT_EQ (rows[26], 346);
    // Another channel's row is reached by adding 128 for each channel: controller 72 is row 328 on
    // the first channel and 328 + 5 * 128 = 968 on the sixth.
    EXPECT_EQ (rows[11] + 5 * 128, 968);

    ControlMap map;
    map.build();
    EXPECT_EQ (map.ccNumber (rows[11] + 5 * 128), 72);
    EXPECT_EQ (map.channel (rows[11] + 5 * 128), 5);

    // A set drops duplicates, so equal sizes mean that no row is listed twice.
    EXPECT_EQ (std::set<int> (rows.begin(), rows.end()).size(), rows.size());
    for (const int row : rows)
    {
        EXPECT_EQ (map.rowScope (row), RowScope::controller) << row;
        EXPECT_EQ (map.channel (row), 0) << row;
    }
}

TEST_F (ControlMapRows, WritesChangeOnlyTheirOwnRow)
{
    // Values are stored as given, even outside the row's range: the engine sends the Level
    // row with -1 after an identity reply, and the program row holds 0 before a selection.
    map.setValue (519, 100);
    map.setValue (250, -1);
    map.setNameCode (519, "123");

    EXPECT_EQ (map.value (519), 100);
    EXPECT_EQ (map.value (250), -1);
    EXPECT_EQ (map.nameCode (519), "123");
    // The rows on either side, and the same controller on the channels above and below: a slip in
    // the channel step of 128 would show in the last two.
    for (const int neighbour : { 518, 520, 519 + 128, 519 - 128 })
    {
        EXPECT_EQ (map.value (neighbour), 0) << neighbour;
        EXPECT_TRUE (map.nameCode (neighbour).isEmpty()) << neighbour;
    }
}

TEST_F (ControlMapRows, BuildingAgainGivesAFreshTableOfTheSameSize)
{
    map.setValue (2304, 7);
    map.setNameCode (300, "055");
    // A second build() must replace the rows, not append to them, and bring back the start values
    // and empty names.
    map.build();

    EXPECT_EQ (map.size(), 2314);
    EXPECT_EQ (map.value (2304), 1);
    EXPECT_TRUE (map.nameCode (300).isEmpty());
}

TEST_F (ControlMapRows, ValuesAndNamesCanBeWrittenFromTwoThreads)
{
    // The MIDI input thread and the message thread both write rows; every write must land.
    constexpr int rounds = 2000;
    // Each thread writes the controller rows of its own channel, so their final contents are
    // certain, and reads names from the channel the other thread is writing. The setup row is
    // written by both.
    const auto writer = [this] (int channel)
    {
        for (int i = 0; i < rounds; ++i)
        {
            const int row = ControlMap::controllerRow (channel, i % 128);
            map.setValue (row, i);
            map.setNameCode (row, juce::String (i % 1000).paddedLeft ('0', 3));
            map.setValue (ControlMap::globalRow (GlobalPosition::setupSelect), i);
            (void) map.nameCode (ControlMap::controllerRow (1 - channel, i % 128));
        }
    };

    // One writer runs on its own thread while the other runs on the test's, so their rounds can
    // overlap.
    ThreadWithDeadline midiThread ([&] { writer (0); });
    writer (1);
    // With a deadline, two writers that block each other make the test fail instead of hang.
    ASSERT_TRUE (midiThread.endsWithin()) << "the other writer never finished";

    for (int channel = 0; channel < 2; ++channel)
    {
        // The last round is 1999, which falls on controller 1999 % 128 = 79 with the value 1999
        // and the name 999.
        const int lastRound = rounds - 1;
        const int row = ControlMap::controllerRow (channel, lastRound % 128);
        EXPECT_EQ (map.value (row), lastRound);
        EXPECT_EQ (map.nameCode (row), juce::String (lastRound % 1000).paddedLeft ('0', 3));
    }
    // Both threads end on the same number, so the result is 1999 whichever of them writes last.
    EXPECT_EQ (map.value (ControlMap::globalRow (GlobalPosition::setupSelect)), rounds - 1);
}
