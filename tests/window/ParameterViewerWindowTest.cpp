// The parameter table viewer as a player meets it: opened by INFO on the program selector,
// scrolled by its bar and by the wheel, ended by its own CLOSE; each row names its parameter.

#include "ScrollMarks.h"
#include "WindowFlow.h"

#include "app/DraxonAudioProcessor.h"
#include "controlmap/ControlMap.h"
#include "format/ProgramVpt.h"
#include "panels/VinfoPclass.h"
#include "selectors/iPrgSelClass.h"

class ParameterViewerInTheWindow : public WindowFlow
{
protected:
    void SetUp() override
    {
        startInProgramMode();
        ASSERT_TRUE (waitUntilInputListens());
    }

    VinfoPclass* viewer() { return app.mainComp().screen<VinfoPclass>(); }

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

// Program 12 chosen after program 1: each row is named by its own subsystem's list (the
// program's named controllers for Synth, the channel's chains for Aux 1, Aux 2 and Prg Insert),
// in the viewer and on the channel's controllers, the quick-edit labels and hover captions,
// even where another list, this program's or one the last program left, names the same id.
TEST_F (ParameterViewerInTheWindow, EachRowTakesItsNameFromItsOwnSubsystem)
{
    auto& selector = *app.mainComp().screen<iPrgSelClass>();
    const int channel = selector.channel;
    for (const auto key : { 0, 1, 11 }) // "1", "2", Enter
        app.click (*selector.keypadButton (key));
    const int programRow = ControlMap::stripRow (channel, StripPosition::program);
    ASSERT_TRUE (app.pumpUntil ([&] { return app.processor().parameterValue (programRow) == 12; }));

    auto& shown = openByInfo();
    auto& engine = app.engine();
    auto& buffer = *engine.qor.editBuffers[channel];
    ASSERT_GE (buffer.vptBlockSize(), 20) << "program 12 carries a table";

    // The name the row's own subsystem's list gives its id, as the instrument means it.
    const auto ownName = [&] (int row) -> juce::String
    {
        const juce::ScopedLock sl (buffer.lock);
        const auto& lists = buffer.fxParams;
        const auto own = ProgramVpt::ownNameList (lists.tableDestinations[row]);
        if (!own)
            return "(no list of its own)";
        const auto& group = *own == ProgramVpt::NameList::program  ? lists.program
                            : *own == ProgramVpt::NameList::insert ? lists.insert
                            : *own == ProgramVpt::NameList::aux1   ? lists.aux1
                                                                   : lists.aux2;
        for (int i = 0; i < group.count; ++i)
            if (group.ids[i] == lists.tableParamIds[row])
                return group.names[i];
        return "(not in its own list)";
    };

    juce::StringArray misnamed;
    std::array<bool, 128> taken{};
    taken[0] = taken[32] = true;
    const int rows = buffer.fxParams.tableRowCount;
    for (int row = 0; row < rows; ++row)
    {
        const auto expected = ownName (row);
        const auto inViewer = vptGrid::cellText (engine, channel, row, 1);
        if (inViewer != expected)
            misnamed.add (juce::String (row) + " (" + vptGrid::cellText (engine, channel, row, 2) + "): \"" + inViewer +
                          "\" for \"" + expected + "\"");
        const int controller = buffer.fxParams.tableControllers[row];
        const int destination = buffer.fxParams.tableDestinations[row];
        if (controller < 0 || controller > 127 || destination < 1 || destination > 4 || taken[(size_t) controller])
            continue;
        taken[(size_t) controller] = true;
        const auto label = engine.controlMap.nameCode (ControlMap::controllerRow (channel, controller));
        if (label != expected)
            misnamed.add ("controller " + juce::String (controller) + ": \"" + label + "\" for \"" + expected + "\"");
    }
    EXPECT_TRUE (misnamed.isEmpty()) << misnamed.joinIntoString ("; ");
    app.screenshot ("parameter table viewer", "program 12 after program 1, each row named by its own subsystem");
    (void) shown;
}
