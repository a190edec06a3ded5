/*
 * Draws a scrolling list of rows and turns mouse input into selection, scrolling and events for
 * the owner. A press is mapped from pixel to row and through rowMap to an entry, which postEvent
 * queues before sending a change message. The scroll handlers all go through scrollTo, which keeps
 * the position in range. Painting also stores where the thumb was drawn, and the next press on the
 * scroll bar is tested against that.
 */
#include "EntryList.h"

#include "../skin/SkinImage.h"

namespace
{
    constexpr int numberFontHeight = 14, nameFontHeight = 15;
    const juce::Colour background (0xFF373535);
    const juce::Colour numberColour (0xFFAAAAAA), selectedNumberColour (0xFFEEEEEE);
    const juce::Colour nameColour (0xFFCCCCCC), selectedNameColour (0xFFFFFFFF);
    const juce::Colour rowFace (0xFF3B3B43), selectedRowFace (0xFF7B7F95);
    const juce::Colour trackFill (0x50323030), trackOutline (0x5A4B4F57);
    constexpr int stepIntervalMs = 200;
    // The strip at the right of the rows where presses go to the scroll bar.
    constexpr int scrollBarReach = 30;

    juce::Font arial (int height, bool bold)
    {
        return juce::Font ("Arial", (float) height, bold ? juce::Font::bold : juce::Font::plain);
    }
} // namespace

EntryList::EntryList()
    : thumbImage (ZERVA_SKIN (grid_thumb_argb))
{
    setWantsKeyboardFocus (true);
}

EntryList::~EntryList() { stopTimer(); }

// The event carries selectedEntry, so the selection must be set before this call. Change messages
// are asynchronous and can merge, so several events may be waiting in the array when the owner is
// told.
void EntryList::postEvent (int kind)
{
    events.add (ControlEvent::make (kind, 0, 0, 0, selectedEntry));
    sendChangeMessage();
}

void EntryList::scrollTo (int position)
{
    // With 10 rows and 4 visible the range is 0 to 6, so a request for 9 gives 6. When all rows
    // fit, the upper end is 0 and not negative.
    const auto clamped = juce::jlimit (0, juce::jmax (0, getNumRows() - visibleRows()), position);
    if (clamped == scrollPosition)
        return;
    scrollPosition = firstVisibleRow = clamped;
    repaint();
}

void EntryList::step() { scrollTo (scrollPosition + (stepUp ? -1 : 1)); }

void EntryList::timerCallback()
{
    // The rows may have changed while the button was held.
    if (canScroll())
        step();
}

void EntryList::mouseDown (const juce::MouseEvent& e)
{
    if (isShowing())
        grabKeyboardFocus();
    rowPress = thumbPress = false;
    const auto x = e.x, y = e.y;
    // With the default width of 242, x from 1 to 211 selects a row.
    if (x > 0 && x < listWidth - scrollBarReach)
    {
        rowPress = true;
        if (getNumRows() == 0)
        {
            selectedRow = -1;
            return;
        }
        // A press at y 100 with row 5 on top gives 100 / 34 + 5 = 7. A press below the last row
        // selects the last row.
        const auto row = juce::jlimit (0, getNumRows() - 1, y / rowHeight + firstVisibleRow);
        selectedRow = row;
        selectedEntry = rowMap[row];
        repaint();
        postEvent (rowSelected);
    }
    else if (x > listWidth - scrollBarReach && canScroll())
    {
        if (y > thumbTop && y < thumbTop + thumbHeight)
        {
            thumbPress = true;
        }
        else if (y < thumbTop || y > thumbTop + thumbHeight)
        {
            stepUp = y < thumbTop;
            // Moves one row at once, then one more every 200 ms until mouseUp stops the timer.
            step();
            startTimer (stepIntervalMs);
        }
    }
}

