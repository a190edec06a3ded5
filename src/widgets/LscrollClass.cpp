/*
 * Turns mouse input into a position, or into a moved band, and paints the result in one of three
 * styles. setupScroll must come first, as it sets the geometry, images and style that the mouse
 * handlers and paint branch on. A press either changes the value at once or records an anchor and
 * sets dragging, and mouseDrag then works from that anchor. The styles share fields: rangeHigh is
 * the band's upper end in a range bar but the drag's starting value or last cell in a drag field.
 * Listeners read position, the range and lastAction back from the object after a change message.
 */
#include "LscrollClass.h"

#include "../skin/SkinImage.h"

// An opaque component has to cover its whole area, which the fillAll at the start of paint does
// for every style.
LscrollClass::LscrollClass() { setOpaque (true); }

// The cached width and height are what the mouse arithmetic uses, and resized does nothing, so a
// new size has to be given through this method.
void LscrollClass::setupScroll (int newX, int newY, int w, int h, int newStyle, int newOrientation)
{
    x = (float) newX;
    y = (float) newY;
    width = (float) w;
    height = (float) h;
    style = newStyle;
    orientation = newOrientation;
    setBounds (newX, newY, w, h);

    if (style == ScrollBarStyle::imageBar)
    {
        if (horizontal())
        {
            downOrLeftArrow = ZERVA_SKIN (scroll_arrow_left_png);
            upOrRightArrow = ZERVA_SKIN (scroll_arrow_right_png);
            thumb = ZERVA_SKIN (scroll_thumb_h_png);
            // Arrow and thumb lengths come from the images themselves, so hit zones and the drawn
            // bar stay in step when the skin changes.
            arrowSize = downOrLeftArrow.getWidth();
            thumbLength = thumb.getWidth();
        }
        else
        {
            upOrRightArrow = ZERVA_SKIN (islider_arrow_up_png);
            downOrLeftArrow = ZERVA_SKIN (islider_arrow_down_png);
            thumb = ZERVA_SKIN (islider_thumb_png);
            arrowSize = downOrLeftArrow.getHeight();
            thumbLength = thumb.getHeight();
        }
    }
    else if (style == ScrollBarStyle::rangeBar)
    {
        arrowSize = 0;
        bandBackground = juce::Colour (0xff000000);
        bandFrame = juce::Colour (0x88555555);
        bandColour = juce::Colour (0x55cccccc);
        minimum = 0;
        maximum = 127;
    }
}

// Clamps the target and stays silent when nothing changes: with a maximum of 100, +10 from 95
// lands on 100 and announces it, while another +10 sends nothing. The jmin lets a negative maximum
// win over 0 as the lower stop.
void LscrollClass::scrollBy (int delta)
{
    const int n = position + delta;
    int next = position;
    if (n < 0)
        next = juce::jmin (0, maximum);
    else if (n > maximum)
        next = maximum;
    else
        next = n;
    if (next == position)
        return;
    position = next;
    repaint();
    sendChangeMessage();
}

// Pixels the thumb travels for one position step: a bar 200 long with 15 pixel arrows, a 20 pixel
// thumb and a maximum of 100 gives (200 - 20 - 30) / 100 = 1.5. The result is zero or negative
// when arrows and thumb fill the bar, which mouseDrag checks before dividing by it.
double LscrollClass::pixelsPerStep() const
{
    const float length = horizontal() ? width : height;
    return (double) (length - thumbLength - 2 * arrowSize) / divisor();
}

int LscrollClass::thumbStart() const { return arrowSize + (int) (position * pixelsPerStep()); }

