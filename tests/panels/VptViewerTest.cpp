// The parameter table viewer and its grid: the table read from a program's bytes, the edit
// requests, and the value sent and written back.
#include "app/MainCompFixture.h"
#include "support/ScreenReports.h"
#include "format/ProgramVpt.h"
#include "panels/VinfoPclass.h"

namespace
{
    struct Entry
    {
        // The fields stand in the order of the record's four bytes. programWith() casts each to
        // one byte, so -1 is stored as 0xFF and 0x90 as it stands.
        int subsystem, id, value, controller;
    };

    // A program whose table (no named controllers) holds the given entries.
    juce::MemoryBlock programWith (const std::vector<Entry>& entries)
    {
        // The zeroed block leaves byte 60, the layer count, at 0, which puts the table at the
        // fixed offset used below.
        juce::MemoryBlock program (400, true);
        program.copyFrom ("Table Program", 0, 13);
        const size_t p = 254;
        // The entry count is the last byte of a four-byte head, and the entries follow from p + 4,
        // four bytes each. The value of entry 3 is therefore at 254 + 4 + 12 + 2 = 272.
        program[p + 3] = (char) entries.size();
        for (size_t i = 0; i < entries.size(); ++i)
        {
            const auto& e = entries[i];
            for (const auto& [offset, v] :
                 { std::pair{ 0, e.subsystem }, { 1, e.id }, { 2, e.value }, { 3, e.controller } })
                program[p + 4 + 4 * i + (size_t) offset] = (char) v;
        }
        return program;
    }
} // namespace

class VptViewer : public MainCompFixture
{
protected:
    void SetUp() override
    {
        MainCompFixture::SetUp();
        makeProcessor();
    }
    void load (int channel, const std::vector<Entry>& entries)
    {
        engine().qor.editBuffers[channel]->setProgramData (programWith (entries));
        engine().applyChannelFxChains (channel, 0, 0, 0);
    }
    // Reads channel 0 whatever channel load() was given, so a test that checks cells has to load
    // channel 0.
    juce::String cell (int row, int column) { return vptGrid::cellText (engine(), 0, row, column); }
};

TEST_F (VptViewer, ReadsTheTableAtTheCountTheProgramGives)
{
    // The second entry is all ones but for its subsystem and controller, and the third has a value
    // byte of 0x90, outside 0 to 127. Both values must show as "---".
    const std::vector<Entry> four{ { 1, 7, 64, 24 }, { 13, -1, -1, 127 }, { -2, 5, 0x90, 0 }, { 5, 1, 3, 127 } };
    load (0, four);
    struct Cell
    {
        int row, column;
        const char* text;
    };
    // A controller other than 127 names the row by itself: 24 gives SLIDER 1. With 127 the id
    // decides, so entry 3 with id 1 reads MOD WHEEL. Row 4 lies past the four entries and reads as
    // empty.
    const Cell cells[] = {
        { 0, 0, "7" },
        { 0, 2, "Synth" },
        { 0, 3, "SLIDER 1" },
        { 0, 4, "# 24" },
        { 0, 5, "64" },
        { 1, 0, "-1" },
        { 1, 2, "" },
        { 1, 3, "NONE" }, // controller 127 takes the id, -1
        { 1, 5, "---" },
        { 2, 2, "" },
        { 2, 3, "CONTROLLER #0" },
        { 2, 5, "---" },
        { 3, 2, "Layer Insert 1" },
        { 3, 3, "MOD WHEEL" },
        { 4, 0, "" },
        { 0, 6, "" },
    };
    for (const auto& c : cells)
        EXPECT_EQ (cell (c.row, c.column), c.text) << "row " << c.row << ", column " << c.column;

    load (0, { four.begin(), four.begin() + 3 }); // fewer than four entries: no table
    EXPECT_EQ (cell (0, 0), "");
}

TEST_F (VptViewer, ShortOrDamagedProgramsReadAsNoTable)
{
    // Sizes 0, 20 and 60 end before byte 60, so they have no layer count at all. Sizes 255 and 258
    // have one, but 127 layers of 318 bytes would put the table over 40000 bytes in.
    for (const size_t size : { (size_t) 0, (size_t) 20, (size_t) 60, (size_t) 255, (size_t) 258 })
    {
        juce::MemoryBlock program (size, true);
        if (size > 60)
            program[60] = (char) 0x7F; // a layer count that puts the table far beyond the data
        engine().qor.editBuffers[0]->setProgramData (program);
        EXPECT_EQ (ProgramVpt::tableRows (ByteView::of (program)), 0) << size;
        EXPECT_EQ (cell (0, 0), "") << size;
    }
}

