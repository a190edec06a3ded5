/*
 * Hands out the knob and slider pictures, or one shared invalid image until loading is allowed,
 * and draws a knob as its base with a single film-strip frame over it.
 */
#include "StsResor.h"

const juce::Image& StsResor::ifLoaded (const SkinPicture& picture) const
{
    static const juce::Image none;
    return loaded ? picture.get() : none;
}

const juce::Image& StsResor::knobStrip (bool lit) const { return ifLoaded (lit ? litStripPicture : stripPicture); }

const juce::Image& StsResor::knobBase() const { return ifLoaded (basePicture); }

const juce::Image& StsResor::sliderThumb() const { return ifLoaded (thumbPicture); }

void StsResor::drawKnob (juce::Graphics& g, int x, int y, int frame, bool lit) const
{
    // Frame 54 is the last one, copied from x = 47 * 54 = 2538.
    frame = juce::jlimit (0, knobFrames - 1, frame);
    g.setColour (juce::Colours::black);
    if (const auto& base = knobBase(); base.isValid())
        g.drawImage (base, x + 10, y, 47, 47, 0, 0, 47, 47);
    if (const auto& strip = knobStrip (lit); strip.isValid())
        g.drawImage (strip, x, y - 14, knobSize, knobSize, knobPitch * frame, 0, knobSize, knobSize);
}
