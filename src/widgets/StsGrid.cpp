/*
 * Shows a scrolling list of numbered objects over a background picture, with a scroll bar drawn by
 * the grid itself. The rows come from a list of ids, filled from the store or handed in by the
 * owner; names and categories are looked up from the store on each paint. Mouse presses and
 * selection calls set the selected row and its id together, then post event words that carry the
 * id. paint also stores where the thumb lies, and the next mouse press tests against that.
 */
#include "StsGrid.h"

#include "../model/ObjStore.h"
#include "ContextPress.h"
#include "../skin/SkinImage.h"

namespace
{
    // How much of the background shows under the rows, over black, and over them, as a veil.
    constexpr float underRows = 0xe6 / 255.0f, overRows = 0x33 / 255.0f;
} // namespace

StsGrid::StsGrid (const ObjStore* objectStore)
    : store (objectStore)
{
    backgroundImage = ZERVA_SKIN (grid_background_rgb);
    thumbImage = ZERVA_SKIN (grid_thumb_argb);
    // JUCE will not paint what lies behind an opaque component. The background drawn over black at
    // the start of paint is what covers it.
    setOpaque (true);
}

StsGrid::~StsGrid()
{
    stopTimer();
    // Deletes every child component, so children must be created with new and must not be owned by
    // anything else.
    deleteAllChildren();
}

void StsGrid::applyStandardConfiguration (int type, int ch)
{
    setColumnWidths ({ 50, 180, 0, 0 });
    // Has to follow setColumnWidths, which sets the count to the number of widths given, here 4.
    columnCount = 2;
    rowCount = 128;
    rowHeight = 34;
    numberFontHeight = 14;
    nameFontHeight = 15;
    categoryFontHeight = 11;
    // paint takes an all-zero colour to mean no fill, both for plain rows and for the scroll
    // column.
    rowFill = juce::Colour (0x00000000);
    selectedFill = juce::Colour (0x22606060);
    numberColour = juce::Colour (0xffaaaaaa);
    nameColour = juce::Colour (0xffcccccc);
    categoryColour = juce::Colour (0xffbbbbbb);
    selectedNumberColour = juce::Colour (0xffeeeeee);
    selectedNameColour = juce::Colour (0xffffffff);
    selectedCategoryColour = juce::Colour (0xffffffff);
    typeCode = type;
    channel = ch;
}

// Packs kind, type code, combined type and channel, and selected id into one word, from the top
// bits down. Type 2 with channel 3 combines to 35. The fields are added together, so the id must
// stay within 0 to 65535 or it would spill into the field above it.
void StsGrid::postEvent (int kind)
{
    events.add (((ControlEvent::Word) (uint16_t) kind << 48) + ((ControlEvent::Word) (uint16_t) typeCode << 32) +
                ((ControlEvent::Word) (uint32_t) ((typeCode * 16 + channel) & 0xffff) << 16) +
                (ControlEvent::Word) (uint32_t) selectedId);
    // JUCE delivers change messages later and may merge several into one. The words are kept in
    // events so that a select and a commit posted together both remain available.
    sendChangeMessage();
}

juce::String StsGrid::idText (int row) const { return juce::String (idAt (row)).paddedLeft ('0', 4); }

void StsGrid::scrollTo (int requested)
{
    // Compared before clamping: at the top, each further step up asks for -1 again and is dropped
    // without a repaint.
    if (requested == lastRequest)
        return;
    lastRequest = requested;
    scrollPosition = clampFirstRow (requested);
    // firstRow chooses the rows that are painted, and scrollPosition places the thumb.
    firstRow = scrollPosition;
    repaint();
}

