/*
 * Holds the look, position and drawing of the about texts. The style and bounds functions can be
 * applied to live components, and paintAllTexts applies them to temporary ones and draws these
 * straight into a picture, so both ways give the same result. The maker lines are plain text and
 * need no component.
 */
#include "AboutFace.h"

namespace
{
    const char* const makerLines[] = {
        "Developed by Brolvex Inc.",
        "An editor and librarian for the Zerva keyboard.",
        "Made with JUCE.",
    };

    void paintAt (juce::Graphics& g, juce::Component& component)
    {
        // Restores the origin on return, so the next text is not shifted by this one's position.
        juce::Graphics::ScopedSaveState state (g);
        // A component paints from its own top left corner, so the origin is moved to where it
        // would lie.
        g.setOrigin (component.getPosition());
        component.paintEntireComponent (g, false);
    }
} // namespace

namespace AboutFace
{
    juce::Rectangle<int> versionLabelBounds (int x0) { return { x0 + 50, 32, 150, 24 }; }

    // Starts at y 50 while the version label runs to 56, so the two share six rows.
    juce::Rectangle<int> webLinkBounds (int x0) { return { x0 + 50, 50, 150, 30 }; }

    void styleVersionLabel (juce::Label& label)
    {
        label.setText (versionText, juce::dontSendNotification);
        label.setFont (juce::Font ("Arial", 15.0f, juce::Font::plain));
        label.setJustificationType (juce::Justification::centredLeft);
        label.setColour (juce::Label::textColourId, juce::Colour (0xfffffbfb));
        label.setEditable (false);
    }

    void styleWebLink (juce::HyperlinkButton& link)
    {
        link.setFont (juce::Font ("Arial", 20.0f, juce::Font::bold | juce::Font::underlined), false,
                      juce::Justification::centredLeft);
        link.setColour (juce::HyperlinkButton::textColourId, juce::Colour (0xbbffffff));
    }

    void paintMakerLines (juce::Graphics& g, int x0)
    {
        g.setColour (juce::Colour (0xffdddddd));
        g.setFont (juce::Font ("Arial", 14.0f, juce::Font::plain));
        // The baselines fall at y 720, 736 and 752.
        for (int i = 0; i < 3; ++i)
            g.drawSingleLineText (makerLines[i], x0 + 570, 720 + 16 * i);
    }

    void paintAllTexts (juce::Graphics& g)
    {
        // In the panel's order: the link, added second, lies over the label where the two meet.
        juce::Label label;
        styleVersionLabel (label);
        label.setBounds (versionLabelBounds (0));
        paintAt (g, label);

        juce::HyperlinkButton link (webLinkText, juce::URL (webPage));
        styleWebLink (link);
        link.setBounds (webLinkBounds (0));
        paintAt (g, link);

        paintMakerLines (g, 0);
    }
} // namespace AboutFace
