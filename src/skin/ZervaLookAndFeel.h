#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The program's look-and-feel. The screens are designed around "Arial"; where the machine has
// no Arial (most Linux systems), "Liberation Sans", which has the same metrics, stands in so
// that text widths and ellipses come out as designed.
class ZervaLookAndFeel final : public juce::LookAndFeel_V4
{
public:
    ZervaLookAndFeel() = default;

    juce::Typeface::Ptr getTypefaceForFont (const juce::Font& font) override;

    // The face name actually used for a requested one.
    static juce::String resolveTypefaceName (const juce::String& requested);

    JUCE_DECLARE_NON_COPYABLE_WITH_LEAK_DETECTOR (ZervaLookAndFeel)
};