void EntryList::mouseDrag (const juce::MouseEvent& e)
{
    if (!canScroll())
        return;
    if (thumbPress)
    {
        const auto travel = visibleRows() * rowHeight - thumbHeight;
        if (travel <= 0)
            return;
        // Rows per pixel of thumb travel. A height of 340 shows 10 rows and leaves 297 pixels of
        // travel, so with 20 rows the scale is 10 / 297 and a pointer at y 200 scrolls to row 5.
        const auto scale = (float) (getNumRows() - visibleRows()) / (float) travel;
        auto p = juce::jmax (0, e.y - thumbGrip);
        // One pixel beyond the end makes sure that cutting the product to an int still reaches the
        // last position, where rounding could otherwise leave it one row short.
        if (p > travel)
            p = travel + 1;
        scrollTo ((int) ((float) p * scale));
    }
    else if (rowPress)
    {
        // Dragging from a row past either edge scrolls one row for each drag event, so it advances
        // while the mouse moves.
        if (e.y > getHeight())
            scrollTo (scrollPosition + 1);
        else if (e.y < 0)
            scrollTo (scrollPosition - 1);
    }
}

void EntryList::mouseUp (const juce::MouseEvent&) { stopTimer(); }

void EntryList::mouseDoubleClick (const juce::MouseEvent&) { postEvent (doubleClicked); }

void EntryList::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // A purely sideways wheel has a deltaY of 0 and would otherwise count as a step down.
    if (!canScroll() || wheel.deltaY == 0.0f)
        return;
    scrollTo (scrollPosition + (wheel.deltaY > 0.0f ? -1 : 1));
}

juce::Image EntryList::renderRow (int row, bool selected) const
{
    juce::Image image (juce::Image::ARGB, juce::jmax (1, listWidth - 4), rowHeight, true);
    juce::Graphics g (image);
    g.fillAll (background);
    const juce::Rectangle<float> box (0.0f, 4.0f, (float) (listWidth - 4), (float) (rowHeight - 8));
    g.setColour (selected ? selectedRowFace : rowFace);
    g.fillRoundedRectangle (box, 4.0f);
    g.setColour (juce::Colours::black);
    g.drawRoundedRectangle (box, 4.0f, 2.0f);

    // The number is the row's place in the list, not the entry it shows.
    g.setFont (arial (numberFontHeight, selected));
    g.setColour (selected ? selectedNumberColour : numberColour);
    g.drawSingleLineText (juce::String (row + 1), 7, numberFontHeight + 4);
    g.setFont (arial (nameFontHeight, selected));
    g.setColour (selected ? selectedNameColour : nameColour);
    g.drawSingleLineText (rowName (rowMap[row]), 44, numberFontHeight + 8);
    return image;
}

void EntryList::paint (juce::Graphics& g)
{
    g.fillAll (background);
    const auto shown = juce::jmin (visibleRows(), getNumRows());
    for (int i = 0; i < shown; ++i)
    {
        const auto row = firstVisibleRow + i;
        // firstVisibleRow may point too far down if the rows became fewer since the last scroll.
        if (row < getNumRows())
            g.drawImageAt (renderRow (row, row == selectedRow), 0, i * rowHeight);
    }
    if (!canScroll())
        return;

    const juce::Rectangle<float> track ((float) (listWidth + 3), 0.0f, (float) (thumbWidth - 12), (float) getHeight());
    g.setColour (trackFill);
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (trackOutline);
    g.drawRoundedRectangle (track, 3.0f, 2.1f);
    const auto travel = getHeight() - thumbHeight;
    const auto scale = (float) (getNumRows() - visibleRows()) / (float) juce::jmax (1, travel);
    // The reverse of the drag: position 5 at 10 / 297 rows per pixel puts the thumb at 148. The
    // scale is above 0 because canScroll held.
    thumbTop = (int) ((float) scrollPosition / scale);
    // Images are drawn with the current opacity, which the translucent outline colour has lowered.
    g.setOpacity (1.0f);
    g.drawImageAt (thumbImage, listWidth + thumbWidth / 18, thumbTop);
}