void StsGrid::mouseDown (const juce::MouseEvent& e)
{
    listPress = false;
    thumbDrag = false;
    // JUCE expects a component to be on screen when it asks for the keyboard focus.
    if (isShowing())
        grabKeyboardFocus();

    if (e.x > 0 && e.x < listWidth - 30)
    {
        listPress = true;
        // With rows of 34 pixels and firstRow 10, a press at y = 100 is row 2 + 10 = 12. A press
        // below the last row takes the last row, and in an empty list that comes to -1 and selects
        // nothing.
        int row = juce::jmax (0, (rowHeight > 0 ? e.y / rowHeight : 0) + firstRow);
        if (row >= rowCount)
            row = rowCount - 1;
        if (row >= 0)
        {
            selectedRow = row;
            selectedId = idAt (row);
            repaint();
            postEvent (GridEventKind::commit);
        }
        else
        {
            selectedRow = -1;
        }

        // The commit above has already gone out for the pressed row, so the context event follows
        // it and carries the same id.
        if (isContextPress (e.mods))
        {
            int left = 0, i = 0;
            bool stopped = false;
            for (; i < columnCount; ++i)
            {
                if (left < e.x && e.x < left + columnWidth (i + 1))
                {
                    stopped = true;
                    break;
                }
                left += columnWidth (i);
            }
            const bool onName = (stopped && i == 2) || (!stopped && columnCount == 2);
            postEvent (onName ? GridEventKind::contextName : GridEventKind::contextOther);
        }
        return;
    }

    // The scroll bar reacts only when the rows are taller than the grid.
    if (e.x > listWidth - 30 && rowCount * rowHeight > height)
    {
        if (e.y > thumbY && e.y < thumbY + thumbHeight)
        {
            thumbDrag = true;
        }
        else if (e.y < thumbY)
        {
            // 1 repeats upwards and 0 downwards. The first step is taken at once, and the timer
            // repeats it every 200 ms until mouseUp stops it.
            repeatDirection = 1;
            scrollTo (scrollPosition - 1);
            startTimer (200);
        }
        else if (e.y > thumbY + thumbHeight)
        {
            repeatDirection = 0;
            scrollTo (scrollPosition + 1);
            startTimer (200);
        }
    }
}

void StsGrid::mouseDrag (const juce::MouseEvent& e)
{
    if (thumbDrag)
    {
        const int travel = rowHeight * visibleRows() - thumbHeight;
        // Rows per pixel of thumb travel. With a travel of 300 and a last first row of 118, p =
        // 100 gives 39.3 and scrolls to row 39.
        scrollRatio = travel != 0 ? maximumFirstRow() / (float) travel : 0.0f;
        int p = juce::jmax (e.y - thumbHeight + 20, 0);
        if (p > travel)
            p = travel + 1;
        scrollTo ((int) (p * scrollRatio));
    }
    else if (listPress)
    {
        if (e.y > height)
            firstRow = juce::jmax (0, juce::jmin (firstRow + 1, juce::jmin (rowCount - 1, maximumFirstRow())));
        else if (e.y < 0 && firstRow > 0)
            --firstRow;
    }
}

void StsGrid::mouseUp (const juce::MouseEvent&) { stopTimer(); }

void StsGrid::mouseDoubleClick (const juce::MouseEvent&) { postEvent (GridEventKind::doubleClick); }

void StsGrid::mouseWheelMove (const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    // Only the wheel's direction counts, one row per event.
    const int step = wheel.deltaY > 0.0f ? -1 : wheel.deltaY < 0.0f ? 1 : 0;
    scrollTo (scrollPosition + step);
}

void StsGrid::timerCallback() { scrollTo (repeatDirection == 1 ? scrollPosition - 1 : scrollPosition + 1); }

void StsGrid::resized()
{
    width = getWidth();
    height = getHeight();
}

// A step that stays in the list posts select and then commit. With nothing selected the row is -1,
// so a step of 1 picks row 0 and a step of -1 does nothing at all.
void StsGrid::moveSelection (int delta)
{
    if (rowCount > 0 && selectedRow + delta >= 0 && selectedRow + delta < rowCount)
    {
        selectedRow += delta;
        selectedId = idAt (selectedRow);
        // Puts the selected row at the top, except near the end of the list, where the last full
        // page stays in view.
        firstRow = juce::jmax (0, juce::jmin (selectedRow, maximumFirstRow()));
        repaint();
        postEvent (GridEventKind::select);
    }
    // A step beyond an end re-commits the selected row; with no row selected (a fresh filter,
    // an empty list) there is nothing listed to commit, and the last number may not be listed.
    if (selectedRow >= 0)
        postEvent (GridEventKind::commit);
}

