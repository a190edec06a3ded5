/*
 * Draws an object's number, name and side texts over a skin picture, and reports presses and
 * releases as event codes. The constructor picks the image and the centring offset for the layout;
 * setObjectInfo and setNumber then store new values, end a shown entry and request a repaint.
 * paint reads the public fields directly, so an owner that writes showEntry or entryText itself
 * must also call repaint. The mouse handlers store eventCode before broadcasting, because a change
 * message carries nothing but its source and listeners have to read the code from there.
 */
#include "LCD_Comp.h"

#include "CategoryPictures.h"
#include "../model/ObjStore.h"
#include "../skin/SkinImage.h"

namespace
{
    // Also the pitch of the picture sheet's grid: paint multiplies these by a cell's column and
    // row to find its source pixels.
    constexpr int pictureWidth = 212, pictureHeight = 103;
} // namespace

// The compact strip ignores w and h, since paint places its image, texts and border by fixed
// coordinates for 216 by 48.
LCD_Comp::LCD_Comp (int layout, int w, int h)
    : mode (layout)
    , width (layout == compact ? 216 : w)
    , height (layout == compact ? 48 : h)
{
    if (mode == compact)
    {
        image1 = ZERVA_SKIN (lcd_strip_png);
    }
    else
    {
        image1 = ZERVA_SKIN_RAW (lcd_pictures_argb);
        // Either offset is negative when the component is smaller than the picture: a height of 89
        // gives (89 - 103) / 2 = -7, which crops 7 rows at the top and 7 at the bottom.
        contentX = (width - pictureWidth) / 2;
        contentY = (height - pictureHeight) / 2;
    }
    setSize (width, height);
}

juce::String LCD_Comp::categoryLine (int c, int s)
{
    const auto variant = CategoryPictures::variantName (c, s);
    return programCategoryName (c) + (variant.isEmpty() ? juce::String() : ": " + variant);
}

// A number below 1 means there is none to show and leaves the text blank.
void LCD_Comp::makeNumberText() { numberText = number >= 1 ? juce::String (number) : juce::String(); }

void LCD_Comp::setObjectInfo (int newNumber, int newCategory, int newSubCategory, const juce::String& newName,
                              const juce::String& newText2, const juce::String& newText3, const juce::String& newText4)
{
    showEntry = false;
    entryNumber = 0;
    number = newNumber;
    category = newCategory;
    subCategory = newSubCategory;
    name = newName;
    text2 = newText2;
    text3 = newText3;
    text4 = newText4;
    makeNumberText();
    repaint();
}

void LCD_Comp::setNumber (int newNumber)
{
    number = newNumber;
    showEntry = false;
    entryNumber = 0;
    makeNumberText();
    repaint();
}

void LCD_Comp::mouseDown (const juce::MouseEvent& e)
{
    // Favourite mode is tested first because such a slot reports one code wherever it is pressed;
    // otherwise the area below y 32 wins over the left and right split at x 62.
    if (favouriteMode)
        eventCode = LcdEventCode::favourite;
    else if (e.y > 32)
        eventCode = LcdEventCode::bottom;
    else if (e.x > 62)
        eventCode = LcdEventCode::topRight;
    else
        eventCode = LcdEventCode::topLeft;
    sendChangeMessage();
}

void LCD_Comp::mouseUp (const juce::MouseEvent&)
{
    eventCode = LcdEventCode::released;
    sendChangeMessage();
}

void LCD_Comp::paint (juce::Graphics& g)
{
    const auto shownNumber = showEntry ? entryText : numberText;
    auto text = [&g] (const juce::String& s, juce::Colour colour, float fontHeight, bool bold,
                      juce::Rectangle<int> area, juce::Justification justification = juce::Justification::centredLeft)
    {
        g.setColour (colour);
        g.setFont (juce::Font ("Arial", fontHeight, bold ? juce::Font::bold : juce::Font::plain));
        g.drawText (s, area, justification, true);
    };

    if (mode == compact)
    {
        g.fillAll (juce::Colours::white);
        g.drawImage (image1, 0, 0, 216, 48, 0, 0, image1.getWidth(), image1.getHeight());
        text (shownNumber, juce::Colour (0xffe0e0e0), 14.0f, showEntry, { 10, 3, 130, 14 });
        text (text2, juce::Colour (0xffe0e0e0), 12.0f, false, { 62, 3, 108, 13 });
        text (text3, juce::Colour (0xffe0e0e0), 12.0f, false, { text3X, 2, 130, 14 });
        text (text4, juce::Colour (0xffe0e0e0), 12.0f, false, { 0, 30, 200, 14 }, juce::Justification::centredRight);
        text (name, juce::Colour (0xffeeeeee), 17.0f, true, { 10, 32, 200, 12 });
        g.setColour (juce::Colour (0xff1d1d1d));
        g.drawLine (0.0f, 48.0f, 216.0f, 48.0f);
        g.drawLine (216.0f, 0.0f, 216.0f, 48.0f);
        return;
    }

    const int cx = contentX, cy = contentY;
    if (mode == program || mode == setup)
        g.fillAll (juce::Colours::black);

    const auto cell =
        mode == program ? CategoryPictures::cellFor (category, subCategory) : CategoryPictures::setupsAndChains;
    // A favourite slot is no taller than its picture: the line under the picture keeps the
    // slot's lowest strip, black, and the picture ends above it rather than under its texts.
    const bool pictureShortened = mode == program && favouriteMode;
    // For a favourite slot 89 high the line starts at 75, although the picture would run on to -7
    // + 103 = 96; the clip below cuts it at 75. The saved state ends with this block, so the texts
    // can still be drawn under the cut.
    const int lowerLineY = pictureShortened ? height - favouriteLineHeight : cy + 104;
    {
        juce::Graphics::ScopedSaveState picture (g);
        if (pictureShortened)
            g.reduceClipRegion (0, 0, width, lowerLineY);
        // Images are drawn with the current colour's opacity, so an opaque colour has to be set
        // first.
        g.setColour (juce::Colours::black);
        g.drawImage (image1, cx, cy, pictureWidth, pictureHeight, pictureWidth * cell.x, pictureHeight * cell.y,
                     pictureWidth, pictureHeight);

        g.setColour (juce::Colour (0xe51f1c26));
        g.fillRect (cx, cy + 27, 212, 24);
        g.setColour (juce::Colour (0x991f1c26));
        g.drawRect (cx, cy + 26, 212, 26, 1);
    }

    const juce::Colour gold (0xffd0a304);
    if (mode == program)
    {
        text (categoryLine (category, subCategory), gold, 12.0f, false, { cx + 4, lowerLineY, 108, 13 });
        text (text3, gold, 12.0f, false, { cx + 4, cy - 14, 130, 14 });
        text (text4, gold, 12.0f, false, { cx, lowerLineY, 204, 14 }, juce::Justification::centredRight);
    }
    else if (mode == effectChain)
    {
        // The chain's title (channel and slot) in the picture's free band above the name: a
        // long one is narrowed a little rather than cut, so the slot's name stays whole.
        g.setColour (gold);
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawFittedText (text3, { cx + text3X, cy + 2, pictureWidth - text3X - 2, 14 },
                          juce::Justification::centredLeft, 1, 0.8f);
    }

    // The number is drawn after the name, and their areas overlap from cx + 50 on.
    text (name, juce::Colour (0xffeeeeee), 17.0f, true, { cx + 50, cy + 32, 200, 12 });
    text (shownNumber, juce::Colour (0xffe0e0e0), 17.0f, true, { cx + 4, cy + 32, 130, 12 });
}