TEST_F (VptViewer, AnEditSendsTheValueWritesItAndShowsIt)
{
    // Four entries are the fewest that read as a table. Ids, values and controllers all differ, so
    // an edit that lands in the wrong entry shows.
    load (0, { { 1, 7, 10, 24 }, { 1, 8, 11, 25 }, { 1, 9, 12, 26 }, { 1, 10, 13, 27 } });
    VinfoPclass viewer (&engine());
    ScreenReports reports (viewer);
    viewer.showFor (0, { 0, 0, 992, 704 });

    // Rows are 36 pixels high, so y = 118 falls in row 3.
    MouseDriver::click (viewer.grid, 735, 3 * 36 + 10); // the value cell of entry 3
    settle();
    const auto words = reports.take();
    ASSERT_EQ (words.size(), 1);
    EXPECT_EQ (ControlEvent::kind (words[0]), 19);
    ASSERT_EQ (reports.lastControl, &viewer.parameterControl);
    auto& control = *reports.lastControl;
    // The control now addresses the pressed cell: block is the entry's index and field 1 its
    // value.
    EXPECT_EQ (control.binding.address.block, 3);
    EXPECT_EQ (control.binding.address.field, 1);

    const auto sent = sentAfter (
        [&]
        {
            control.setParamValueNotify (64, true, true);
            settle();
        });
    // B0 is a control change on the first MIDI channel. The data of 71 and 72 match the block and
    // field checked above, and 77 carries the new value, 40 hex = 64.
    EXPECT_EQ (sent, "B06E01 B06F00 B07009 B07103 B07201 B07640 B07740");
    EXPECT_EQ ((int) (uint8_t) engine().qor.editBuffers[0]->getProgramData()[254 + 4 + 12 + 2], 64);
    EXPECT_EQ (cell (3, 5), "64");

    MouseDriver::click (viewer.grid, 675, 10); // the controller number of entry 0
    settle();
    sentAfter (
        [&]
        {
            // The same control serves the second cell: the press on entry 0's controller number
            // has bound it anew.
            viewer.parameterControl.setParamValueNotify (11, true, true);
            settle();
        });
    // Offset 3 of entry 0 is its controller byte, next to the value byte that the first edit wrote
    // in entry 3.
    EXPECT_EQ ((int) (uint8_t) engine().qor.editBuffers[0]->getProgramData()[254 + 4 + 3], 11);
    EXPECT_EQ (cell (0, 4), "# 11");
}

TEST_F (VptViewer, PressesOutsideTheEditableCellsRequestNothing)
{
    load (0, { { 1, 7, 10, 24 }, { 1, 8, 11, 25 }, { 1, 9, 12, 26 }, { 1, 10, 13, 27 } });
    VinfoPclass viewer (&engine());
    ScreenReports reports (viewer);
    viewer.showFor (0, { 0, 0, 992, 704 });
    // The first two presses hit columns that cannot be edited. The third is in the value column,
    // but y = 185 is row 5, past the four entries. It still moves the selection, which is why row
    // 5 is expected next.
    for (const juce::Point<int> at : { juce::Point<int> (20, 10), { 200, 10 }, { 735, 5 * 36 + 5 } })
        MouseDriver::click (viewer.grid, at.x, at.y);
    EXPECT_EQ (viewer.grid.selectedRow, 5);
    // The grid is 774 pixels wide, so x = 775 is outside it and the selection must not jump to row
    // 0.
    MouseDriver::click (viewer.grid, 775, 10);
    EXPECT_EQ (viewer.grid.selectedRow, 5);
    settle();
    EXPECT_TRUE (reports.take().isEmpty());
}

TEST_F (VptViewer, ScrollsWithinTheRowsThatExist)
{
    VinfoPclass viewer (&engine());
    auto& grid = viewer.grid;
    // Scrolling up at the top must leave row 0 first and not go negative.
    MouseDriver::wheel (grid, 1.0f);
    EXPECT_EQ (grid.firstRow, 0);
    MouseDriver::wheel (grid, -1.0f);
    EXPECT_EQ (grid.firstRow, 1);
    viewer.scrollBar.position = 600;
    // Calling the listener directly applies the position at once, without waiting for a change
    // message.
    viewer.changeListenerCallback (&viewer.scrollBar);
    EXPECT_EQ (grid.firstRow, 24);
}

TEST_F (VptViewer, TheMainEditorKeepsOneViewerAndShowsItForTheLatestChannel)
{
    auto& main = makeEditor();
    // The second number is the channel: opening again with 9 must move the existing viewer to
    // channel 9.
    main.openScreen (ScreenCode::vptViewer, { 0, 5 });
    auto* viewer = main.screen<VinfoPclass>();
    ASSERT_NE (viewer, nullptr);
    main.openScreen (ScreenCode::vptViewer, { 0, 9 });
    EXPECT_EQ (main.screen<VinfoPclass>(), viewer);
    EXPECT_EQ (viewer->grid.channel, 9);
    // The content area down to the footer's row.
    EXPECT_EQ (viewer->getBounds(), juce::Rectangle<int> (16, 64, 992, 676));
    EXPECT_EQ (viewer->grid.getBounds(), juce::Rectangle<int> (84, 56, 774, 540));
    EXPECT_FALSE (viewer->parameterControl.isVisible());

    // Closing only hides the viewer. The pointer taken above stays valid, and the next opening
    // shows the same object again.
    main.closeScreen (ScreenCode::vptViewer);
    EXPECT_FALSE (viewer->isVisible());
    main.openScreen (ScreenCode::vptViewer, { 0, 1 });
    EXPECT_EQ (main.screen<VinfoPclass>(), viewer);
    EXPECT_TRUE (viewer->isVisible());
}
