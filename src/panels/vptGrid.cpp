/*
 * Draws a channel's parameter table and turns mouse input into a selection, a scroll position or
 * an edit request. Cell texts are not cached: paint fetches each one through cellText, which reads
 * the program buffer under its lock. firstRow decides what is visible, and clicks and painting
 * both count from it. A click on an editable cell leaves a word in events and sends a change
 * message; the listener then reads the selected row and column. Drags and wheel turns report
 * through onScrolledByItself, so that an outside scroll bar can follow.
 */
#include "vptGrid.h"

#include "../format/ProgramVpt.h"
#include "../midi/EngineServices.h"
#include "../skin/SkinImage.h"

namespace
{
    // Horizontal extent in grid pixels. The last column has no width: it only gives paint the
    // closing line at x 765, and no click can fall inside it.
    struct Column
    {
        int x, width;
        bool centred;
    };
    constexpr Column gridColumns[vptGrid::columnCount] = {
        { 0, 45, true },   { 45, 340, false }, { 385, 100, true }, { 485, 160, false },
        { 645, 60, true }, { 705, 60, true },  { 765, 0, false },
    };

    // Numbers that are missing here are shown by controllerName as "CONTROLLER #" and the number,
    // so the list may have gaps.
    struct NamedController
    {
        int number;
        const char* name;
    };
    constexpr NamedController controllerNames[] = {
        { 1, "MOD WHEEL" },    { 2, "BREATH" },       { 3, "KNOB 4" },    { 9, "KNOB 5" },     { 11, "CC PEDAL" },
        { 14, "KNOB 1" },      { 17, "KNOB 2" },      { 18, "KNOB 3" },   { 24, "SLIDER 1" },  { 25, "SLIDER 2" },
        { 26, "SLIDER 3" },    { 27, "SLIDER 4" },    { 28, "SLIDER 5" }, { 29, "VARIATION" }, { 64, "SW.PEDAL 1a" },
        { 66, "SW.PEDAL 2a" }, { 67, "SW.PEDAL 2b" }, { 85, "SWITCH 1" }, { 86, "SWITCH 2" },  { 87, "SWITCH 3" },
        { 89, "SWITCH 4" },    { 90, "SWITCH 5" },
    };

    // The entries the buffer's program shows: none when it holds no table. Read under the
    // buffer's lock.
    int shownEntries (const ObjProgramEditClass& buffer)
    {
        // A block under 20 is taken as no table and never reaches tableRows.
        return buffer.vptBlockSize() < 20 ? 0 : ProgramVpt::tableRows (ByteView::of (buffer.getProgramData()));
    }

    // An element a list does not hold counts as 0.
    int element (const juce::Array<int>& list, int row)
    {
        // The lists may be shorter than the table's row count, so the index is checked for each
        // list.
        return juce::isPositiveAndBelow (row, list.size()) ? list[row] : 0;
    }
} // namespace

vptGrid::vptGrid (EngineServices* d)
    : device (d)
{
    background = ZERVA_SKIN (grid_background_rgb);
}

juce::String vptGrid::subsystemName (int number)
{
    static const char* const names[] = { "Global", "Synth", "Aux 1", "Aux 2", "Prg Insert" };
    if (juce::isPositiveAndBelow (number, 5))
        return names[number];
    // 5 becomes "Layer Insert 1" and 12 "Layer Insert 8"; numbers outside 0-12 give an empty text.
    if (number >= 5 && number <= 12)
        return "Layer Insert " + juce::String (number - 4);
    return {};
}

juce::String vptGrid::controllerName (int number)
{
    if (number < 0)
        return "NONE";
    for (const auto& c : controllerNames)
        if (c.number == number)
            return c.name;
    return "CONTROLLER #" + juce::String (number);
}

namespace
{
    // One cell of the table from the program's parameter lists.
    juce::String cellTextOf (const FxParamLists& lists, int row, int column)
    {
        switch (column)
        {
            case 0: return juce::String (element (lists.tableParamIds, row));
            case 1: return lists.paramName (row);
            case 2: return vptGrid::subsystemName (element (lists.tableDestinations, row));
            case 3:
            {
                int v = element (lists.tableControllers, row);
                // From 127 up the number is not used for the name, and the row's parameter id is
                // looked up instead. With controller 127 and id 14 this column reads "KNOB 1",
                // while the next one still shows "# 127".
                if (v >= 127)
                    v = element (lists.tableParamIds, row);
                return vptGrid::controllerName (v);
            }
            case 4: return "# " + juce::String (element (lists.tableControllers, row));
            default:
            {
                // A negative value is shown as dashes; the others appear as plain numbers.
                const int v = element (lists.tableValues, row);
                return v < 0 ? juce::String ("---") : juce::String (v);
            }
        }
    }
} // namespace

juce::String vptGrid::cellText (const EngineServices& device, int channel, int row, int column)
{
    // Column 6 is the one without width, so it has no text.
    if (column > 5 || column < 0)
        return {};
    juce::String text;
    // The input thread refills the buffer and its lists: the face reads them under its lock.
    device.programBuffers().read (channel,
                                  [&] (const ObjProgramEditClass& buffer)
                                  {
                                      // The row is checked inside the same read that fetches the
                                      // text, so the count and the lists belong to the same state
                                      // of the buffer. Rows past the table stay blank.
                                      if (shownEntries (buffer) > row && row >= 0)
                                          text = cellTextOf (buffer.fxParams, row, column);
                                  });
    return text;
}

