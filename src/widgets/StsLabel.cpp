/*
 * Draws a text over an optional picture, fill or border and turns a press inside its bounds into a
 * change message; the text is drawn in every mode, imageOnly included.
 */
#include "StsLabel.h"

void StsLabel::mouseDown (const juce::MouseEvent& e)
{
    // A press on the very edge counts as outside: neighbouring labels share their edges.
    const auto p = e.getPosition();
    if (p.x > 0 && p.x < getWidth() && p.y > 0 && p.y < getHeight())
        sendChangeMessage();
}

void StsLabel::paint (juce::Graphics& g)
{
    if (mode == imageOnly)
    {
        if (image.isValid())
        {
            // The picture is cropped, not scaled: of one 100 pixels wide, an 80 pixel label shows
            // the left 80 columns.
            const int w = juce::jmin (getWidth(), image.getWidth());
            const int h = juce::jmin (getHeight(), image.getHeight());
            g.setOpacity (1.0f);
            g.drawImage (image, 0, 0, w, h, 0, 0, w, h);
        }
    }
    else if (mode == filled || mode == filledAndBordered)
    {
        g.fillAll (backgroundColour);
        if (mode == filledAndBordered)
        {
            g.setColour (borderColour);
            g.drawRect (getLocalBounds(), 1);
        }
    }

    g.setFont (juce::Font (typefaceName, fontHeight, fontStyle));
    g.setColour (textColour);
    g.drawText (text, getLocalBounds(), juce::Justification (justification), false);
}
