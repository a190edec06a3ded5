#include "LCD_Comp.h"

#include "CategoryPictures.h"
#include "../skin/SkinImage.h"

namespace
{
    constexpr int pictureWidth = 212, pictureHeight = 103;

    const char* const categoryNames[] = { "-----------", "PIANO",         "E. PIANO",    "CLAV",         "ORGAN",
                                          "STRINGS",     "PAD",           "SYNTH",       "BRASS / WIND", "ENSEMBLE",
                                          "HYBRID",      "GUITAR / BASS", "DRUM / PERC", "MISC" };

    struct SubCategoryName
    {
        int category;
        int subCategory;
        const char* text;
    };
    const SubCategoryName subCategoryNames[] = {
        { 1, 1, "German" },    { 1, 2, "Japanese" },  { 1, 3, "Triple" },    { 2, 1, "77 Rhodes" },
        { 2, 2, "73 Rhodes" }, { 2, 3, "Wurly" },     { 3, 1, "Clavier" },   { 3, 2, "Harpsichord" },
        { 3, 3, "Celeste" },   { 4, 1, "B3" },        { 4, 2, "Farsifa" },   { 4, 3, "Vox" },
        { 4, 4, "Pipe" },      { 13, 1, "Acoustic" }, { 13, 2, "Electric" }, { 14, 1, "Acoustic" },
        { 14, 2, "Electric" },
    };
} // namespace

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
        image1 = ZERVA_SKIN (lcd_pictures_png);
        contentX = (width - pictureWidth) / 2;
        contentY = (height - pictureHeight) / 2;
    }
    setSize (width, height);
}

juce::String LCD_Comp::categoryLine (int c, int s)
{
    const juce::String categoryText = juce::isPositiveAndBelow (c, (int) std::size (categoryNames))
                                          ? juce::String (categoryNames[c])
                                          : juce::String (c);
    for (const auto& row : subCategoryNames)
        if (row.category == c && row.subCategory == s)
            return categoryText + ": " + row.text;
    return categoryText;
}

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
        text (text3, juce::Colour (0xffe0e0e0), 12.0f, false, { 180, 2, 130, 14 });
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

    // Categories off the sheet (negative, above 20, or a row past 4) show the blank picture.
    auto cell = mode == program ? categoryPictureCell (category, subCategory) : juce::Point<int> (0, 1);
    if (!isOnPictureSheet (cell))
        cell = { 0, 0 };
    g.setColour (juce::Colours::black);
    g.drawImage (image1, cx, cy, pictureWidth, pictureHeight, pictureWidth * cell.x, pictureHeight * cell.y,
                 pictureWidth, pictureHeight);

    g.setColour (juce::Colour (0xe51f1c26));
    g.fillRect (cx, cy + 27, 212, 24);
    g.setColour (juce::Colour (0x991f1c26));
    g.drawRect (cx, cy + 26, 212, 26, 1);

    if (mode == program)
    {
        const juce::Colour gold (0xffd0a304);
        text (categoryLine (category, subCategory), gold, 12.0f, false, { cx + 4, cy + 104, 108, 13 });
        text (text3, gold, 12.0f, false, { cx + 4, cy - 14, 130, 14 });
        text (text4, gold, 12.0f, false, { cx, cy + 104, 204, 14 }, juce::Justification::centredRight);
    }

    text (name, juce::Colour (0xffeeeeee), 17.0f, true, { cx + 50, cy + 32, 200, 12 });
    text (shownNumber, juce::Colour (0xffe0e0e0), 17.0f, true, { cx + 4, cy + 32, 130, 12 });
}
