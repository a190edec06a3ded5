/*
 * Shows the programs of one arrangement as 16 rows. showRecord reads the program numbers out of a
 * record and passes them to showPrograms, which looks up each program's name and picture and
 * stores them as ready text and bytes. paint uses just these stored values, so a later change in
 * the program bank shows only after the panel is filled again.
 */
#include "LibPreview.h"

#include "../skin/SkinImage.h"
#include "../widgets/CategoryPictures.h"

namespace
{
    constexpr int channels = 16;
    constexpr int iconWidth = 49, iconHeight = 24, cellWidth = 50, cellHeight = 25;
    constexpr int titleHeight = 32;
    const juce::Colour background (0xFF373535), frameColour (0xFF7B7F94);
    const juce::Colour textColour (0xFFEEEEEE), numberColour (0xDDEEEEEE);
} // namespace

LibPreview::LibPreview()
    : iconStrip (ZERVA_SKIN (category_icons_argb))
{
    for (int c = 1; c <= channels; ++c)
    {
        channelLabels.add (juce::String (c) + ".");
        numbers.add ({});
        names.add ({});
    }
}

// Program 7 becomes "0007", while 12345 keeps its five digits.
juce::String LibPreview::numberText (int program) { return juce::String (program).paddedLeft ('0', 4); }

juce::Point<int> LibPreview::iconCell (int category, int variant)
{
    // The same picture as the program lists give the program, so that one program looks the
    // same in every view.
    return CategoryPictures::cellFor (category, variant);
}

void LibPreview::showPrograms (const std::array<int, 16>& programs, const juce::String& name,
                               const ProgramLookup& lookup)
{
    for (int c = 0; c < channels; ++c)
    {
        const auto program = programs[(size_t) c];
        // Without a lookup each channel still shows its number, with an empty name and category
        // and variant 0.
        const auto facts = lookup != nullptr ? lookup (program) : ProgramFacts();
        numbers.set (c, numberText (program));
        names.set (c, facts.name);
        categories[(size_t) c] = (uint8_t) facts.category;
        variants[(size_t) c] = (uint8_t) facts.variant;
    }
    title = name;
    empty = false;
    // Becoming visible repaints by itself, so the explicit repaint is needed only when the panel
    // already shows.
    if (isVisible())
        repaint();
    else
        setVisible (true);
}

void LibPreview::showRecord (const ArrangementFormat::Record& record, const juce::String& name,
                             const ProgramLookup& lookup)
{
    std::array<int, 16> programs{};
    // This relies on the first 16 entries of the field table being the channels' programs, in
    // channel order.
    for (size_t c = 0; c < programs.size(); ++c)
        programs[c] = ArrangementFormat::readField (record.data(), record.size(), ArrangementFormat::fields[c]);
    showPrograms (programs, name, lookup);
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (background);
    if (empty)
        return;
    const auto w = getWidth();
    g.setFont (juce::Font ("Arial", 16.0f, juce::Font::plain));
    g.setColour (juce::Colours::white);
    g.drawText (title, 12, 2, w, titleHeight - 2, juce::Justification::centredLeft, true);

    for (int i = 0; i < channels; ++i)
    {
        // Channel 3 (i = 2) starts at 32 + 60 = 92, and the last row ends at 512, inside the
        // panel's 520.
        const auto top = titleHeight + rowPitch * i;
        g.setColour (frameColour);
        g.drawRect (0, top, w, rowPitch - 4, 1);
        const auto cell = iconCell (categories[(size_t) i], variants[(size_t) i]);
        // A category without a picture on the sheet leaves its place blank. Cells are one pixel
        // larger than the picture each way, so cell (2, 3) is read from (100, 75).
        if (CategoryPictures::isOnSheet (cell))
            g.drawImage (iconStrip, 36, top + 1, iconWidth, iconHeight, cell.x * cellWidth, cell.y * cellHeight,
                         iconWidth, iconHeight);
    }
    for (int i = 0; i < channels; ++i)
    {
        // The text starts 2 pixels above the frame and is 4 higher, so both share the same middle
        // line.
        const auto rowTop = titleHeight - 2 + rowPitch * i;
        g.setColour (textColour);
        g.drawText (channelLabels[i], 2, rowTop, 24, rowPitch, juce::Justification::centredRight, true);
        g.setColour (numberColour);
        g.drawText (numbers[i], 96, rowTop, 240, rowPitch, juce::Justification::centredLeft, true);
        g.setColour (textColour);
        g.drawText (names[i], 138, rowTop, 300, rowPitch, juce::Justification::centredLeft, true);
    }
}
