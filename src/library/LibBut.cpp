#include "LibBut.h"

namespace
{
    constexpr int barWidth = 100, barHeight = 24, capWidth = 5;

    // The bar: a flat dark face with a light left edge, a lighter top line and a dark bottom.
    void drawBar (juce::Graphics& g, juce::Rectangle<int> bar)
    {
        g.setColour (juce::Colour (0xFF1D1D1D));
        g.fillRect (bar);
        g.setColour (juce::Colour (0xFF4A4747));
        g.fillRect (bar.withWidth (1));
        g.setColour (juce::Colour (0xFF2E2C2C));
        g.fillRect (bar.withHeight (1));
        g.setColour (juce::Colour (0xFF0A0A0A));
        g.fillRect (bar.withTop (bar.getBottom() - 1));
    }

    void drawCap (juce::Graphics& g, juce::Rectangle<int> cap)
    {
        g.setColour (juce::Colour (0xFF1D1D1D));
        g.fillRect (cap);
        g.setColour (juce::Colour (0xFF000000));
        g.fillRect (cap.withLeft (cap.getRight() - 1));
        g.fillRect (cap.withTop (cap.getBottom() - 1));
    }
} // namespace

LibBut::LibBut (const juce::String& text, int buttonId)
    : label (text)
    , id (buttonId)
{
    setSize (60, 40);
}

void LibBut::addLibButListener (LibButListener* listener)
{
    const juce::ScopedLock lock (listenerLock);
    listeners.addIfNotAlreadyThere (listener);
}

void LibBut::press()
{
    // A listener may hide or replace its own buttons, but never deletes one from here.
    for (int i = listeners.size(); --i >= 0;)
        listeners.getUnchecked (i)->libButtonClicked (this, id);
}

void LibBut::mouseDown (const juce::MouseEvent&) { press(); }

void LibBut::paint (juce::Graphics& g)
{
    const auto top = (getHeight() - barHeight) / 2;
    drawBar (g, { 0, top, barWidth, barHeight });
    drawCap (g, { getWidth() - capWidth, top, capWidth, barHeight });
    if (label.isNotEmpty())
    {
        g.setColour (juce::Colour (0xFFF7F7F7));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText (label, getLocalBounds(), juce::Justification::centred, true);
    }
}
