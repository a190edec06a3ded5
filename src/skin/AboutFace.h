#pragma once

#include <juce_gui_basics/juce_gui_basics.h>

// The texts of the about panel and where they lie on its picture, in one place for the two that
// draw them: the about panel itself, live, and the skin painter, which bakes them into the
// picture the window shows at start-up. The start-up picture so matches the panel that then
// takes its place, and the window's first paint needs no font.
namespace AboutFace
{
    constexpr const char* versionText = "Version: 1.0.0 - 0 3 6";
    constexpr const char* webLinkText = "Visit Webpage";
    constexpr const char* webPage = "https://zerva-controller.example/";

    // The bounds for a picture whose left edge is at x0.
    juce::Rectangle<int> versionLabelBounds (int x0);
    juce::Rectangle<int> webLinkBounds (int x0);

    // The look of the version label (its text too) and of the link, which is made with
    // webLinkText and webPage.
    void styleVersionLabel (juce::Label&);
    void styleWebLink (juce::HyperlinkButton&);

    // The three lines at the foot of the picture, which the panel paints itself.
    void paintMakerLines (juce::Graphics&, int x0);

    // Every text as the panel shows it over a picture at x0 = 0: the label and the link drawn by
    // components of the same look, then the maker lines.
    void paintAllTexts (juce::Graphics&);
} // namespace AboutFace
