/*
 * Shows an index as a thumb on a vertical track between two arrow pictures and lets the user drag
 * it. thumbTop turns the value into a position, and mouseDrag does the reverse with the same
 * travel per step, so both must change together. The largest value lies at the top. setupScroll
 * has to run before the first paint, because the height and the pictures come from it.
 */
#include "iScrollClass.h"

#include "../skin/SkinImage.h"

void iScrollClass::setupScroll (int newX)
{
    x = (float) newX;
    y = 60.0f;
    width = 80.0f;
    height = 480.0f;
    setBounds (newX, 60, 80, 480);
    topArrowImage = ZERVA_SKIN (islider_arrow_up_png);
    bottomArrowImage = ZERVA_SKIN (islider_arrow_down_png);
    thumbImage = ZERVA_SKIN (islider_thumb_png);
    arrowHeight = bottomArrowImage.getHeight();
    thumbHeight = thumbImage.getHeight();
}

void iScrollClass::setValue (int v)
{
    // The owner sets maximum to its row count less one, so an empty list gives -1; the inner limit
    // keeps the range valid and the value at 0.
    v = juce::jlimit (0, juce::jmax (0, maximum), v);
    if (v == value)
        return;
    value = v;
    repaint();
}

int iScrollClass::thumbTop() const
{
    // A list of one value (or none) has nowhere to go: its only value sits at the bottom.
    if (maximum < 1)
        return juce::jmax (0, trackLength() - thumbHeight);
    // With maximum 100, a 448 pixel track and a 42 pixel thumb, a step is 406 / 100 = 4.06 pixels;
    // value 25 lies 75 steps down, at 304.
    return (int) ((maximum - value) * ((double) (trackLength() - thumbHeight) / maximum));
}

void iScrollClass::mouseDrag (const juce::MouseEvent& e)
{
    if (maximum < 1)
        return;
    const double travel = (double) ((int) height - thumbHeight - 2 * arrowHeight) / maximum;
    if (travel <= 0.0)
        return;
    // Taking off half the thumb puts its middle under the pointer; taking off the arrow makes the
    // position relative to the track.
    const int pos = e.y - thumbHeight / 2 - arrowHeight;
    int v = (int) (maximum - pos / travel);
    if (v == value)
        return;
    // A pointer beyond either end of the track gives an index outside the list, which is brought
    // back to the nearest end.
    v = juce::jlimit (0, maximum, v);
    if (v == value)
        return;
    value = v;
    repaint();
    sendChangeMessage();
}

void iScrollClass::paint (juce::Graphics& g)
{
    g.setColour (juce::Colours::black);
    const int barWidth = (int) width;
    if (topArrowImage.isValid())
        g.drawImage (topArrowImage, 0, 0, barWidth, arrowHeight, 0, 0, topArrowImage.getWidth(),
                     topArrowImage.getHeight());
    if (bottomArrowImage.isValid())
        g.drawImage (bottomArrowImage, 0, (int) (height - arrowHeight), barWidth, arrowHeight, 0, 0,
                     bottomArrowImage.getWidth(), bottomArrowImage.getHeight());

    const int length = trackLength();
    if (length <= 0 || !thumbImage.isValid())
        return;
    // Built afresh each time: the track is small and the thumb moves with every drag.
    juce::Image track (juce::Image::ARGB, thumbImage.getWidth(), length, true);
    {
        juce::Graphics t (track);
        t.setColour (juce::Colours::black);
        t.drawRect (0, 0, thumbImage.getWidth(), length, 1);
        t.setColour (juce::Colour (0x55555555));
        // fillAll without an argument uses the current colour, so this translucent grey also
        // covers the outline just drawn.
        t.fillAll();
        t.setColour (juce::Colours::black);
        t.drawImageAt (thumbImage, 0, thumbTop());
    }
    g.drawImage (track, 0, arrowHeight, barWidth, length, 0, 0, track.getWidth(), track.getHeight());
}
