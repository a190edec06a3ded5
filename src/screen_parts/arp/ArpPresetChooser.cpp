/*
 * Draws and runs a scrolling preset list that stands centred in a dark overlay. The ids are listed
 * once at construction, while names and marks are read from the store at each paint. Presses,
 * drags and the wheel change the selected or first row and repaint; a chosen id goes out as a
 * queued event word followed by a change message. Painting goes through a back buffer and also
 * works out thumbTop, which the next press uses to tell the thumb from the track. The overlay does
 * not forward the list's messages, so an owner has to listen to both.
 */
#include "ArpPresetChooser.h"

#include "../../format/ArpRecord.h"
#include "../../midi/EngineServices.h"
#include "../../skin/SkinImage.h"
#include "../../format/RecordFields.h"
#include "../../model/ObjStore.h"

namespace
{
    constexpr int listHeight = 544;
    constexpr int listAreaRight = 300; // presses right of it land in the scroll bar column
    constexpr int rowWidth = 324;      // the first three column widths (40, 160, 120) plus 4
    constexpr int markWidth = 322;
    constexpr int thumbX = 332;

    const ObjStore& presetStore (EngineServices& device) { return device.listings().arpPresets(); }
} // namespace

namespace ArpPresetText
{
    juce::String number (int id) { return juce::String (id).paddedLeft ('0', 4); }

    juce::String mark (const ObjStore& store, int id)
    {
        // Leaving here matters because a byte missing from the image reads as 0, and mode 0 would
        // come out as "CLASSIC".
        if (store.objectSize (id) < 24)
            return {};
        int mode = 0, steps = 0;
        const int start = store.offsetOf (id);
        store.withImage (
            [&] (ByteView image)
            {
                mode = image.read (start, ArpRecord::PresetObject::mode);
                steps = image.read (start, ArpRecord::PresetObject::stepCount);
            });
        if (mode == 0)
            return "CLASSIC";
        if (mode == 1)
            return "STEP. SEQ: " + juce::String (steps);
        return {};
    }
} // namespace ArpPresetText

//==============================================================================
ArpPGrid::ArpPGrid (EngineServices& engine, int pitch)
    : device (engine)
    , rowHeight (pitch)
{
    setOpaque (true);
    // keyPressed returns false for every key, so keys typed while the list has the focus go on to
    // its parents.
    setWantsKeyboardFocus (true);
    background = ZERVA_SKIN (grid_background_rgb);
    thumb = ZERVA_SKIN (grid_thumb_argb);
    // The ids are a snapshot: rowCount is set only here, so presets added to the store later do
    // not appear in an open list.
    presetIds = presetStore (device).listIds (4, 0);
    rowCount = presetIds.size();
}

ArpPGrid::~ArpPGrid() { stopTimer(); }

void ArpPGrid::resized()
{
    // An image needs at least one pixel each way, hence the 1 for a component without a size.
    // Paint calls this as well when the buffer no longer fits.
    backBuffer = juce::Image (juce::Image::ARGB, juce::jmax (1, getWidth()), juce::jmax (1, getHeight()), true);
}

void ArpPGrid::report (int kind)
{
    // The word is queued before the message because change messages are asynchronous and merge:
    // two quick reports can end in one callback, which then finds both words here.
    events.add (ControlEvent::make (kind, 0, 0, 0, selectedId));
    sendChangeMessage();
}

// A step past either end is taken back at once; a second one past the same end is remembered
// without a repaint, so that the next step towards the list brings the view back exactly.
void ArpPGrid::requestScroll (int position)
{
    // With 20 rows the last first row is 4. From there a step down asks for 5: lastScrollPos
    // becomes 5, while scrollPos and firstRow go back to 4. The next step asks for 5 again,
    // matches, and returns with scrollPos left at 5; a step up then asks for 4.
    scrollPos = position;
    if (position == lastScrollPos)
        return;
    lastScrollPos = position;
    scrollPos = juce::jlimit (0, lastFirstRow(), scrollPos);
    firstRow = scrollPos;
    repaint();
}

void ArpPGrid::mouseDown (const juce::MouseEvent& e)
{
    if (isShowing())
        grabKeyboardFocus();
    listPressed = thumbPressed = false;

    if (e.x > 0 && e.x < listAreaRight)
    {
        listPressed = true;
        if (rowCount == 0)
            return;
        // With a row height of 34 and firstRow 3, a press at y 70 gives 2 + 3 = row 5. The limit
        // makes a press below the last row select that last row.
        selectedRow = juce::jlimit (0, rowCount - 1, e.y / rowHeight + firstRow);
        selectedId = presetIds[selectedRow];
        repaint();
        report (rowPressed);
    }
    else if (e.x > listAreaRight)
    {
        if (e.y > thumbTop && e.y < thumbTop + thumbHeight)
        {
            thumbPressed = true;
            return;
        }
        // 1 steps up and 0 steps down. The first step is taken at once, and the timer repeats it
        // every 200 ms until mouseUp stops it.
        repeatDirection = e.y < thumbTop ? 1 : 0;
        requestScroll (scrollPos + (repeatDirection == 1 ? -1 : 1));
        startTimer (200);
    }
}

void ArpPGrid::timerCallback() { requestScroll (scrollPos + (repeatDirection == 1 ? -1 : 1)); }