void vptGrid::resized()
{
    // mouseDrag compares the pointer with the stored height, and paint sizes its last layer by
    // both values.
    storedWidth = getWidth();
    storedHeight = getHeight();
}

void vptGrid::applyScrollValue()
{
    // Compares with the value last asked for, before limiting, so repeating the same request does
    // not repaint.
    if (lastScrollValue == scrollValue)
        return;
    lastScrollValue = scrollValue;
    const int top = juce::jlimit (0, rowCount - visibleRows(), scrollValue);
    // The limited value is written back so that steps past an end do not pile up. At the top a
    // wheel step to -1 returns to 0, and the next step down shows row 1 at once.
    scrollValue = top;
    firstRow = top;
    repaint();
}

void vptGrid::mouseDown (const juce::MouseEvent& e)
{
    grabKeyboardFocus();
    // Cleared first, so that a drag begun outside the table's width does not scroll.
    pressed = false;
    if (e.x <= 0 || e.x >= tableWidth)
        return;
    pressed = true;
    // The row is counted from the first visible one: with firstRow 10, a click in the third line
    // selects row 12.
    selectedRow = juce::jlimit (0, rowCount - 1, firstRow + e.y / rowHeight);
    selectedColumn = 0;
    // Both comparisons are strict, so a click exactly on a dividing line matches no column and
    // leaves column 0, which requests no edit.
    for (int c = 0; c < columnCount; ++c)
        if (e.x > gridColumns[c].x && e.x < gridColumns[c].x + gridColumns[c].width)
            selectedColumn = c;
    int count = 0;
    // The count is copied out under the buffer's lock, and the request is sent after the lock is
    // released.
    if (device != nullptr)
        device->programBuffers().read (channel,
                                       [&] (const ObjProgramEditClass& buffer) { count = shownEntries (buffer); });
    // Rows beyond the program's entries can be selected but not edited.
    if (count > selectedRow && (selectedColumn == controllerColumn || selectedColumn == valueColumn))
    {
        // The word is queued before the message, because the listener acts on what it finds in
        // events.
        events.add ((ControlEvent::Word) editRequest);
        sendChangeMessage();
    }
    repaint();
}

void vptGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (!pressed)
        return;
    const int lastTop = rowCount - visibleRows();
    // Each drag event with the pointer below or above the grid moves the table by one row. lastTop
    // keeps the final page full.
    if (e.y > storedHeight)
        firstRow = juce::jmin (juce::jmin (firstRow + 1, rowCount - 1), lastTop);
    else if (e.y < 0 && firstRow > 0)
        firstRow = juce::jmin (firstRow - 1, lastTop);
    repaint();
    if (onScrolledByItself != nullptr)
        onScrolledByItself();
}

void vptGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the direction of the wheel counts: each event moves one row, however large its delta.
    scrollValue += wheel.deltaY > 0.0f ? -1 : (wheel.deltaY < 0.0f ? 1 : 0);
    applyScrollValue();
    if (onScrolledByItself != nullptr)
        onScrolledByItself();
}

void vptGrid::paint (juce::Graphics& g)
{
    // The colour's alpha also applies to the image drawn next, so the background goes on at about
    // 90 percent.
    g.setColour (juce::Colour (0xe6000000));
    g.drawImage (background, 0, 0, getWidth(), getHeight(), 0, 0, background.getWidth(), background.getHeight());
    g.setColour (juce::Colours::white);
    for (const auto& c : gridColumns)
        g.drawVerticalLine (c.x, 0.0f, (float) getHeight());
    for (int r = 0; r < rowCount; ++r)
        g.drawHorizontalLine (rowHeight * r, 0.0f, 765.0f);
    // The line under the last visible row would fall just below the grid: draw it on the grid's
    // last pixel row, so that the last row is closed like the others.
    g.drawHorizontalLine (juce::jmin (getHeight(), rowHeight * visibleRows()) - 1, 0.0f, 765.0f);
    g.setFont (juce::Font ("Arial", 15.0f, juce::Font::bold));
    for (int s = 0; s < visibleRows(); ++s)
    {
        const int y = rowHeight * s;
        const int row = firstRow + s;
        // The selection belongs to the table row, not to a place on the screen, so it scrolls with
        // the table.
        const bool selected = row == selectedRow;
        if (selected)
        {
            g.setColour (juce::Colour (0x22606060));
            g.fillRect (0, y, tableWidth, 38);
        }
        g.setColour (selected ? juce::Colours::white : juce::Colour (0xffaaaaaa));
        for (int c = 0; c < columnCount; ++c)
        {
            const auto& col = gridColumns[c];
            const auto text = device != nullptr ? cellText (*device, channel, row, c) : juce::String();
            // Every cell is centred on its row's height, so the names line up with the numbers.
            if (col.centred)
                g.drawText (text, col.x, y, col.width, rowHeight, juce::Justification::centred, true);
            else
                g.drawText (text, col.x + 7, y, col.width - 7, rowHeight, juce::Justification::centredLeft, true);
        }
    }
    // Lays the background once more over the finished table at about 25 percent, which tints lines
    // and text. It must stay the last step.
    g.setColour (juce::Colour (0x40000000));
    g.drawImage (background, 0, 0, storedWidth, storedHeight, 0, 0, background.getWidth(), background.getHeight());
}
