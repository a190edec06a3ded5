/*
 * Draws a scrolling list of numbered texts and turns mouse input into a selected row and queued
 * events. The rows come from rowCount, values and texts, which are filled from outside, while top,
 * the first row in view, ties painting, hit testing and scrolling together. A press on the list
 * sets selected and then queues the row's value through postEvent; the wheel, the thumb, the strip
 * and its timer move top through clampTop. The height stored by resized decides how many rows fit,
 * so scrolling depends on it.
 */
#include "i_Grid.h"

#include "../skin/SkinImage.h"

i_Grid::i_Grid (EngineServices* d)
    : device (d)
{
    backgroundImage = ZERVA_SKIN (grid_background_rgb);
    thumbImage = ZERVA_SKIN (grid_thumb_argb);
    setOpaque (true);
}

int i_Grid::clampTop (int candidate) const
{
    if (!scrolls())
        return 0;
    return juce::jmax (0, juce::jmin (candidate, maxTop()));
}

// Pixels of thumb travel per row; only called while the list scrolls (max top above 0).
double i_Grid::pixelsPerRow() const { return (double) (height - thumbHeight) / (double) maxTop(); }

// With 128 rows of 30 pixels in a height of 600, 20 rows fit and maxTop is 108; the 43-pixel thumb
// then has 557 pixels of travel, and top 54 puts it at 278. When the list fits, the thumb goes
// just above the grid.
int i_Grid::thumbY() const
{
    if (maxTop() <= 0)
        return -thumbHeight;
    return (int) (top * pixelsPerRow());
}

// A row from the first screenful shows the list from its start; a later one becomes the top line,
// as far as maxTop allows. With 20 of 128 rows visible, row 50 gives top 50 and row 120 gives 108.
void i_Grid::showRow (int row)
{
    if (!scrolls() || row < visibleRows())
        top = 0;
    else
        top = juce::jmin (row, maxTop());
}

void i_Grid::postEvent (int kind)
{
    const int value = juce::isPositiveAndBelow (selected, values.size()) ? values[selected] : 0;
    // The word is queued before the message goes out. JUCE delivers change messages later and may
    // merge several, so one callback can find more than one word in events.
    events.add (ControlEvent::make (kind, 0, 0, 0, value));
    sendChangeMessage();
}

void i_Grid::mouseDown (const juce::MouseEvent& e)
{
    // mouseUp leaves these flags set, so a new press has to clear them.
    draggingRows = draggingThumb = false;
    if (isShowing())
        grabKeyboardFocus();
    pressX = e.x;
    pressY = e.y;
    const int thumb = thumbY();

    if (e.x > 0 && e.x < listWidth)
    {
        draggingRows = true;
        int row = (rowHeight > 0 ? e.y / rowHeight : 0) + top;
        if (row < 0)
            row = 0;
        // A press below the last row takes the last row. In an empty list this gives -1, which the
        // check below keeps from being posted.
        if (row >= rowCount)
            row = rowCount - 1;
        selected = row;
        if (rowCount > 0 && row >= 0)
        {
            repaint();
            postEvent (picked);
        }
        repaint();
    }
    else if (e.x > listWidth)
    {
        if (e.y > thumb && e.y < thumb + thumbHeight)
        {
            dragStartTop = top;
            draggingThumb = true;
        }
        else if (e.y < thumb)
        {
            scrollDirection = 1;
            top = clampTop (top - 1);
            repaint();
            startTimer (200);
        }
        else if (e.y > thumb + thumbHeight)
        {
            scrollDirection = 0;
            top = clampTop (top + 1);
            repaint();
            startTimer (200);
        }
    }
}

void i_Grid::mouseDrag (const juce::MouseEvent& e)
{
    if (draggingThumb && maxTop() > 0)
    {
        const double step = pixelsPerRow();
        // A grid shorter than its thumb has no travel to follow.
        if (step > 0.0)
        {
            // Counting from the press rather than from the last drag keeps rounding from adding
            // up: 52 pixels at about 5.16 per row is 10 rows.
            top = clampTop (dragStartTop + (int) ((e.y - pressY) / step));
            repaint();
        }
    }
    if (draggingRows)
    {
        if (e.y > height)
        {
            top = clampTop (top + 1);
            repaint();
        }
        else if (e.y < 0)
        {
            top = clampTop (top - 1);
            repaint();
        }
    }
}

void i_Grid::mouseUp (const juce::MouseEvent&) { stopTimer(); }

void i_Grid::mouseDoubleClick (const juce::MouseEvent&) { postEvent (pickedAndDone); }

void i_Grid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.deltaY > 0.0f)
        top = top - 1;
    else if (wheel.deltaY < 0.0f)
        top = top + 1;
    top = clampTop (top);
    repaint();
}

void i_Grid::timerCallback()
{
    top = clampTop (scrollDirection == 1 ? top - 1 : top + 1);
    repaint();
}

void i_Grid::resized()
{
    width = getWidth();
    height = getHeight();
}

void i_Grid::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    // Images take their opacity from the current colour's alpha, here about 90 percent; the black
    // itself does not tint them.
    g.setColour (juce::Colour (0xe6000000));
    g.drawImage (backgroundImage, 0, 0, getWidth(), getHeight(), 0, 0, backgroundImage.getWidth(),
                 backgroundImage.getHeight());

    const int shown = juce::jmin (visibleRows(), rowCount);
    for (int i = 0; i < shown; ++i)
    {
        const int y = i * rowHeight;
        const int row = top + i;
        g.setColour (juce::Colour (0xff555555));
        g.drawRect (0, y, listWidth, 1, 1);

        const bool isSelected = row == selected;
        const int style = isSelected ? juce::Font::bold : juce::Font::plain;
        if (isSelected)
        {
            g.setColour (selectedRowFill);
            g.fillRect (0, y, listWidth, rowHeight + 3);
        }
        else if (rowFill.getARGB() != 0)
        {
            g.setColour (rowFill);
            g.fillRect (0, y, listWidth, rowHeight - 1);
        }

        const int value = juce::isPositiveAndBelow (row, values.size()) ? values[row] : 0;
        g.setFont (juce::Font ("Arial", (float) numberFontHeight, style));
        g.setColour (isSelected ? selectedNumberColour : numberColour);
        g.drawSingleLineText (juce::String (value), 7, y + numberFontHeight);

        g.setFont (juce::Font ("Arial", (float) textFontHeight, style));
        g.setColour (isSelected ? selectedTextColour : textColour);
        g.drawSingleLineText (row >= 0 && row < texts.size() ? texts[row] : juce::String(), 38,
                              y + numberFontHeight + 10);
    }

    if (scrolls())
    {
        const juce::Rectangle<float> strip (215.0f, 0.0f, 24.0f, (float) getHeight());
        g.setColour (juce::Colour (0x50323030));
        g.fillRoundedRectangle (strip, 3.0f);
        g.setColour (juce::Colour (0x5a4b4f57));
        g.drawRoundedRectangle (strip, 3.0f, 2.1f);
        g.setColour (juce::Colours::black);
        g.drawImageAt (thumbImage, 214, thumbY());
    }

    // A second pass at a quarter of full opacity lays the background over the finished rows.
    g.setColour (juce::Colour (0x40000000));
    g.drawImage (backgroundImage, 0, 0, getWidth(), getHeight(), 0, 0, backgroundImage.getWidth(),
                 backgroundImage.getHeight());
}