void ArpPGrid::mouseUp (const juce::MouseEvent&) { stopTimer(); }

void ArpPGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbPressed)
    {
        // Turns pixels into rows. With a row height of 34 and 516 presets, travel is 544 - 43 =
        // 501 and the ratio 500 / 501; a pointer at y 273 gives p = 250 and first row 249. The 23
        // keeps the pointer near the middle of the thumb. A list shorter than the view gives a
        // negative ratio, which requestScroll limits to 0.
        const int travel = visibleRows * rowHeight - thumbHeight;
        const float ratio = (float) (rowCount - visibleRows) / (float) travel;
        const int p = juce::jmax (e.y - 23, 0);
        requestScroll ((int) ((float) juce::jmin (p, travel + 1) * ratio));
    }
    else if (listPressed)
    {
        if (e.y > getHeight())
            firstRow = juce::jmin (firstRow + 1, lastFirstRow());
        else if (e.y < 0)
            firstRow = juce::jmax (firstRow - 1, 0);
        repaint();
    }
}

void ArpPGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    requestScroll (scrollPos + (wheel.deltaY < 0 ? 1 : wheel.deltaY > 0 ? -1 : 0));
}

// The presses of the double click have already been through mouseDown, so a row they hit is
// selected and reported before the end is.
void ArpPGrid::mouseDoubleClick (const juce::MouseEvent&) { report (chooserEnded); }

void ArpPGrid::paint (juce::Graphics& screen)
{
    if (!backBuffer.isValid() || backBuffer.getWidth() != getWidth() || backBuffer.getHeight() != getHeight())
        resized();
    const int width = getWidth(), height = getHeight();
    juce::Graphics g (backBuffer);
    // The buffer keeps the previous frame, and the background goes on slightly transparent, so it
    // has to be cleared first.
    g.fillAll (juce::Colours::black);
    g.setOpacity (0xe6 / 255.0f);
    g.drawImage (background, 0, 0, width, height, 0, 0, background.getWidth(), background.getHeight());
    g.setOpacity (1.0f);

    const auto& store = presetStore (device);
    const int rows = juce::jmin (height / rowHeight, rowCount);
    for (int i = 0; i < rows; ++i)
    {
        const int k = firstRow + i;
        const int id = juce::isPositiveAndBelow (k, rowCount) ? presetIds[k] : 0;
        const int y = rowHeight * i;
        const bool selected = k == selectedRow;
        const int style = selected ? juce::Font::bold : juce::Font::plain;

        g.setColour (juce::Colour (0xff555555));
        g.drawHorizontalLine (y, 0.0f, (float) rowWidth);
        if (selected)
        {
            g.setColour (juce::Colour (0x22606060));
            g.fillRect (0, y, rowWidth, 37);
        }
        g.setColour (juce::Colour (selected ? 0xffeeeeee : 0xffaaaaaa));
        g.setFont (juce::Font ("Arial", 14.0f, style));
        g.drawSingleLineText (ArpPresetText::number (id), 7, y + 17);
        g.setColour (juce::Colour (selected ? 0xffffffff : 0xffcccccc));
        g.setFont (juce::Font ("Arial", 15.0f, style));
        g.drawSingleLineText (store.objectName (id), 46, y + 17);
        g.setColour (juce::Colour (0xffff8000));
        g.setFont (juce::Font ("Arial", 12.0f, style));
        g.drawText (ArpPresetText::mark (store, id), 0, y + 11, markWidth, 20, juce::Justification::centredRight, true);
    }

    const juce::Rectangle<float> track (333.0f, 0.0f, 24.0f, (float) height);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (track, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (track, 3.0f, 2.1f);

    const int shownRows = height / rowHeight;
    // Rows per pixel of thumb travel, the inverse of the mapping in mouseDrag: 516 rows with 16
    // shown in 544 pixels give 500 / 501, so scrollPos 250 puts the thumb at 250. When all rows
    // fit, no thumb is drawn.
    const float scrollRatio = (float) (rowCount - shownRows) / (float) (height - thumbHeight);
    if (rowCount * rowHeight > shownRows * rowHeight && scrollRatio > 0.0f)
    {
        thumbTop = (int) ((float) scrollPos / scrollRatio);
        // Images take the current colour's alpha: the track's faint outline colour would leave
        // the thumb a shadow of itself.
        g.setOpacity (1.0f);
        g.drawImageAt (thumb, thumbX, thumbTop);
    }

    // A second, faint pass of the background over rows and thumb; it has to come last to tint
    // them.
    g.setOpacity (0x33 / 255.0f);
    g.drawImage (background, 0, 0, width, height, 0, 0, background.getWidth(), background.getHeight());
    screen.drawImageAt (backBuffer, 0, 0);
}

//==============================================================================
APC_Container::APC_Container (EngineServices& device, int pitch)
    : rowHeight (pitch)
    , grid (device, pitch)
{
    setOpaque (true);
    addAndMakeVisible (grid);
}

void APC_Container::resized()
{
    // The list keeps its fixed size and is only centred: an overlay 1000 wide puts it at x = (1000
    // - 360) / 2 = 320.
    const int height = ArpPGrid::visibleRows * rowHeight;
    grid.setBounds ((getWidth() - listWidth) / 2, (getHeight() - height) / 2, listWidth, height);
}