// Selects by id and changes nothing if the id is not listed. The loop runs on after a match, so an
// id listed twice posts its events twice and the later row stays selected.
void StsGrid::selectObject (int id, bool alsoCommit)
{
    for (int i = 0; i < ids.size(); ++i)
    {
        if (ids.getUnchecked (i) != id)
            continue;
        if (rowCount > 0 && i < rowCount)
        {
            selectedRow = i;
            selectedId = ids.getUnchecked (i);
            firstRow = juce::jmax (0, juce::jmin (i, maximumFirstRow()));
            repaint();
            postEvent (GridEventKind::select);
        }
        if (alsoCommit)
            postEvent (GridEventKind::commit);
    }
}

void StsGrid::loadObjectList (int listMode, int listArg)
{
    // Clears the row but keeps selectedId and posts nothing, so listeners hear of the new list
    // only when a row is chosen.
    selectedRow = -1;
    firstRow = 0;
    scrollPosition = 0;
    ids = store != nullptr ? store->listIds (listMode, listArg) : juce::Array<int>();
    rowCount = ids.size();
    repaint();
}

void StsGrid::showIdList (const juce::Array<int>& numbers)
{
    selectedRow = -1;
    firstRow = 0;
    scrollPosition = 0;
    ids = numbers;
    rowCount = ids.size();
    repaint();
}

// Also drops the selection and scrolls to the top, so call it before selecting a row.
void StsGrid::setColumnWidths (const juce::Array<int>& widths)
{
    selectedRow = -1;
    firstRow = 0;
    scrollPosition = 0;
    columnCount = widths.size();
    columnWidths = widths;
}

const StsGrid::SizedBackground& StsGrid::backgroundAtSize()
{
    auto& sized = sizedBackground;
    // Rebuilds the two pictures only when the size or the source changes, as stretching on every
    // paint would be costly. JUCE compares images by their shared pixel data, so drawing into the
    // same image does not count as a change.
    if (sized.stretched.getWidth() != width || sized.stretched.getHeight() != height || sizedFrom != backgroundImage)
    {
        sizedFrom = backgroundImage;
        sized.stretched = stretched (backgroundImage, width, height);
        sized.dimmed = dimmed (sized.stretched);
    }
    return sized;
}

juce::Image StsGrid::stretched (const juce::Image& background, int w, int h)
{
    if (!background.isValid() || w <= 0 || h <= 0)
        return {};
    juce::Image picture (background.getFormat(), w, h, true);
    {
        // The inner block ends the drawing context before the picture is returned.
        juce::Graphics g (picture);
        g.drawImage (background, 0, 0, w, h, 0, 0, background.getWidth(), background.getHeight());
    }
    return picture;
}

juce::Image StsGrid::dimmed (const juce::Image& stretchedBackground)
{
    if (!stretchedBackground.isValid())
        return {};
    // ARGB, as the window's own picture, so that the blend rounds as it would there.
    juce::Image picture (juce::Image::ARGB, stretchedBackground.getWidth(), stretchedBackground.getHeight(), false);
    {
        juce::Graphics g (picture);
        // The picture was created without being cleared, so this fill must come first. Blending
        // then darkens it: a channel of 200 becomes about 180.
        g.fillAll (juce::Colours::black);
        g.setOpacity (underRows);
        g.drawImageAt (stretchedBackground, 0, 0);
    }
    return picture;
}

