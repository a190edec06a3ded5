#include "ZervaLookAndFeel.h"

namespace
{
    bool systemHasTypeface (const juce::String& name)
    {
        return juce::Font::findAllTypefaceNames().contains (name, true);
    }
} // namespace

juce::String ZervaLookAndFeel::resolveTypefaceName (const juce::String& requested)
{
    if (requested != "Arial")
        return requested;

    // The font list does not change while the program runs: look once.
    static const bool arialPresent = systemHasTypeface ("Arial");
    static const bool liberationPresent = systemHasTypeface ("Liberation Sans");
    return arialPresent || !liberationPresent ? requested : juce::String ("Liberation Sans");
}

juce::Typeface::Ptr ZervaLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    const auto name = resolveTypefaceName (font.getTypefaceName());
    if (name == font.getTypefaceName())
        return juce::LookAndFeel_V4::getTypefaceForFont (font);

    juce::Font substitute (font);
    substitute.setTypefaceName (name);
    return juce::Typeface::createSystemTypefaceFor (substitute);
}
