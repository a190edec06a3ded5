#include "StsResor.h"

#include "SkinImage.h"

void StsResor::loadImages()
{
    knobStrip = ZERVA_SKIN (knob_strip_png);
    knobStripLit = ZERVA_SKIN (knob_strip_lit_png);
    knobBase = ZERVA_SKIN (knob_base_png);
    sliderThumb = ZERVA_SKIN (slider_thumb_png);
}

void StsResor::drawKnob (juce::Graphics& g, int x, int y, int frame, bool lit) const
{
    frame = juce::jlimit (0, knobFrames - 1, frame);
    g.setColour (juce::Colours::black);
    if (knobBase.isValid())
        g.drawImage (knobBase, x + 10, y, 47, 47, 0, 0, 47, 47);
    const auto& strip = lit ? knobStripLit : knobStrip;
    if (strip.isValid())
        g.drawImage (strip, x, y - 14, knobSize, knobSize, knobPitch * frame, 0, knobSize, knobSize);
}