void StsGrid::paint (juce::Graphics& g)
{
    if (width <= 0 || height <= 0)
        return;

    // Painted straight into the window, within what needs painting: the whole grid painted into
    // a picture of its own and copied over took fresh memory at the grid's making and a copy on
    // every paint.
    const auto& background = backgroundAtSize();
    g.drawImageAt (background.dimmed, 0, 0);

    const int w0 = columnWidth (0), w1 = columnWidth (1), w2 = columnWidth (2);
    const float rowWidth = (float) (w0 + 4 + w1 + w2);
    const int rows = juce::jmin (visibleRows(), rowCount);

    for (int i = 0; i < rows; ++i)
    {
        const int row = firstRow + i;
        const int y = i * rowHeight;
        const int id = idAt (row);
        const auto name = store != nullptr ? store->objectName (id) : juce::String();
        const auto category = store != nullptr ? store->categoryName (id) : juce::String();

        g.setColour (juce::Colour (0xff555555));
        g.drawRect (juce::Rectangle<float> (0.0f, (float) y, rowWidth, 1.0f), 1.0f);

        const bool selected = row == selectedRow;
        const auto fill = selected ? selectedFill : rowFill;
        if (fill.getARGB() != 0)
        {
            g.setColour (fill);
            // The selected fill runs past its row, 37 pixels for a height of 34 against 33 for a
            // plain row. Rows are painted from the top down, so the next row draws over the
            // excess.
            g.fillRect (
                juce::Rectangle<float> (0.0f, (float) y, rowWidth, (float) (selected ? rowHeight + 3 : rowHeight - 1)));
        }
        const int style = selected ? juce::Font::bold : juce::Font::plain;
        // Number, name and any extra drawing share this baseline, so they line up despite
        // different font sizes.
        const int baseline = y + numberFontHeight + 3;

        g.setColour (selected ? selectedNumberColour : numberColour);
        g.setFont (juce::Font ("Arial", (float) numberFontHeight, style));
        g.drawSingleLineText (idText (row), 7, baseline);

        g.setColour (selected ? selectedNameColour : nameColour);
        g.setFont (juce::Font ("Arial", (float) nameFontHeight, style));
        g.drawSingleLineText (name, nameX (w0), baseline);

        g.setColour (selected ? selectedCategoryColour : categoryColour);
        g.setFont (juce::Font ("Arial", (float) categoryFontHeight, style));
        g.drawText (category, 0, y + numberFontHeight - 3, listWidth - 8, 20, juce::Justification::bottomRight, true);

        paintRowExtra (g, row, id, baseline);
    }

    const int x0 = listWidth + scrollColumnWidth / 18;
    const juce::Rectangle<float> column ((float) (x0 + 1), 0.0f, (float) (scrollColumnWidth - 12), (float) height);
    g.setColour (juce::Colour (0x50323030));
    g.fillRoundedRectangle (column, 3.0f);
    g.setColour (juce::Colour (0x5a4b4f57));
    g.drawRoundedRectangle (column, 3.0f, 2.1f);

    const int travel = height - thumbHeight;
    // Rows per pixel of thumb travel. With 128 rows, 10 visible and a travel of 300 it is 0.393,
    // so scroll position 30 puts the thumb at 76.
    scrollRatio = travel != 0 ? (rowCount - visibleRows()) / (float) travel : 0.0f;
    if (rowFill.getARGB() != 0)
    {
        g.setColour (rowFill);
        g.fillRect (listWidth, 0, scrollColumnWidth - 2, rowHeight * visibleRows());
    }
    if (rowCount * rowHeight > rowHeight * visibleRows())
    {
        // Stored for mouseDown, which uses it to tell a press on the thumb from one above or below
        // it. The test avoids dividing by a zero ratio.
        thumbY = scrollRatio != 0.0f ? (int) (scrollPosition / scrollRatio) : 0;
        g.setOpacity (1.0f);
        g.drawImage (thumbImage, x0, thumbY, juce::roundToInt (25.0f * scrollColumnWidth / 36.0f),
                     juce::roundToInt (43.0f * thumbHeight / 43.0f), 0, 0, thumbImage.getWidth(),
                     thumbImage.getHeight());
    }

    // Goes last so that the veil covers rows, scroll column and thumb alike.
    g.setOpacity (overRows);
    g.drawImageAt (background.stretched, 0, 0);
}
