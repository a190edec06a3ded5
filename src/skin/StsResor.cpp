#include "StsResor.h"

#include "SkinImage.h"

const StsResor::Decoded StsResor::none{};

const StsResor::Decoded& StsResor::images() const
{
    if (!loaded)
        return none;
    if (decoded == nullptr)
        decoded.reset (new Decoded{ ZERVA_SKIN (knob_strip_png), ZERVA_SKIN (knob_strip_lit_png),
                                    ZERVA_SKIN (knob_base_png), ZERVA_SKIN (slider_thumb_png) });
    return *decoded;
}

const juce::Image& StsResor::knobStrip (bool lit) const { return lit ? images().knobStripLit : images().knobStrip; }

const juce::Image& StsResor::knobBase() const { return images().knobBase; }

const juce::Image& StsResor::sliderThumb() const { return images().sliderThumb; }

void StsResor::drawKnob (juce::Graphics& g, int x, int y, int frame, bool lit) const
{
    frame = juce::jlimit (0, knobFrames - 1, frame);
    g.setColour (juce::Colours::black);
    if (const auto& base = knobBase(); base.isValid())
        g.drawImage (base, x + 10, y, 47, 47, 0, 0, 47, 47);
    if (const auto& strip = knobStrip (lit); strip.isValid())
        g.drawImage (strip, x, y - 14, knobSize, knobSize, knobPitch * frame, 0, knobSize, knobSize);
}