void LscrollClass::mouseDown (const juce::MouseEvent& e)
{
    dragging = false;
    if (mode == segmentMode)
    {
        // With a maximum of 1 there are two cells and a press toggles between them, leaving
        // dragging false so that the following drag is ignored. With more cells the press changes
        // nothing itself; mouseDrag picks the cell.
        if (maximum != 1)
        {
            dragging = true;
            return;
        }
        if (position != 0)
            position = juce::jmax (0, minimum);
        else
            position = minimum > 0 ? minimum : 1;
        repaint();
        sendChangeMessage();
        return;
    }

    pressX = e.x;
    pressY = e.y;
    if (style == ScrollBarStyle::rangeBar)
    {
        // position serves as the anchor here: it keeps the band's upper end as it was at the press
        // while mouseDrag moves rangeHigh.
        position = rangeHigh;
        dragging = true;
    }
    else if (style == ScrollBarStyle::dragField)
    {
        // The value at the press is kept so that each drag event is measured from the start and
        // rounding does not add up.
        rangeHigh = position;
        dragging = true;
    }
    else
    {
        const int start = thumbStart();
        lastAction = changing;
        const int w = (int) width, h = (int) height;
        // The arrow zones are as long as the arrow images, so a thumb at either end can
        // still be grabbed where it is drawn.
        if (horizontal())
        {
            // The arrows are tested before the thumb and the track. With length 200, arrows 15,
            // thumb 20, maximum 100 and position 40 the thumb starts at 75: x 10 steps by -1, x 50
            // pages back, x 80 grabs the thumb, x 120 pages forward and x 190 steps by 1.
            if (e.x < arrowSize)
                scrollBy (-1);
            else if (e.x >= w - arrowSize)
                scrollBy (1);
            else if (e.x < start)
                scrollBy (-pageStep);
            else if (e.x <= start + thumbLength)
                dragging = true;
            else
                scrollBy (pageStep);
        }
        else
        {
            // The vertical arrows step a whole page.
            if (e.y < arrowSize)
                scrollBy (-pageStep);
            else if (e.y >= h - arrowSize)
                scrollBy (pageStep);
            else if (e.y < start)
                scrollBy (-pageStep);
            else if (e.y <= start + thumbLength)
                dragging = true;
            else
                scrollBy (pageStep);
        }
    }
}

void LscrollClass::stepDown()
{
    position = position > minimum ? juce::jmin (position - 1, maximum) : minimum;
    repaint();
    sendChangeMessage();
}

void LscrollClass::changePosition (int v)
{
    if (v == position)
        return;
    // jlimit needs its lower bound not to exceed its upper one, so a maximum below the minimum is
    // raised to it and the result is the minimum.
    position = juce::jlimit (minimum, juce::jmax (minimum, maximum), v);
    repaint();
    sendChangeMessage();
}

void LscrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging)
        return;
    lastAction = changing;

    if (style == ScrollBarStyle::rangeBar)
    {
        // Dragging down lowers the band. At height 254 and maximum 127 a step is 2 pixels, so 20
        // pixels down turns a band of 60 to 100 into 50 to 90.
        const int d = (int) ((e.y - pressY) / (height / divisor()));
        const int v = position - d;
        if (v == rangeHigh)
            return;
        const int bandWidth = rangeHigh - rangeLow;
        // The upper end cannot go below the band's own width, which keeps rangeLow at 0 or more
        // and the width unchanged at both ends.
        rangeHigh = juce::jlimit (bandWidth, juce::jmax (bandWidth, maximum), v);
        rangeLow = rangeHigh - bandWidth;
        sendChangeMessage();
    }
    else if (style == ScrollBarStyle::dragField)
    {
        if (horizontal() && mode == segmentMode)
        {
            // A field narrower than its cells still gets cells one pixel wide.
            const int cell = juce::jmax (1, (int) width / (juce::jmax (0, maximum) + 1));
            const int s = juce::jlimit (0, juce::jmax (0, maximum), e.x / cell);
            // rangeHigh holds the last cell the pointer was on, so movement within one cell sends
            // nothing. Width 120 and maximum 3 give cells of 30 pixels, and x 65 falls in cell 2.
            if (s == rangeHigh)
                return;
            if (s != position)
            {
                position = juce::jmax (minimum, s);
                repaint();
                sendChangeMessage();
            }
            rangeHigh = s;
        }
        else if (horizontal())
        {
            if (e.x < 0)
                stepDown();
            else
                changePosition (rangeHigh - (pressX - e.x) / divisor());
        }
        else
        {
            // Above the field each drag event takes one step down. Inside it, dragging down raises
            // the value: at height 200 and maximum 100, 30 pixels down from 40 gives 40 + 15 = 55.
            if (e.y < 0)
                stepDown();
            else
                changePosition (rangeHigh - (int) ((pressY - e.y) / (height / divisor())));
        }
    }
    else
    {
        const double step = pixelsPerStep();
        if (step <= 0.0)
            return;
        const int c = horizontal() ? e.x : e.y;
        // Subtracting half the thumb centres it on the pointer: with a step of 1.5, arrows 15 and
        // thumb 20, a pointer at 100 gives (100 - 10 - 15) / 1.5 = 50. The second comparison,
        // after the clamp, stops repeated messages while the pointer is beyond an end.
        int v = (int) ((c - thumbLength / 2 - arrowSize) / step);
        if (v == position)
            return;
        v = juce::jlimit (0, juce::jmax (0, maximum), v);
        if (v == position)
            return;
        position = v;
        repaint();
        sendChangeMessage();
    }
}

