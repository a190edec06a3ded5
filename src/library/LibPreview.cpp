#include "LibPreview.h"

juce::String LibPreview::numberText (int program) { return juce::String (program).paddedLeft ('0', 4); }

void LibPreview::showRecord (const ArrangementFormat::Record& record, const juce::String& name,
                             const ProgramNamer& namer)
{
    for (size_t c = 0; c < 16; ++c)
    {
        const auto program = ArrangementFormat::readField (record.data(), record.size(), ArrangementFormat::fields[c]);
        numbers[c] = numberText (program);
        names[c] = namer != nullptr ? namer (program) : juce::String();
    }
    title = name;
    empty = false;
    if (isVisible())
        repaint();
    else
        setVisible (true);
}

void LibPreview::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xFF2A2828));
    g.setColour (juce::Colour (0xFF0A0A0A));
    g.drawRect (getLocalBounds());
    if (empty)
        return;
    g.setColour (juce::Colour (0xFFEDE9E9));
    g.setFont (juce::Font (17.0f, juce::Font::bold));
    g.drawText (title.trimEnd(), 10, 6, getWidth() - 20, 24, juce::Justification::centredLeft, true);
    g.setFont (juce::Font (14.0f));
    const auto rowHeight = juce::jmax (1, (getHeight() - 40) / 16);
    for (int c = 0; c < 16; ++c)
    {
        const auto y = 36 + c * rowHeight;
        g.setColour (juce::Colour (0xFF9C9898));
        g.drawText ("CH " + juce::String (c + 1), 10, y, 44, rowHeight, juce::Justification::centredLeft);
        g.setColour (juce::Colour (0xFFEDE9E9));
        g.drawText (numbers[(size_t) c], 56, y, 44, rowHeight, juce::Justification::centredLeft);
        g.drawText (names[(size_t) c], 104, y, getWidth() - 114, rowHeight, juce::Justification::centredLeft, true);
    }
}
