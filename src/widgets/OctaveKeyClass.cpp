#include "OctaveKeyClass.h"

namespace
{
    // Width of one white key of the picture in pixels (7 per 25-pixel octave).
    constexpr float whiteKeyPixels = 3.573f;
    // Semitones added to a white key count to reach white key k's note, k = 0-6.
    constexpr int whiteKeyExtra[7] = { 0, 1, 2, 2, 3, 4, 5 };
    // Where semitone s of an octave lies in the picture.
    constexpr int semitonePixel[12] = { 0, 4, 6, 9, 10, 11, 14, 16, 20, 22, 23, 26 };
} // namespace

OctaveKeyClass::OctaveKeyClass() { setOpaque (true); }

int OctaveKeyClass::firstNoteAt (float x, float s)
{
    float u = (x / s - 25.0f * s) / whiteKeyPixels;
    const int o = (int) (u / 7.0f);
    const int k = (int) (u - 7.0f * (float) o);
    if (k >= 1 && k <= 6)
        u += (float) whiteKeyExtra[k];
    return juce::jlimit (0, 127, (int) u + 5 * o);
}

int OctaveKeyClass::pixelOfNote (int note)
{
    const int o = note / 12;
    return pixelsPerOctave * o + semitonePixel[note - 12 * o];
}

void OctaveKeyClass::pick (const juce::MouseEvent& e)
{
    if (e.position.x < 0.0f || e.position.x > (float) getWidth())
        return;
    firstNote = firstNoteAt (e.position.x, scale);
    octave = firstNote / 12;
    repaint();
}

void OctaveKeyClass::mouseDown (const juce::MouseEvent& e) { pick (e); }
void OctaveKeyClass::mouseDrag (const juce::MouseEvent& e) { pick (e); }
void OctaveKeyClass::mouseUp (const juce::MouseEvent&) { sendChangeMessage(); }

void OctaveKeyClass::paint (juce::Graphics& g)
{
    const int n = juce::jlimit (0, 127, firstNote);
    const int left = (int) ((float) pixelOfNote (n) * scale);
    // Two octaves up, which may lie past note 127; only the octave's columns matter.
    const int right = std::max (0, (int) ((float) (pixelsPerOctave * (n / 12 + 2) + semitonePixel[n % 12]) * scale));
    const int h = (int) (pictureHeight * scale);
    g.drawImage (image, 0, 0, (int) (pictureWidth * scale), h, 0, 0, pictureWidth, pictureHeight);
    g.setColour (juce::Colour (0x66000000));
    g.fillRect (right, 0, juce::roundToInt (270.0f * scale), h);
    g.fillRect (0, 0, left, h);
}
