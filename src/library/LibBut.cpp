/*
 * Draws a text button from two skin pictures and reports each mouse press at once to its
 * listeners, without waiting for the release. The size set at construction is only a start, as the
 * pages give their buttons LibBut::width by LibBut::height.
 */
#include "LibBut.h"

#include "../skin/SkinImage.h"

namespace
{
    constexpr int barWidth = 100, barHeight = 24, capWidth = 5;
} // namespace

LibBut::LibBut (const juce::String& text, int buttonId)
    : label (text)
    , id (buttonId)
    , bar (ZERVA_SKIN (lib_button_bar_png))
    , cap (ZERVA_SKIN (lib_button_cap_png))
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
    // The bar keeps its height of 24 and sits in the middle: in a button 34 high it starts at y 5.
    // The cap is drawn second so that it covers the bar's right end.
    const auto top = (getHeight() - barHeight) / 2;
    g.drawImage (bar, 0, top, barWidth, barHeight, 0, 0, bar.getWidth(), bar.getHeight());
    g.drawImage (cap, getWidth() - capWidth, top, capWidth, barHeight, 0, 0, cap.getWidth(), cap.getHeight());
    if (label.isNotEmpty())
    {
        g.setColour (juce::Colour (0xFFF7F7F7));
        g.setFont (juce::Font ("Arial", 12.0f, juce::Font::plain));
        g.drawText (label, getLocalBounds(), juce::Justification::centred, true);
    }
}
