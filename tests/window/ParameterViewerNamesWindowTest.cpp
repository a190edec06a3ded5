// The parameter table of the program every channel plays after start-up, as the player reads it
// in the viewer: each row says which parameter it moves.

#include "WindowFlow.h"

#include "panels/VinfoPclass.h"

class ParameterViewerNames : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    VinfoPclass* viewer() { return app.mainComp().getVptViewer(); }

    VinfoPclass& openByInfo()
    {
        auto* info = button ("INFO");
        EXPECT_NE (info, nullptr) << "the program selector offers INFO";
        if (info != nullptr)
            app.click (*info);
        EXPECT_TRUE (app.pumpUntil ([&] { return viewer() != nullptr && viewer()->isShowing(); }));
        return *viewer();
    }

    // The rows on show that hold an entry but no parameter name, as "row: id (subsystem)".
    juce::StringArray unnamedShownRows (const vptGrid& table)
    {
        juce::StringArray unnamed;
        const auto& engine = app.engine();
        const int last = juce::jmin (vptGrid::rowCount, table.firstRow + table.visibleRows());
        for (int row = table.firstRow; row < last; ++row)
        {
            const auto id = vptGrid::cellText (engine, table.channel, row, 0);
            if (id.isNotEmpty() && vptGrid::cellText (engine, table.channel, row, 1).isEmpty())
                unnamed.add (juce::String (row) + ": " + id + " (" + vptGrid::cellText (engine, table.channel, row, 2) +
                             ")");
        }
        return unnamed;
    }

    int shownEntries (const vptGrid& table)
    {
        int count = 0;
        const int last = juce::jmin (vptGrid::rowCount, table.firstRow + table.visibleRows());
        for (int row = table.firstRow; row < last; ++row)
            count += vptGrid::cellText (app.engine(), table.channel, row, 0).isNotEmpty() ? 1 : 0;
        return count;
    }
};

TEST_F (ParameterViewerNames, EveryRowOfTheFirstProgramNamesItsParameter)
{
    auto& shown = openByInfo();
    auto& table = shown.grid;
    ASSERT_EQ (table.firstRow, 0);
    ASSERT_EQ (shownEntries (table), table.visibleRows()) << "the first program's table fills the viewer";
    const auto unnamed = unnamedShownRows (table);
    EXPECT_TRUE (unnamed.isEmpty()) << "rows without a parameter name: " << unnamed.joinIntoString (", ");
    app.screenshot ("parameter table viewer", "every row named");

    // The wheel walks down through the rest of the table, a few rows at a time.
    int checkedTo = table.firstRow + table.visibleRows();
    for (int step = 0; step < 40 && checkedTo < vptGrid::rowCount; ++step)
    {
        const int before = table.firstRow;
        app.wheel (table, { 300, 200 }, -0.5f);
        ASSERT_TRUE (app.pumpUntil ([&] { return table.firstRow > before; })) << "the wheel scrolls the table";
        const auto unnamedHere = unnamedShownRows (table);
        EXPECT_TRUE (unnamedHere.isEmpty()) << "rows without a parameter name: " << unnamedHere.joinIntoString (", ");
        checkedTo = table.firstRow + table.visibleRows();
    }
    EXPECT_EQ (checkedTo, vptGrid::rowCount) << "the wheel reaches the table's last row";
}
