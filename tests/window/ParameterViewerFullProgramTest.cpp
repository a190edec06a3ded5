// The parameter table viewer over a program of all 32 layers: such a program has no zero byte
// between its last layer and its table block, so the table starts where the format places it
// for 32 layers, and the viewer shows and edits exactly the rows found there.

#include "WindowFlow.h"

#include "format/ProgramLayout.h"
#include "format/ProgramVpt.h"
#include "model/BankClasses.h"
#include "panels/ChMixerComp.h"
#include "panels/VinfoPclass.h"
#include "selectors/iPrgSelClass.h"
#include "widgets/i_Control.h"

namespace
{
    namespace PL = ProgramLayout;

    struct Row
    {
        int destination, parameterId, value, controller;
    };

    // Four table rows: a table of fewer rows counts as none.
    constexpr Row tableRows[] = { { 1, 7, 10, 24 }, { 2, 8, 20, 25 }, { 3, 9, 30, 26 }, { 5, 10, 40, 27 } };

    // A program record of 32 layers whose table block (no named controllers) carries tableRows.
    juce::MemoryBlock fullProgram()
    {
        const int block = PL::vptStart (PL::maxLayers);
        const int table = block + PL::Vpt::firstEntry;
        juce::MemoryBlock record ((size_t) (table + PL::VptTable::firstRow + PL::VptTable::rowSize * 4 + 16), true);
        auto* bytes = static_cast<uint8_t*> (record.getData());
        const auto size = (int64_t) record.getSize();
        record.copyFrom ("Full Layers         Qor", 0, 23);
        writeField (bytes, size, 0, PL::layerCount, PL::maxLayers);
        for (int layer = 0; layer < PL::maxLayers; ++layer)
            record.copyFrom (PL::layerTagText, PL::firstLayer + PL::layerSize * layer + PL::layerTag.offset, 8);
        writeField (bytes, size, block, PL::Vpt::headWord, PL::Vpt::headValue);
        writeField (bytes, size, table, PL::VptTable::headWord, PL::VptTable::headValue);
        writeField (bytes, size, table, PL::VptTable::rowCount, (int) std::size (tableRows));
        for (int i = 0; i < (int) std::size (tableRows); ++i)
        {
            const auto& r = tableRows[i];
            const int at = table + PL::VptTable::firstRow + PL::VptTable::rowSize * i;
            writeField (bytes, size, at, PL::VptTable::destination, r.destination);
            writeField (bytes, size, at, PL::VptTable::parameterId, r.parameterId);
            writeField (bytes, size, at, PL::VptTable::value, r.value);
            writeField (bytes, size, at, PL::VptTable::controller, r.controller);
        }
        return record;
    }
} // namespace

class ParameterViewerOnAFullProgram : public WindowFlow
{
protected:
    static constexpr int channel = 3, program = 4021;

    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    ObjProgramEditClass& buffer() { return *app.engine().qor.editBuffers[channel]; }

    juce::String cell (int row, int column) { return vptGrid::cellText (app.engine(), channel, row, column); }

    i_Control* shownEntry()
    {
        auto* entry = app.mainComp().screen<i_Control>();
        return entry != nullptr && entry->isShowing() ? entry : nullptr;
    }
};

TEST_F (ParameterViewerOnAFullProgram, ShowsAndEditsTheRowsOfTheTableBehindTheLastLayer)
{
    // The program lies in the bank, and the player selects it on the instrument.
    app.engine().qor.programBank->store.replaceObject (program, fullProgram());
    app.instrument().playProgramChange (channel, program);
    // The channel's buffer already holds a program with a table: wait for this one by its name.
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            const auto data = buffer().getProgramData();
            return data.getSize() > 11 &&
                   juce::String::fromUTF8 (static_cast<const char*> (data.getData()), 11) == "Full Layers";
        }))
        << "the program never arrived";

    // The channel's name slot in the mixer band opens its selector, and INFO there the viewer.
    auto& main = app.mainComp();
    app.click (*main.screen<ChMixerComp>()->channelHeader.slots[channel]);
    ASSERT_TRUE (app.pumpUntil (
        [&]
        {
            auto* selector = main.screen<iPrgSelClass>();
            return selector != nullptr && selector->isShowing() && selector->channel == channel;
        }));
    auto* info = button ("INFO");
    ASSERT_NE (info, nullptr) << "the program selector offers INFO";
    app.click (*info);
    ASSERT_TRUE (app.pumpUntil (
        [&] { return main.screen<VinfoPclass>() != nullptr && main.screen<VinfoPclass>()->isShowing(); }));
    auto& viewer = *main.screen<VinfoPclass>();
    ASSERT_EQ (viewer.grid.channel, channel);

    // Each of the four rows as the table holds it, and nothing in the rows below them.
    for (int row = 0; row < (int) std::size (tableRows); ++row)
    {
        SCOPED_TRACE ("row " + juce::String (row));
        EXPECT_EQ (cell (row, 0), juce::String (tableRows[row].parameterId));
        EXPECT_EQ (cell (row, 4), "# " + juce::String (tableRows[row].controller));
        EXPECT_EQ (cell (row, 5), juce::String (tableRows[row].value));
    }
    for (int row = (int) std::size (tableRows); row < vptGrid::rowCount; ++row)
        for (int column = 0; column < vptGrid::columnCount; ++column)
            EXPECT_EQ (cell (row, column), "") << "row " << row << ", column " << column;

    // The player presses the value cell of the third row and picks the next listed value.
    constexpr int edited = 2;
    app.clickAt (viewer.grid, { 735, edited * vptGrid::rowHeight + vptGrid::rowHeight / 2 });
    ASSERT_TRUE (app.pumpUntil ([&] { return shownEntry() != nullptr; })) << "the value entry panel stays shut";
    auto& entry = *shownEntry();
    auto* up = app.find<StsBut> ([&] (StsBut& b) { return b.getText() == "I" && entry.keypad.contains (&b); });
    ASSERT_NE (up, nullptr);
    const auto& control = viewer.parameterControl;
    const int before = control.value;
    app.click (*up);
    ASSERT_TRUE (app.pumpUntil ([&] { return control.value != before; }));
    const int picked = control.value;
    app.clickAt (entry, { 40, 40 }); // the veil left of the column closes the panel
    ASSERT_TRUE (app.pumpUntil ([&] { return shownEntry() == nullptr; }));

    // The value lands in that row's value byte and nowhere else.
    const auto data = buffer().getProgramData();
    const auto bytes = ByteView::of (data);
    const auto row = ProgramVpt::tableRow (bytes, edited);
    EXPECT_EQ (ProgramVpt::tableStart (bytes), PL::vptStart (PL::maxLayers) + PL::Vpt::firstEntry);
    EXPECT_EQ (row.value, (int) (int8_t) (uint8_t) picked);
    EXPECT_EQ (row.controller, tableRows[edited].controller);
    EXPECT_EQ (ProgramVpt::tableRow (bytes, edited + 1).destination, tableRows[edited + 1].destination);
    EXPECT_EQ (ProgramVpt::tableRows (bytes), (int) std::size (tableRows));
    EXPECT_TRUE (app.pumpUntil ([&] { return cell (edited, 5) == juce::String (picked); }));
    app.screenshot ("parameter table viewer", "a 32-layer program's table after an edit of its third row");
}