void LscrollClass::mouseUp (const juce::MouseEvent&)
{
    if (mode == segmentMode)
        return;
    // Sent even if the value did not change, so that listeners can tell the end of a gesture from
    // a change in progress.
    lastAction = released;
    sendChangeMessage();
}

void LscrollClass::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    lastAction = changing;
    // Just the sign of the movement counts; its size does not scale the step.
    if (wheel.deltaY > 0.0f)
        scrollBy (wheelStep);
    else if (wheel.deltaY < 0.0f)
        scrollBy (-wheelStep);
}

void LscrollClass::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xff191919));
    const int w = (int) width, h = (int) height;

    if (style == ScrollBarStyle::dragField)
    {
        const auto box = getLocalBounds().toFloat();
        g.setColour (juce::Colour (0x22000000));
        g.fillRoundedRectangle (box, 10.0f);
        g.setColour (juce::Colours::black);
        g.drawRoundedRectangle (box, 10.0f, 1.0f);
        if (mode == segmentMode)
            paintSegments (g);
        else
            paintFieldThumb (g);
        return;
    }

    if (style == ScrollBarStyle::rangeBar)
    {
        const float scale = height / 127.0f;
        // The scale runs upwards, so the band's top comes from rangeHigh: at height 254 a band of
        // 50 to 90 runs from y 74 to y 154.
        const int top = (int) ((maximum - rangeHigh) * scale);
        const int bandHeight = (int) ((maximum - rangeLow) * scale) - top;
        g.setColour (bandBackground);
        g.fillRect (0, 0, w, h);
        g.setColour (bandFrame);
        g.drawRect (juce::Rectangle<float> (0.0f, 0.0f, width, height), 2.0f);
        g.setColour (bandColour);
        g.fillRect (0, top, w, bandHeight);
        return;
    }

    if (!thumb.isValid())
        return;
    g.setColour (juce::Colours::black);
    if (horizontal())
    {
        g.drawImage (downOrLeftArrow, 0, 0, arrowSize, downOrLeftArrow.getHeight(), 0, 0, downOrLeftArrow.getWidth(),
                     downOrLeftArrow.getHeight());
        g.drawImage (upOrRightArrow, w - arrowSize, 0, arrowSize, upOrRightArrow.getHeight(), 0, 0,
                     upOrRightArrow.getWidth(), upOrRightArrow.getHeight());
        const int trackLength = w - 2 * arrowSize;
        if (trackLength <= 0)
            return;
        // The track is composed in its own image, with the thumb placed relative to the end of the
        // first arrow; adding arrowSize when drawing gives the place thumbStart reports. The inner
        // scope ends the drawing into the image before the image is used.
        juce::Image track (juce::Image::ARGB, trackLength, thumb.getHeight(), true);
        {
            juce::Graphics t (track);
            t.fillAll (juce::Colour (0xff808080));
            t.setColour (juce::Colours::black);
            t.drawImageAt (thumb, (int) ((double) (trackLength - thumbLength) / divisor() * position), 0);
        }
        g.drawImageAt (track, arrowSize, 0);
    }
    else
    {
        g.drawImage (upOrRightArrow, 0, 0, getWidth(), arrowSize, 0, 0, upOrRightArrow.getWidth(),
                     upOrRightArrow.getHeight());
        g.drawImage (downOrLeftArrow, 0, h - arrowSize, getWidth(), arrowSize, 0, 0, downOrLeftArrow.getWidth(),
                     downOrLeftArrow.getHeight());
        const int trackLength = h - 2 * arrowSize;
        if (trackLength <= 0)
            return;
        juce::Image track (juce::Image::ARGB, thumb.getWidth(), trackLength, true);
        {
            juce::Graphics t (track);
            t.setColour (juce::Colours::black);
            t.drawRect (0, 0, thumb.getWidth(), trackLength, 1);
            t.setColour (juce::Colour (0x55555555));
            t.fillAll();
            // Restores full opacity after the translucent fill, which would otherwise make the
            // thumb translucent too.
            t.setColour (juce::Colours::black);
            t.drawImageAt (thumb, 0, (int) (position * ((double) (trackLength - thumbLength) / divisor())));
        }
        // Unlike the horizontal track, this one is stretched from the thumb's width to the
        // component's.
        g.drawImage (track, 0, arrowSize, getWidth(), trackLength, 0, 0, track.getWidth(), track.getHeight());
    }
}

