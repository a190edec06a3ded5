#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

#include "SkinPicture.h"

// Holds the knob film strips, the knob's shadow base and the slider thumb that the value
// control draws. Never shown: it only keeps the decoded images. They are decoded when first
// drawn, not when loaded: the first screen shows no value control, and the knob strips are the
// largest of the skin's small pictures.
class StsResor final : public juce::Component
{
public:
    static constexpr int knobFrames = 55;
    static constexpr int knobPitch = 47;
    static constexpr int knobSize = 46;

    StsResor() = default;

    // The processor calls this right after constructing the engine; until then the holder has
    // no images and draws nothing.
    void loadImages() noexcept { loaded = true; }

    // The knob base, then frame `frame` (0-54) of the lit or normal film strip above it.
    void drawKnob (juce::Graphics& g, int x, int y, int frame, bool lit) const;

    // Decoded on the first call (message thread): invalid before loadImages().
    const juce::Image& knobStrip (bool lit) const;
    const juce::Image& knobBase() const;
    const juce::Image& sliderThumb() const;

private:
    const juce::Image& ifLoaded (const SkinPicture& picture) const;

    bool loaded = false;
    SkinPicture stripPicture = ZERVA_SKIN_PICTURE (knob_strip_png),
                litStripPicture = ZERVA_SKIN_PICTURE (knob_strip_lit_png);
    SkinPicture basePicture = ZERVA_SKIN_PICTURE (knob_base_png), thumbPicture = ZERVA_SKIN_PICTURE (slider_thumb_png);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (StsResor)
};
