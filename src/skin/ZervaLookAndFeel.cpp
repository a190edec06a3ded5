#include "ZervaLookAndFeel.h"

namespace
{
    juce::String findArialStandIn()
    {
        const auto names = juce::Font::findAllTypefaceNames();
        const bool arialPresent = names.contains ("Arial", true);
        const bool liberationPresent = names.contains ("Liberation Sans", true);
        // Arial is also the answer when neither face is installed.
        return arialPresent || !liberationPresent ? juce::String ("Arial") : juce::String ("Liberation Sans");
    }
} // namespace

juce::String ZervaLookAndFeel::resolveTypefaceName (const juce::String& requested)
{
    // The font list does not change while the program runs: look once.
    static const juce::String arialStandIn = findArialStandIn();
    return requested == "Arial" ? arialStandIn : requested;
}

juce::Typeface::Ptr ZervaLookAndFeel::getTypefaceForFont (const juce::Font& font)
{
    const auto name = resolveTypefaceName (font.getTypefaceName());
    if (name == font.getTypefaceName())
        return juce::LookAndFeel_V4::getTypefaceForFont (font);

    // The copy keeps the height and style asked for, and only its face name changes.
    juce::Font substitute (font);
    substitute.setTypefaceName (name);
    return juce::Typeface::createSystemTypefaceFor (substitute);
}