namespace
{
    // The field's marks share the skin's metal: a recessed groove, a raised metal face with an
    // amber grip line for what the position picks, so that it reads on the dark panel.
    const juce::Colour groove{ 0xff0c0d0e }, grooveEdge{ 0xff3a3c41 };
    const juce::Colour faceTop{ 0xff8a8d94 }, faceBottom{ 0xff4a4d54 }, faceEdge{ 0xff0a0a0b };
    const juce::Colour grip{ 0xffffa928 }, idleCell{ 0xff24262a };

    void paintGroove (juce::Graphics& g, juce::Rectangle<float> area, float corner)
    {
        g.setColour (groove);
        g.fillRoundedRectangle (area, corner);
        g.setColour (grooveEdge);
        g.drawRoundedRectangle (area, corner, 1.0f);
    }

    // The grip line runs across the direction of travel, so a horizontal field passes false and a
    // vertical one true.
    void paintFace (juce::Graphics& g, juce::Rectangle<float> face, bool horizontalGrip)
    {
        g.setGradientFill (
            juce::ColourGradient (faceTop, face.getX(), face.getY(), faceBottom, face.getX(), face.getBottom(), false));
        g.fillRoundedRectangle (face, 3.0f);
        g.setColour (faceEdge);
        g.drawRoundedRectangle (face, 3.0f, 1.0f);
        g.setColour (grip);
        const auto centre = face.getCentre();
        if (horizontalGrip)
            g.fillRect (juce::Rectangle<float> (face.getWidth() * 0.5f, 2.0f).withCentre (centre));
        else
            g.fillRect (juce::Rectangle<float> (2.0f, face.getHeight() * 0.5f).withCentre (centre));
    }
} // namespace

int LscrollClass::fieldThumbLength() const
{
    const int length = horizontal() ? getWidth() : getHeight();
    // A ninth of the field but at least 16 pixels, or the whole field if that is shorter: 180
    // gives 20, 90 gives 16 and 10 gives 10.
    return juce::jlimit (juce::jmin (16, length), juce::jmax (16, length), length / 9);
}

void LscrollClass::paintFieldThumb (juce::Graphics& g) const
{
    const auto groovedArea =
        getLocalBounds().toFloat().reduced (horizontal() ? 4.0f : 6.0f, horizontal() ? 6.0f : 4.0f);
    if (groovedArea.isEmpty())
        return;
    paintGroove (g, groovedArea, 4.0f);

    // Ordering the limits keeps the share between 0 and 1 even if they are swapped, and equal
    // limits give 0 instead of a division by zero.
    const int travelFrom = juce::jmin (minimum, maximum), travelTo = juce::jmax (minimum, maximum);
    const float share = travelTo > travelFrom ? (float) (juce::jlimit (travelFrom, travelTo, position) - travelFrom) /
                                                    (float) (travelTo - travelFrom)
                                              : 0.0f;
    const auto track = groovedArea.reduced (2.0f);
    // The track is 12 pixels shorter than the component, so the thumb is cut to fit: a field 20
    // long leaves 8.
    const float face = juce::jmin ((float) fieldThumbLength(), horizontal() ? track.getWidth() : track.getHeight());
    if (horizontal())
        paintFace (g, { track.getX() + share * (track.getWidth() - face), track.getY(), face, track.getHeight() },
                   false);
    else
        paintFace (g, { track.getX(), track.getY() + share * (track.getHeight() - face), track.getWidth(), face },
                   true);
}

void LscrollClass::paintSegments (juce::Graphics& g) const
{
    // The cells are laid out as presses and drags pick them.
    const int cells = juce::jmax (0, maximum) + 1;
    const int cell = juce::jmax (1, getWidth() / cells);
    // Stops at the right edge when there are more cells than pixels. Division leftovers stay as
    // bare background: width 100 with 3 cells draws 33 pixel cells and leaves 1.
    for (int i = 0; i < cells && i * cell < getWidth(); ++i)
    {
        const auto area =
            juce::Rectangle<float> ((float) (i * cell), 0.0f, (float) cell, (float) getHeight()).reduced (4.0f, 5.0f);
        // The margins take 8 pixels of width and 10 of height, so a smaller cell has nothing to
        // draw, though a drag can still pick it.
        if (area.isEmpty())
            continue;
        if (i == position)
        {
            paintFace (g, area, true);
        }
        else
        {
            g.setColour (idleCell);
            g.fillRoundedRectangle (area, 3.0f);
            g.setColour (grooveEdge);
            g.drawRoundedRectangle (area, 3.0f, 1.0f);
        }
    }
}
