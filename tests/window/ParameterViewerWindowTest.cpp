// The parameter table viewer as a player meets it: opened by INFO on the program selector,
// scrolled by its bar and by the wheel, ended by its own CLOSE; each row names its parameter.

#include "ScrollMarks.h"
#include "WindowFlow.h"

#include "panels/VinfoPclass.h"

class ParameterViewerInTheWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    VinfoPclass* viewer() { return app.mainComp().getVptViewer(); }

    // INFO on the program selector, as the player asks for the table.
    VinfoPclass& openByInfo()
    {
        auto* info = button ("INFO");
        EXPECT_NE (info, nullptr) << "the program selector offers INFO";
        if (info != nullptr)
            app.click (*info);
        EXPECT_TRUE (app.pumpUntil ([&] { return viewer() != nullptr && viewer()->isShowing(); }));
        return *viewer();
    }

    // The viewer's own showing button with this text.
    StsBut* viewerButton (const juce::String& text)
    {
        return app.find<StsBut> (
            [&] (StsBut& b) { return b.getText() == text && b.getParentComponent() == viewer() && b.isShowing(); });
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

TEST_F (ParameterViewerInTheWindow, CloseEndsTheViewerAndTheSelectorShowsAgain)
{
    auto& shown = openByInfo();
    auto* close = viewerButton ("CLOSE");
    ASSERT_NE (close, nullptr) << "the viewer has a CLOSE of its own";
    EXPECT_EQ (viewerButton ("EDIT"), nullptr);
    EXPECT_EQ (viewerButton ("WRITE"), nullptr);
    EXPECT_TRUE (shown.getLocalBounds().contains (close->getBounds())) << "CLOSE lies inside the viewer";
    app.screenshot ("parameter table viewer", "the viewer with its CLOSE button");

    app.click (*close);
    ASSERT_TRUE (app.pumpUntil ([&] { return !shown.isShowing(); }));
    auto* info = button ("INFO");
    ASSERT_NE (info, nullptr) << "the program selector is back";

    // The next INFO brings the same viewer back in front.
    app.click (*info);
    ASSERT_TRUE (app.pumpUntil ([&] { return shown.isShowing(); }));
    EXPECT_EQ (viewer(), &shown);
    EXPECT_NE (viewerButton ("CLOSE"), nullptr);
}

TEST_F (ParameterViewerInTheWindow, TheScrollBarShowsWhereTheTableStands)
{
    auto& shown = openByInfo();
    auto& bar = shown.scrollBar;
    auto& table = shown.grid;
    const float barLength = (float) bar.getHeight();

    const auto atTop = marksOn (app, bar, false);
    ASSERT_GT (atTop.count, 0) << "the bar shows nothing of its position";
    EXPECT_LT (atTop.along, barLength * 0.25f);

    // Dragging the bar down scrolls the table and carries its mark along.
    app.drag (bar, { 25, 100 }, { 25, 420 });
    ASSERT_TRUE (app.pumpUntil ([&] { return table.firstRow > 10; }));
    const auto lower = marksOn (app, bar, false);
    ASSERT_GT (lower.count, 0);
    EXPECT_GT (lower.along, atTop.along + barLength * 0.3f);
    app.screenshot ("parameter table viewer", "the table scrolled down by its bar");

    // The wheel over the table scrolls it back to the top, and the bar follows the table.
    for (int i = 0; i < 30; ++i)
        app.wheel (table, { 300, 200 }, 0.5f);
    ASSERT_TRUE (app.pumpUntil ([&] { return table.firstRow == 0; }));
    const auto back = marksOn (app, bar, false);
    EXPECT_NEAR (back.along, atTop.along, 3.0f);

    // And the wheel down takes both to the last rows.
    for (int i = 0; i < 30; ++i)
        app.wheel (table, { 300, 200 }, -0.5f);
    ASSERT_TRUE (app.pumpUntil ([&] { return table.firstRow == vptGrid::rowCount - table.visibleRows(); }));
    const auto bottom = marksOn (app, bar, false);
    EXPECT_GT (bottom.along, barLength * 0.75f);
    app.screenshot ("parameter table viewer", "the wheel took the table to its last rows");
}

TEST_F (ParameterViewerInTheWindow, TheLastRowIsClosedLikeTheOthers)
{
    auto& shown = openByInfo();
    auto& table = shown.grid;
    const auto picture = seenInWindow (app, table);
    const int last = table.visibleRows() * vptGrid::rowHeight;
    ASSERT_LE (last, picture.getHeight());

    // Every row's top and bottom line runs across the table (x 0 to 765) in white.
    auto lineAt = [&] (int y)
    {
        int white = 0;
        for (int x = 1; x < 765; ++x)
            white += picture.getPixelAt (x, y).getPerceivedBrightness() > 0.6f ? 1 : 0;
        return white;
    };
    EXPECT_GT (lineAt (vptGrid::rowHeight * (table.visibleRows() - 1)), 740) << "the last row's top line";
    EXPECT_GT (lineAt (last - 1), 740) << "the last row lies open at the bottom of the table";
    app.screenshot ("parameter table viewer", "the table's last shown row closed at its foot");
}

TEST_F (ParameterViewerInTheWindow, EveryRowOfTheFirstProgramNamesItsParameter)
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
