/*
 * Draws small parts of the editor's windows that share no state with one another. What they show
 * sits in public fields, and writing one repaints nothing, so the writer must call repaint too.
 * Only the meter repaints by itself, while its running timer lets the level fall.
 */
#include "SmallWidgets.h"

progBarSM::progBarSM (int segmentCount, int width, int height)
    : segments (segmentCount)
    , left ((width - pitch * segmentCount) / 2)
    , top ((height - segmentHeight) / 2)
{
    setBounds (0, 0, width, height);
}

void progBarSM::mouseDown (const juce::MouseEvent&) { sendChangeMessage(); }

void progBarSM::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colour (0xbc000000));
    for (int i = 0; i < segments; ++i)
    {
        const juce::Rectangle<int> box (left + pitch * i, top, segmentWidth, segmentHeight);
        if (i < filled)
        {
            g.setColour (juce::Colour (0xff39a4ff));
            g.fillRect (box);
            g.setColour (juce::Colour (0xffaae4fb));
        }
        else
        {
            g.setColour (juce::Colour (0xff204d5e));
        }
        g.drawRect (box, 1);
    }
}

Vu_Meter::Vu_Meter() { setOpaque (true); }

// 0.8359375 is 107 / 128, rows per level step: level 64 leaves 53 rows dim, and levels past 128
// are held at 0 rows.
int Vu_Meter::dimRows (int level) { return juce::jlimit (0, stripRows, (int) (107.0 - 0.8359375 * level)); }

void Vu_Meter::paint (juce::Graphics& g)
{
    g.fillAll (juce::Colours::black);
    g.setColour (juce::Colour (0xff5a5058));
    g.drawRoundedRectangle (0.0f, 0.0f, 5.0f, 109.0f, 2.0f, 1.0f);

    const int b = dimRows (level);
    if (!strip.isValid())
        return;
    if (b > 0)
    {
        // drawImage takes its opacity from the current colour, so the rows above the level show at
        // 36/255; the lit part must set an opaque colour again.
        g.setColour (juce::Colours::black.withAlpha ((juce::uint8) 0x24));
        g.drawImage (strip, 1, 1, 3, b, 0, 0, 3, b);
    }
    if (b < stripRows)
    {
        g.setColour (juce::Colours::black);
        g.drawImage (strip, 1, b + 1, 3, stripRows - b, 0, b, 3, stripRows - b);
    }
}

void Vu_Meter::timerCallback()
{
    // Falls by 8 a tick, and from 12 or less straight to 0: 20, 12, 0. The timer then stops, so
    // whoever raises the level must start it again.
    level = level >= 13 ? level - 8 : 0;
    repaint();
    if (level <= 4)
        stopTimer();
}

WoodSide::WoodSide (int sideNumber)
    : side (sideNumber != 0)
{
    setOpaque (true);
}

void WoodSide::paint (juce::Graphics& g)
{
    // The picture's edge, scaled down to the cheek's width, lets a little through: over black,
    // as the window shows it, the cheek covers what it promises to.
    g.fillAll (juce::Colours::black);
    g.drawImage (wood, 0, 0, getWidth(), getHeight(), 0, 0, wood.getWidth(), wood.getHeight());
}

RenameCnt::~RenameCnt()
{
    // The rename box's owner hands its fields and buttons over to this background.
    while (getNumChildComponents() > 0)
    {
        // Component's own destructor only detaches children, so they are deleted here. Each must
        // therefore come from new and have no other owner, or it would be deleted twice.
        std::unique_ptr<juce::Component> child (getChildComponent (getNumChildComponents() - 1));
        removeChildComponent (child.get());
    }
}

void RenameCnt::paint (juce::Graphics& g) { g.fillAll (juce::Colour (0xff221414)); }

void ContainerClass::paint (juce::Graphics& g)
{
    if (filled)
        g.fillAll (fillColour);
}

void styleStatusLine (juce::Label& label, const juce::Font& font)
{
    label.setFont (font);
    label.setJustificationType (juce::Justification::centredLeft);
    label.setEditable (false, false, false);
    label.setColour (juce::Label::textColourId, juce::Colour (0xffdcdcdc));
    label.setColour (juce::TextEditor::textColourId, juce::Colour (0xff000000));
    label.setColour (juce::TextEditor::backgroundColourId, juce::Colour (0x00000000));
}
