/*
 * Shows a key range on a keyboard picture and lets a sideways drag shift it. keyX maps a note to
 * its left edge from a table of key offsets per picture; litColumns builds the bright span from
 * it, and paint darkens the rest. A drag works from the high key stored at the press, so mouseDown
 * has to come first.
 */
#include "ZoneKeyClass.h"

#include "../skin/SkinImage.h"

// The two keyboard pictures and where each note's key starts on them.
struct ZoneKeyClass::Picture
{
    int width, height, octaveWidth;
    int keyOffset[12];
};

const ZoneKeyClass::Picture& ZoneKeyClass::picture() const
{
    static const Picture table[] = {
        { 505, 34, 49, { 0, 5, 8, 12, 15, 19, 22, 29, 33, 36, 41, 43 } },
        { 341, 14, 35, { 0, 4, 5, 9, 10, 15, 19, 20, 24, 25, 29, 30 } },
    };
    // Only the two sizes exist; any other width is drawn on the large picture.
    return pictureWidth == 341 ? table[1] : table[0];
}

ZoneKeyClass::ZoneKeyClass (int width, int m)
    : pictureWidth (width)
    , mode (m)
{
    setOpaque (true);
    keyboardPicture = pictureWidth == 341 ? ZERVA_SKIN (zone_keys_341_png) : ZERVA_SKIN (zone_keys_505_png);
}

float ZoneKeyClass::keyX (int note) const
{
    const auto& p = picture();
    const int n = std::max (note, 0);
    // On the large picture note 61 is octave 5, key 1: 49 * 5 + 5 = 250, times the scale. Notes
    // below 0 count as 0, which keeps the table index valid.
    return (float) (p.octaveWidth * (n / 12) + p.keyOffset[n % 12]) * scale;
}

juce::Range<int> ZoneKeyClass::litColumns() const
{
    const float left = keyX (lowKey);
    const int start = (int) left;
    // The end is the left edge of the key after highKey, so the high key itself stays lit: 60 to
    // 71 on the large picture gives columns 245 to 294.
    return { start, start + (int) (keyX (highKey + 1) - (float) start) };
}

void ZoneKeyClass::mouseDown (const juce::MouseEvent& e)
{
    if (selectOnly)
    {
        sendChangeMessage();
        return;
    }
    pressX = e.getPosition().x;
    pressHighKey = highKey;
    dragging = true;
}

void ZoneKeyClass::mouseDrag (const juce::MouseEvent& e)
{
    if (!dragging || maxKey < 1)
        return;
    const auto pixelsPerKey = (float) ((double) pictureWidth / (double) maxKey);
    // At 505 pixels and maxKey 127 a key is about 3.98 pixels wide, so 40 pixels to the right give
    // -10 and raise the range by ten keys. The cast drops fractions, so less than one key's width
    // moves nothing.
    const int d = (int) ((float) (pressX - e.position.x) / pixelsPerKey);
    int candidate = pressHighKey - d;
    if (candidate == highKey)
        return;
    // The width stays: the low key must not pass 0, nor the high key maxKey.
    const int span = highKey - lowKey;
    // With 10 to 30 the span is 20: a candidate of 12 becomes 20, and the range stops at 0 to 20.
    candidate = std::min (std::max (candidate, span), maxKey);
    highKey = candidate;
    lowKey = candidate - span;
    repaint();
    sendChangeMessage();
}

void ZoneKeyClass::paint (juce::Graphics& g)
{
    const auto& p = picture();
    const int h = (int) (scale * (float) p.height);
    g.fillAll (juce::Colour (0xff232528));
    g.drawImage (keyboardPicture, 0, 0, (int) (scale * (float) pictureWidth), h, 0, 0, p.width, p.height);
    const auto lit = litColumns();
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (0, 0, lit.getStart(), h);
    g.fillRect (lit.getEnd(), 0, getWidth(), h);
}
